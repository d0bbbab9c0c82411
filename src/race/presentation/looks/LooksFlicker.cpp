/*
 * Counts down between redraws, then uses a small per-object random generator to pick visibility,
 * scale and turn.
 */
#include "race/presentation/looks/LooksFlicker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

void LooksFlicker::Start() {
    // Jitter is applied to this saved scale, so changes don't build up from redraw to redraw.
    // Mixing in the instance id gives objects different sequences.
    restScale_ = transform()->localScale();
    state_ ^= static_cast<uint32_t>(gameObject()->GetInstanceID()) * 2654435761u;
}

float LooksFlicker::NextValue() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void LooksFlicker::Update() {
    left_ -= Time::deltaTime();
    if (left_ > 0) return;
    left_ = interval;
    const bool show = NextValue() >= blankChance;
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) r->SetEnabled(show);
    const float s = 1 + (NextValue() * 2 - 1) * scaleJitter;
    transform()->SetLocalScale(restScale_ * s);
    const float turn = (NextValue() * 2 - 1) * turnDegrees;
    transform()->SetLocalEulerAngles(turnAboutY ? Vector3{0, turn * 4, 0} : Vector3{0, 0, turn});
}
