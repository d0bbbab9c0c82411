/*
 * Runs the gloves carried by a car. Show sets the owner's isGlove flag and the timer, physics
 * steps count the time down to Hide, and frames move the two gloves. Contacts are handled apart
 * from both, for as long as an owner is bound.
 */
#include "props/GlovesBehaviour.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "props/PropSound.h"
#include "race/cars/CarMove.h"
#include "race/scenes/RaceHooks.h"

void GlovesBehaviour::Clean() {
    waitTime = 0;
    normalCar = nullptr;
    animClock_ = 0;
}

void GlovesBehaviour::Show(float skillTime) {
    gameObject()->SetActive(true);
    waitTime = skillTime;
    if (selfPropControl) selfPropControl->isGlove = true;
}

void GlovesBehaviour::Hide() {
    // The flag has to be cleared while the owner is still bound, since Recycle unbinds it.
    if (selfPropControl) selfPropControl->isGlove = false;
    waitTime = 0;
    Recycle();
}

void GlovesBehaviour::FixedUpdate() {
    if (!selfPropControl || Paused()) return;
    waitTime -= Time::fixedDeltaTime();
    if (waitTime <= 0) Hide();
}

void GlovesBehaviour::Update() {
    // The gloves jab in turn: a look only, so it runs on frames.
    if (Paused()) return;
    animClock_ += Time::deltaTime();
    // Two jabs of 0.4 s make one cycle. At clock 1.0 the remainder is 0.2 and the phase 0.5, so
    // the left glove is at full reach, x = 2.6, and the right one rests; from phase 1 they swap.
    const float phase = std::fmod(animClock_, 2 * kPunchSeconds) / kPunchSeconds;  // 0..2
    const float left = phase < 1 ? std::sin(phase * 3.14159265f) : 0;
    const float right = phase >= 1 ? std::sin((phase - 1) * 3.14159265f) : 0;
    if (leftGloveAnim) leftGloveAnim->SetLocalPosition({1.7f + left * 0.9f, 0.9f, 0.6f + left * 0.4f});
    if (rightGloveAnim) rightGloveAnim->SetLocalPosition({-1.7f - right * 0.9f, 0.9f, 0.6f + right * 0.4f});
}

void GlovesBehaviour::Punch(CarMove* hitCar) {
    Transform* self = transform();
    const CarMove* owner = OwnerCar();
    // A smaller xOffset than the owner's puts the burst on the right() side; an equal one, or no
    // owner car, falls to the other side.
    const bool toRight = owner && hitCar->xOffset < owner->xOffset;
    const Vector3 at = self->position() + self->up() + self->right() * (toRight ? 3.0f : -3.0f);
    RaceHooks::PlaySceneParticle("explosion", at, self, 0);
}

// Does not go through StrikeOnContact, because here the player's hits on racers add a sound and a
// burst, and hits on traffic show the hit tip too.
void GlovesBehaviour::OnTriggerEnter(Collider* other) {
    if (!selfPropControl) return;
    CarMove* car = CarOf(other);
    if (!car) return;
    if (PropControl* racer = RacerOf(car)) {
        if (racer == selfPropControl) return;
        propControl = racer;
        racer->GlovesHit();
        if (OwnerIsPlayer()) {
            PropSound::Play(SoundName::Bang);
            Punch(car);
            RaceHooks::ShowPropHit(PropType::Gloves);
        }
    } else if (car->carType == CarType::NormalCar && car->isRunning) {
        normalCar = car;
        BlowAway(car);
        if (OwnerIsPlayer()) {
            PropSound::Play(SoundName::CarCrashFly);
            Punch(car);
            RaceHooks::ShowPropHit(PropType::Gloves);
        }
    }
}
