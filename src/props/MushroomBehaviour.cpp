/*
 * Keeps the hit zone alive for its time and passes each contact on to StrikeOnContact. Init must
 * be followed by Launch before the next step, because an owned zone with no time left recycles.
 */
#include "props/MushroomBehaviour.h"

#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"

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
    if (CarMove* blown = StrikeOnContact(other, &PropControl::MushroomHit, PropType::Mushroom)) normalCar = blown;
}
