#include "props/MushroomBehaviour.h"

#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "props/PropSound.h"
#include "race/cars/CarMove.h"
#include "race/scenes/RaceHooks.h"

void MushroomBehaviour::Clean() {
    waitTime = 0;
    normalCar = nullptr;
}

void MushroomBehaviour::Launch(float skillTime) {
    waitTime = skillTime;
}

void MushroomBehaviour::FixedUpdate() {
    if (!selfPropControl || Paused()) return;
    waitTime -= Time::fixedDeltaTime();
    if (waitTime <= 0) Recycle();
}

void MushroomBehaviour::OnTriggerEnter(Collider* other) {
    if (!selfPropControl) return;
    CarMove* car = CarOf(other);
    if (!car) return;
    if (PropControl* racer = RacerOf(car)) {
        if (racer == selfPropControl) return;
        propControl = racer;
        racer->MushroomHit();
        if (OwnerIsPlayer()) RaceHooks::ShowPropHit(PropType::Mushroom);
    } else if (car->carType == CarType::NormalCar && car->isRunning) {
        if (OwnerIsPlayer()) PropSound::Play(SoundName::CarCrashFly);
        normalCar = car;
        BlowAway(car);
    }
}
