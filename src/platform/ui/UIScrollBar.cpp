/*
 * Maps a pointer position to a value and the value back to a thumb position. Presses and drags
 * reach SetValue through SetFromPointer; it redraws the thumb first, then informs the linked
 * scroll area and the listeners if the value changed and notify is set. The area answers with
 * notify off, which ends the exchange.
 */
#include "platform/ui/UIScrollBar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UIWidget.h"

void UIScrollBar::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    const bool changed = v != value_;
    value_ = v;
    ShowValue();
    if (!changed || !notify) return;
    if (scrollArea) scrollArea->SetValue(value_);
    auto listeners = onValueChanged_;
    for (auto& l : listeners) l(value_);
}

void UIScrollBar::Start() {
    ShowValue();
}

void UIScrollBar::OnPointerDown(Vector2 position) {
    SetFromPointer(position);
}

void UIScrollBar::OnDrag(Vector2 position, Vector2) {
    SetFromPointer(position);
}

void UIScrollBar::SetFromPointer(Vector2 position) {
    const auto* box = GetComponent<UIBoxCollider>();
    if (!box) return;
    const UIRect r = box->localBox();
    const Vector2 p = box->WorldToLocal(position);
    // The thumb's centre follows the pointer.
    const float size = std::clamp(thumbSize, 0.0f, 1.0f);
    const float span = 1 - size;
    // A thumb as long as the bar has no travel, and the division below would be by zero.
    if (span <= 0) return;
    float f = vertical ? (r.yMax() - p.y) / std::max(r.height, 1e-3f) : (p.x - r.x) / std::max(r.width, 1e-3f);
    // With size 0.2, f = 0.1 gives 0, f = 0.5 gives 0.5 and f = 0.9 gives 1; SetValue clamps what
    // lies beyond.
    SetValue((f - size * 0.5f) / span);
}

void UIScrollBar::ShowValue() {
    Transform* thumb = transform()->Find("Thumb");
    const auto* self = GetComponent<UIWidget>();
    if (!thumb || !self) return;
    // The thumb is laid out in the widget's rectangle while the pointer is read in the collider's
    // box, so the thumb stays under the pointer only if the two match.
    const UIRect r = self->localRect();
    const float size = std::clamp(thumbSize, 0.0f, 1.0f);
    Vector3 p = thumb->localPosition();
    if (auto* w = thumb->gameObject()->GetComponent<UIWidget>()) {
        if (vertical)
            w->height = r.height * size;
        else
            w->width = r.width * size;
    }
    // Thumb pivots are taken as centred.
    if (vertical)
        p.y = r.yMax() - r.height * size * 0.5f - r.height * (1 - size) * value_;
    else
        p.x = r.x + r.width * size * 0.5f + r.width * (1 - size) * value_;
    thumb->SetLocalPosition(p);
}
