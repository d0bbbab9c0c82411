/*
 * Flies a shell along the road by path length at a fixed sideways offset. Launch places it and
 * sets isFlying, FixedUpdate advances it, and a hit or the end of its range clears the flag and
 * recycles it. Both callbacks do nothing while the flag is off.
 */
#include "props/TurtleShellBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceHooks.h"

// Clears one flight's state but keeps shellTrans, which is set once when the object is built.
void TurtleShellBehaviour::Clean() {
    xOffset = moveLen = startLen = maxSpeed = 0;
    speed = 1;
    normalCar = nullptr;
    isFlying = false;
    if (shellTrans) shellTrans->SetLocalRotation(Quaternion::identity());
}

void TurtleShellBehaviour::Launch(float pathLen, float offset, float topSpeed) {
    selfTrans = transform();
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road) {
        Recycle();
        return;
    }
    startLen = moveLen = pathLen;
    xOffset = offset;
    maxSpeed = topSpeed;
    // Starts at the owner's current speed, or 1 without an owner, and gains from there up to
    // maxSpeed.
    speed = OwnerCar() ? OwnerCar()->speed : 1;
    selfTrans->SetPosition(road->GetPointByLen(pathLen, offset));
    const Vector3 ahead = road->GetDirectionByLen(pathLen);
    // A near-zero direction gives no heading, so the old rotation stays.
    if (ahead.sqrMagnitude() > 1e-8f) selfTrans->SetRotation(Quaternion::LookRotation(ahead));
    isFlying = true;
}

void TurtleShellBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road) return;
    const float step = Time::fixedDeltaTime();
    // The gain is per physics step, not per second.
    speed = std::min(speed + acceleration, maxSpeed);
    moveLen += speed * step;
    selfTrans->SetPosition(road->GetPointByLen(moveLen, xOffset));
    const Vector3 ahead = road->GetDirectionByLen(moveLen);
    // Eases towards the road's heading: a 0.02 s step closes a fifth of the remaining turn, and
    // the cap stops a long step from overshooting.
    if (ahead.sqrMagnitude() > 1e-8f)
        selfTrans->SetRotation(
            Quaternion::Slerp(selfTrans->rotation(), Quaternion::LookRotation(ahead), std::min(1.0f, step * 10)));
    if (shellTrans) shellTrans->Rotate(Vector3::up(), kSpinDegreesPerSecond * step, Space::Self);
    if (moveLen - startLen > maxLen) {
        isFlying = false;
        Recycle();
    }
}

void TurtleShellBehaviour::OnTriggerEnter(Collider* other) {
    if (!isFlying) return;
    CarMove* car = CarOf(other);
    if (!car) return;
    PropControl* racer = RacerOf(car);
    // The shell passes through its owner. The second test matters when both are null: a car
    // without a PropControl must still reach the traffic branch below.
    if (racer == selfPropControl && racer) return;
    const Vector3 at = selfTrans->position() + Vector3::up() * 3;
    // A car that is neither a racer nor a NormalCar is ignored, and the shell flies on.
    if (racer) {
        RaceHooks::PlaySceneParticle("explosion", at, nullptr, 0);
        propControl = racer;
        racer->TurtleShellHit();
        isFlying = false;
        // Two separate notices: one when the player is struck, one when the player's own shell
        // strikes somebody.
        if (racer->isPlayer) RaceHooks::ShowPropBeHit(HitType());
        if (OwnerIsPlayer()) RaceHooks::ShowPropHit(HitType());
        Recycle();
    } else if (car->carType == CarType::NormalCar) {
        RaceHooks::PlaySceneParticle("explosion", at, nullptr, 0);
        normalCar = car;
        BlowAway(car);
        isFlying = false;
        Recycle();
    }
}
