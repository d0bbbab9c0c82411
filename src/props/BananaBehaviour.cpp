/*
 * Runs a dropped peel: Init and then Place start the owner's safe time, physics steps count it
 * down, and the first racer to touch the peel slips and sends it back through Recycle.
 */
#include "props/BananaBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/scenes/RaceHooks.h"

void BananaBehaviour::Clean() {
    isPlayerCanHit = false;
    safeLeft_ = kOwnerSafeSeconds;
}

void BananaBehaviour::Place(Vector3 position) {
    transform()->SetPosition(position);
    isPlayerCanHit = false;
    safeLeft_ = kOwnerSafeSeconds;
}

void BananaBehaviour::FixedUpdate() {
    if (isPlayerCanHit || Paused()) return;
    safeLeft_ -= Time::fixedDeltaTime();
    if (safeLeft_ <= 0) isPlayerCanHit = true;
}

void BananaBehaviour::OnTriggerEnter(Collider* other) {
    PropControl* racer = RacerOf(CarOf(other));
    // Recycle unbinds the owner, so a late contact on a spent peel ends here.
    if (!racer || !selfPropControl) return;
    if (racer == selfPropControl && !isPlayerCanHit) return;
    propControl = racer;
    racer->SlipHit();
    if (OwnerIsPlayer()) RaceHooks::ShowPropHit(PropType::BananaPeel);
    Recycle();
}
