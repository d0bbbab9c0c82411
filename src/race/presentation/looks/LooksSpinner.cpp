/*
 * Each frame turns the object and bobs it above the position Start recorded.
 */
#include "race/presentation/looks/LooksSpinner.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void LooksSpinner::Start() {
    rest_ = transform()->localPosition();
}

void LooksSpinner::Update() {
    const float dt = Time::deltaTime();
    time_ += dt;
    transform()->Rotate(degreesPerSecond * dt, Space::Self);
    // The lift swings between 0 and bobHeight; a zero period would divide by zero.
    if (bobHeight > 0 && bobPeriod > 0)
        transform()->SetLocalPosition(
            rest_ + Vector3{0, bobHeight * 0.5f * (1 + std::sin(time_ * 6.2831853f / bobPeriod)), 0});
}
