/*
 * Flies a bomb along a straight line on physics steps and sets off its blast on arrival. Launch
 * resets the flight clock, and Explode hits the cars nearby and then recycles the bomb.
 */
#include "props/FlyBmobBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "props/PropSound.h"
#include "race/cars/CarMove.h"
#include "race/scenes/RaceHooks.h"

void FlyBmobBehaviour::Clean() {
    isFlying = false;
    startPos = endPos = Vector3::zero();
    flyTime = 1.0f;
    startTime = 0;
    normalCar = nullptr;
}

void FlyBmobBehaviour::Launch(Vector3 from, Vector3 to) {
    startPos = from;
    endPos = to;
    flyTime = 1.0f;
    startTime = 0;
    transform()->SetPosition(from);
    // Equal points give no direction, so within about 0.001 units the old heading stays.
    if ((to - from).sqrMagnitude() > 1e-6f) transform()->SetForward(to - from);
    isFlying = true;
}

void FlyBmobBehaviour::FixedUpdate() {
    if (!isFlying || Paused()) return;
    startTime += Time::fixedDeltaTime();
    // The clamp stops an overshooting step at the target: 1.01 s of a 1 s flight still gives 1.
    const float t = std::min(1.0f, startTime / flyTime);
    transform()->SetPosition(Vector3::LerpUnclamped(startPos, endPos, t));
    if (t >= 1) Explode();
}

void FlyBmobBehaviour::Explode() {
    isFlying = false;
    const Vector3 at = transform()->position();
    RaceHooks::PlaySceneParticle("FX_baozha02_hg", at + Vector3::up() * 0.3f, nullptr, 0);
    PropSound::Play(SoundName::MissileExplode);
    // This walks the shared list, so nothing called inside the loop may run CarsNear again.
    for (CarMove* car : CarsNear(at, effectRadius)) {
        if (!car->isRunning) continue;  // a stunned car is not hit again
        if (PropControl* racer = RacerOf(car)) {
            if (racer == selfPropControl) continue;
            propControl = racer;
            racer->FlyBombHit();
        } else if (car->carType == CarType::NormalCar) {
            normalCar = car;
            BlowAway(car);
        }
    }
    Recycle();
}
