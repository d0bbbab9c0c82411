/*
 * Turns drags and leftover speed into a clamped offset and places the content by it. Dragging and
 * inertia both go through SetOffset, which moves the content, then updates the linked bar and the
 * listeners if the offset changed. Releasing the pointer keeps the velocity, and Update spends it.
 */
#include "platform/ui/UIScrollArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UIScrollBar.h"

void UIScrollArea::SetOffset(float offset) {
    offset = std::clamp(offset, 0.0f, maxOffset());
    const bool changed = offset != offset_;
    offset_ = offset;
    ShowOffset();
    if (!changed) return;
    // Passing false stops the bar from calling back into this area.
    if (scrollBar) scrollBar->SetValue(value(), false);
    // Iterates over a copy, so a listener can add another without invalidating the loop.
    auto listeners = onValueChanged_;
    for (auto& l : listeners) l(value());
}

void UIScrollArea::ResetValue() {
    velocity_ = 0;
    SetOffset(0);
    ShowOffset();
}

void UIScrollArea::Start() {
    ShowOffset();
}

void UIScrollArea::OnPointerDown(Vector2) {
    dragging_ = true;
    velocity_ = 0;
}

void UIScrollArea::OnDrag(Vector2, Vector2 delta) {
    // Pointer deltas are UI world units; the content moves in local units.
    const Vector3 s = transform()->lossyScale();
    const float scale = horizontal ? std::fabs(s.x) : std::fabs(s.y);
    // At scale 1.5, an upward drag of 30 raises a vertical offset by 20.
    const float d = (horizontal ? -delta.x : delta.y) / (scale > 0 ? scale : 1);
    SetOffset(offset_ + d);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) velocity_ = velocity_ * 0.5f + (d / dt) * 0.5f;  // smoothed over the last moves
}

void UIScrollArea::OnPointerUp(Vector2) {
    dragging_ = false;
}

void UIScrollArea::Update() {
    if (dragging_ || velocity_ == 0) return;
    const float dt = Time::unscaledDeltaTime();
    const float before = offset_;
    SetOffset(offset_ + velocity_ * dt);
    velocity_ *= std::pow(decelerationRate, dt);
    // An offset that did not move means an end was reached, so the remaining speed is dropped.
    if (std::fabs(velocity_) < 1 || offset_ == before) velocity_ = 0;
}

void UIScrollArea::ShowOffset() {
    Transform* content = transform()->Find("Content");
    if (!content) return;
    Vector3 p = content->localPosition();
    // The base is captured once, on the first call, so the content must already be at its start
    // position by then.
    if (!baseKnown_) {
        contentBase_ = {p.x, p.y};
        baseKnown_ = true;
    }
    if (horizontal)
        p.x = contentBase_.x - offset_;
    else
        p.y = contentBase_.y + offset_;
    content->SetLocalPosition(p);
}
