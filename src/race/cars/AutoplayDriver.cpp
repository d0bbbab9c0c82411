/*
 * Steers a car and uses its props without a player's input, once per fixed step while the race and
 * the car are running. FixedUpdate chooses a target sideways offset, either the racing line or a
 * swerve that overrides it for a while, and turns the distance to it into the left and right flags
 * of carMove. UseProps then times how long the current prop has been held and asks PropPays
 * whether the situation suits it. Offsets grow to the left throughout.
 */
#include "race/cars/AutoplayDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/flow/CarManager.h"
#include "props/PropType.h"
#include "race/road/RoadPathManager.h"

void AutoplayDriver::Start() {
    carMove = GetComponent<CarMove>();
}

void AutoplayDriver::FixedUpdate() {
    if (!carMove || !GameData::IsRunning() || !carMove->isRunning) return;
    const float now = Time::fixedTime();
    ++step_;

    // The racing line: the inside of the bend ahead, the middle on straights.
    if (now >= avoidUntil_) {
        // While a swerve is held this block is skipped, so the racing line cannot pull the car
        // back into the one it is avoiding.
        float line = 0;
        if (RoadPathManager* road = RoadPathManager::Instance) {
            Vector3 here = road->GetDirectionByLen(carMove->moveLen);
            Vector3 there = road->GetDirectionByLen(carMove->moveLen + lookAhead);
            // y of here x there: positive when the road turns right (left-handed, y up).
            float turn = Vector3::Cross(here, there).y;
            // Heading (0, 0, 1) here and (0.6, 0, 0.8) there give y = 1 * 0.6 - 0 * 0.8 = 0.6, a
            // right bend, whose inside is a negative offset.
            if (turn > bendThreshold)
                line = -insideOffset;
            else if (turn < -bendThreshold)
                line = insideOffset;
        }
        targetOffset = line;
    }

    // A car ahead (the opponents' forward rays, every fourth step): swerve to the
    // free side, the one nearer the racing line when both are free.
    if (step_ % 4 == 0 && !carMove->isLockChange) {
        const Transform* t = transform();
        const Vector3 forward = t->forward();
        // Far enough ahead to finish a swerve before reaching the car: the
        // sideways move takes most of a second at racing speed.
        const float len = std::max(OpponenetCarControl::kForwardRayLength, carMove->speed * lookAheadSeconds);
        const float side = OpponenetCarControl::kRaySideShift;
        bool blocked = false;
        for (float shift : {-side, side, -wideRayShift, wideRayShift})
            blocked = blocked || OpponenetCarControl::CarAhead(carMove, forward, len, shift);
        if (blocked) {
            const float reach = OpponenetCarControl::kSideRayLength;
            bool rightBlocked = OpponenetCarControl::CarAhead(carMove, t->right(), reach);
            bool leftBlocked = OpponenetCarControl::CarAhead(carMove, -t->right(), reach);
            // A swerve must end more than 0.5 inside the limit. With maxXOffset 10, one ending at
            // 9.3 is accepted and the clamp below shortens it to 9.
            bool roomLeft = carMove->xOffset + avoidShift < carMove->maxXOffset - 0.5f;
            bool roomRight = carMove->xOffset - avoidShift > carMove->minXOffset + 0.5f;
            bool goLeft = !leftBlocked && roomLeft;
            bool goRight = !rightBlocked && roomRight;
            // Once a swerve is under way its target lies on the chosen side, so a repeated check
            // keeps that side instead of wavering. A tie goes left.
            if (goLeft && goRight) {
                goLeft = targetOffset >= carMove->xOffset;
                goRight = !goLeft;
            }
            if (goLeft || goRight) {
                // Measured from the present offset, so each new sighting of a blocking car moves
                // the target further and renews the hold. With neither side free the old target
                // stands.
                targetOffset = carMove->xOffset + (goLeft ? avoidShift : -avoidShift);
                avoidUntil_ = now + avoidHold;
            }
        }
    }

    targetOffset = Mathf::Clamp(targetOffset, carMove->minXOffset + 1, carMove->maxXOffset - 1);
    const float error = targetOffset - carMove->xOffset;
    // Within deadZone both flags are off, which keeps the car from flicking left and right around
    // its target.
    carMove->isTurnLeft = error > deadZone;
    carMove->isTurnRight = error < -deadZone;

    UseProps(Time::fixedDeltaTime());
}

bool AutoplayDriver::OnStraight() const {
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road) return true;
    const Vector3 here = road->GetDirectionByLen(carMove->moveLen);
    // Each sample is compared with the heading here, not with the one before, so a long gentle
    // bend adds up and is noticed. With straightAhead 60 the samples lie at 20, 40 and 60.
    for (float ahead = straightAhead / 3; ahead <= straightAhead; ahead += straightAhead / 3)
        if (std::fabs(Vector3::Cross(here, road->GetDirectionByLen(carMove->moveLen + ahead)).y) > bendThreshold)
            return false;
    return true;
}

// Reads carMove->propCon without a null test; UseProps has made that test before calling.
bool AutoplayDriver::PropPays(int propId) const {
    const PropControl* prop = carMove->propCon;
    CarManager* roster = CarManager::Instance;
    bool ahead = false, behind = false, near = false;
    if (roster)
        for (const CarMove* other : roster->carMoveList) {
            if (other == carMove || !other->gameObject()->activeInHierarchy()) continue;
            const float gap = other->moveLen - carMove->moveLen;
            ahead = ahead || gap > 0;
            // Behind reaches twice as far as near, while ahead has no limit. If nearGap were 10, a
            // car 15 behind would count as behind but not as near.
            behind = behind || (gap < 0 && gap > -2 * nearGap);
            near = near || std::fabs(gap) < nearGap;
        }
    switch (static_cast<PropType>(propId)) {
        // A shield is kept until a missile is on its way, and not spent while one is already up.
        case PropType::Shield: return prop->incomingMissiles > 0 && !prop->isShield;
        case PropType::Missile:
        case PropType::GreenTurtleShell:
        case PropType::RedTurtleShell: return ahead;
        case PropType::BananaPeel:
        case PropType::Mine: return behind;
        case PropType::Mushroom:
        case PropType::Gloves:
        case PropType::FireBall:
        case PropType::CuttleFish: return near;
        case PropType::SpeedUp:
        case PropType::SpeedAdd: return OnStraight();
        default: return true;  // the robot, bombs and lightning help anywhere
    }
}

void AutoplayDriver::UseProps(float step) {
    PropControl* prop = carMove->propCon;
    if (!prop || prop->curHavePropId == 0) {
        heldId_ = 0;
        return;
    }
    // A change of prop restarts the clock, so each prop gets its own full holding time.
    if (prop->curHavePropId != heldId_) {
        heldId_ = prop->curHavePropId;
        heldFor_ = 0;
    }
    // Counted before the lock test below, so time spent in a speed-up or the robot form also
    // brings the prop nearer to its forced use.
    heldFor_ += step;
    // The race display locks its prop button during a speed-up and the robot form.
    if (prop->isSpeedUp || prop->isShapeShift) return;
    // The time limit comes first: a prop whose moment never arrives is used anyway, which frees
    // the car to take another.
    if (heldFor_ >= propHoldMax || PropPays(heldId_)) {
        prop->UseCurProp();
        // Forgetting the id makes the next prop start its time from zero, even when it is the same
        // kind.
        heldId_ = 0;
    }
}
