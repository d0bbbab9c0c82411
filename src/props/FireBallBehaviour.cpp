/*
 * Keeps the owner's isFireBall flag set while the effect lasts: Show sets it and the timer,
 * physics steps run the timer down, and Hide clears the flag and recycles the object.
 */
#include "props/FireBallBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"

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
    // Must come before Recycle, which drops the owner pointer and would leave the flag set.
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
    // At 6 degrees a frame, a full circle takes 60 frames.
    for (Transform* part : fireTransList)
        if (part) part->RotateAround(selfTrans->position(), selfTrans->up(), rotateSpeed);
}

void FireBallBehaviour::OnTriggerEnter(Collider* other) {
    if (CarMove* blown = StrikeOnContact(other, &PropControl::FireBallHit, PropType::FireBall)) normalCar = blown;
}
