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
#include "race/scenes/RaceHooks.h"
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
        float line = 0;
        if (RoadPathManager* road = RoadPathManager::Instance) {
            Vector3 here = road->GetDirectionByLen(carMove->moveLen);
            Vector3 there = road->GetDirectionByLen(carMove->moveLen + lookAhead);
            // y of here x there: positive when the road turns right (left-handed, y up).
            float turn = Vector3::Cross(here, there).y;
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
            bool roomLeft = carMove->xOffset + avoidShift < carMove->maxXOffset - 0.5f;
            bool roomRight = carMove->xOffset - avoidShift > carMove->minXOffset + 0.5f;
            bool goLeft = !leftBlocked && roomLeft;
            bool goRight = !rightBlocked && roomRight;
            if (goLeft && goRight) {
                goLeft = targetOffset >= carMove->xOffset;
                goRight = !goLeft;
            }
            if (goLeft || goRight) {
                targetOffset = carMove->xOffset + (goLeft ? avoidShift : -avoidShift);
                avoidUntil_ = now + avoidHold;
            }
        }
    }

    targetOffset = Mathf::Clamp(targetOffset, carMove->minXOffset + 1, carMove->maxXOffset - 1);
    const float error = targetOffset - carMove->xOffset;
    carMove->isTurnLeft = error > deadZone;
    carMove->isTurnRight = error < -deadZone;

    if (PropControl* prop = carMove->propCon; prop && prop->curHavePropId != 0 && RaceHooks::useProp)
        RaceHooks::useProp(prop);
}
