#include "props/FireBallBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "props/PropSound.h"
#include "race/cars/CarMove.h"
#include "race/scenes/RaceHooks.h"

void FireBallBehaviour::Clean() {
    waitTime = 0;
    normalCar = nullptr;
}

void FireBallBehaviour::Show(float skillTime) {
    selfTrans = transform();
    gameObject()->SetActive(true);
    waitTime = skillTime;
    if (selfPropControl) selfPropControl->isFireBall = true;
}

void FireBallBehaviour::Hide() {
    if (selfPropControl) selfPropControl->isFireBall = false;
    waitTime = 0;
    Recycle();
}

void FireBallBehaviour::FixedUpdate() {
    if (!selfPropControl || Paused()) return;
    waitTime -= Time::fixedDeltaTime();
    if (waitTime <= 0) Hide();
}

void FireBallBehaviour::Update() {
    if (Paused() || !selfTrans) return;
    for (Transform* part : fireTransList)
        if (part) part->RotateAround(selfTrans->position(), selfTrans->up(), rotateSpeed);
}

void FireBallBehaviour::OnTriggerEnter(Collider* other) {
    if (!selfPropControl) return;
    CarMove* car = CarOf(other);
    if (!car) return;
    if (PropControl* racer = RacerOf(car)) {
        if (racer == selfPropControl) return;
        propControl = racer;
        racer->FireBallHit();
        if (OwnerIsPlayer()) RaceHooks::ShowPropHit(PropType::FireBall);
    } else if (car->carType == CarType::NormalCar && car->isRunning) {
        if (OwnerIsPlayer()) PropSound::Play(SoundName::CarCrashFly);
        normalCar = car;
        BlowAway(car);
    }
}
