/*
 * Sums frame times without mouse motion during a race until the cursor is hidden.
 */
#include "app/CursorIdleHider.h"

bool CursorIdleHider::Update(float dt, bool mouseMoved, bool racing) {
    if (mouseMoved || !racing) {
        idle_ = 0.0f;
        visible_ = true;
        return visible_;
    }
    idle_ += dt;
    if (idle_ >= kIdleSeconds) visible_ = false;
    return visible_;
}
