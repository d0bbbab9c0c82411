/*
 * Steers a missile along the road and then straight at its target. Launch sets the course and adds
 * one to the target's incomingMissiles; FixedUpdate picks homing or FollowRoad each step;
 * OnTriggerEnter leads to Explode, which deals the hits and recycles. warned_ remembers whose
 * count was raised, so that it is taken back once, however the flight ends.
 */
#include "props/MissileBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "props/PropControl.h"
#include "props/PropSound.h"
#include "race/cars/CarMove.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

void MissileBehaviour::Clean() {
    ReleaseTarget();
    xOffset = moveLen = startLen = mOffset = 0;
    speed = 1;
    targetDistance = -1;
    targetCarMove = nullptr;
    normalCar = nullptr;
    isFlying = false;
}

void MissileBehaviour::ReleaseTarget() {
    // Resetting the reference makes a second call do nothing, so Explode, Clean and OnDisable can
    // each call this without lowering the count twice.
    if (PropControl* car = warned_.get(); car && car->incomingMissiles > 0) --car->incomingMissiles;
    warned_.reset();
}

void MissileBehaviour::Launch(float pathLen, float offset, CarMove* target, float launchOffset) {
    selfTrans = transform();
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road) {
        Recycle();
        return;
    }
    startLen = moveLen = pathLen;
    xOffset = offset;
    mOffset = launchOffset;
    targetCarMove = target;
    // A count still held from an earlier target is given back before the new one is raised.
    ReleaseTarget();
    if (target && target->propCon) {
        warned_ = target->propCon;
        ++target->propCon->incomingMissiles;
    }
    speed = OwnerCar() ? OwnerCar()->speed : 1;
    selfTrans->SetPosition(road->GetPointByLen(pathLen, offset));
    selfTrans->LookAt(road->GetPointByLen(pathLen + 1, offset));
    isFlying = true;
}

void MissileBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    const float step = Time::fixedDeltaTime();
    // A target that left the race no longer steers the missile.
    if (targetCarMove && !targetCarMove->gameObject()->activeInHierarchy()) {
        targetCarMove = nullptr;
        ReleaseTarget();
    }
    if (!targetCarMove) {
        targetDistance = -1;
        FollowRoad(step);
        return;
    }
    const Vector3 to = targetCarMove->transform()->position();
    targetDistance = Vector3::Distance(selfTrans->position(), to);
    // Inside 20 units the missile leaves the road and covers step * 40 of the remaining gap, at a
    // 0.01 s step 40 percent of it. moveLen stands still meanwhile, so homing does not use up
    // maxLen.
    if (targetDistance > 0 && targetDistance < kHomingRange) {
        const Vector3 here = selfTrans->position();
        selfTrans->SetPosition(Vector3::Lerp(here, to, std::min(1.0f, step * 40)));
        // A direction of almost no length gives no usable heading, so the old one is kept.
        if ((to - here).sqrMagnitude() > 1e-6f) selfTrans->SetForward(to - here);
        return;
    }
    FollowRoad(step);
}

void MissileBehaviour::FollowRoad(float step) {
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road) return;
    // With a target the lane drifts to the target's own; without one it drifts to the launch lane.
    if (targetCarMove)
        xOffset = Mathf::Lerp(xOffset, targetCarMove->xOffset, step * 10);
    else
        xOffset = Mathf::Lerp(xOffset, mOffset, step * 8);
    // The gain is per step, not per second: from 100 it takes 50 steps to reach 200.
    speed = std::min(speed + acceleration, maxSpeed);
    moveLen += speed * step;
    selfTrans->SetPosition(road->GetPointByLen(moveLen, xOffset));
    const Vector3 ahead = road->GetDirectionByLen(moveLen + 1);
    if (ahead.sqrMagnitude() > 1e-8f)
        selfTrans->SetRotation(
            Quaternion::Slerp(selfTrans->rotation(), Quaternion::LookRotation(ahead), std::min(1.0f, step * 10)));
    if (moveLen - startLen > maxLen) {
        isFlying = false;
        Recycle();
    }
}

void MissileBehaviour::OnTriggerEnter(Collider* other) {
    if (!isFlying) return;
    CarMove* car = CarOf(other);
    if (!car) return;
    // With a target, other cars are passed through; without one, racers are.
    if (targetCarMove ? car == targetCarMove : car->carType == CarType::NormalCar) {
        normalCar = car->carType == CarType::NormalCar ? car : nullptr;
        Explode();
    }
}

void MissileBehaviour::Explode() {
    isFlying = false;
    ReleaseTarget();
    const Vector3 at = selfTrans->position();
    RaceHooks::PlaySceneParticle("FX_daodan02_hg", at + Vector3::up() * 0.3f, nullptr, 0);
    for (CarMove* car : CarsNear(at, effectRadius)) {
        if (PropControl* racer = RacerOf(car)) {
            // The firing car is spared even when it stands inside the blast.
            if (racer == selfPropControl) continue;
            propControl = racer;
            racer->MissileHit();
            if (OwnerIsPlayer()) RaceHooks::ShowPropHit(PropType::Missile);
        } else if (car->carType == CarType::NormalCar) {
            BlowAway(car);
        }
    }
    if (OwnerIsPlayer()) PropSound::Play(SoundName::MissileExplode);
    Recycle();
}
