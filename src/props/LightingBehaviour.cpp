/*
 * Grows a pooled column by its y scale: Show starts the clock and each unpaused step sets the
 * height until it is full and recycled.
 */
#include "props/LightingBehaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void LightingBehaviour::Clean() {
    clock_ = -1;
    Vector3 s = transform()->localScale();
    transform()->SetLocalScale({s.x, 0.01f, s.z});
}

void LightingBehaviour::Show() {
    clock_ = 0;
}

void LightingBehaviour::FixedUpdate() {
    if (clock_ < 0 || Paused()) return;
    clock_ += Time::fixedDeltaTime();
    const float t = std::min(1.0f, clock_ / kGrowSeconds);
    // Width and depth are kept; 0.1 s in, t is 0.2 and the height 3.
    Vector3 s = transform()->localScale();
    transform()->SetLocalScale({s.x, std::max(0.01f, kHeight * t), s.z});
    if (t >= 1) {
        clock_ = -1;
        Recycle();
    }
}
