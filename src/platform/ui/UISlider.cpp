/*
 * Turns a press or drag into a fraction of the collider's box and shows it on the fill and thumb.
 * Both pointer handlers go through SetFromPointer to SetValue, which redraws even when the value
 * is unchanged but calls listeners only on a change.
 */
#include "platform/ui/UISlider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UISprite.h"

void UISlider::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    const bool changed = v != value_;
    value_ = v;
    ShowValue();
    if (!changed) return;
    auto listeners = onValueChanged_;
    for (auto& l : listeners) l(value_);
}

void UISlider::Start() {
    ShowValue();
}

void UISlider::OnPointerDown(Vector2 position) {
    SetFromPointer(position);
}

void UISlider::OnDrag(Vector2 position, Vector2) {
    SetFromPointer(position);
}

void UISlider::SetFromPointer(Vector2 position) {
    const auto* box = GetComponent<UIBoxCollider>();
    if (!box) return;
    const UIRect r = box->localBox();
    const Vector2 p = box->WorldToLocal(position);
    // On a box 200 wide starting at x = -100, a pointer at -50 gives 0.25. A box without length
    // gives 0.
    if (vertical)
        SetValue(r.height > 0 ? (p.y - r.y) / r.height : 0);
    else
        SetValue(r.width > 0 ? (p.x - r.x) / r.width : 0);
}

void UISlider::ShowValue() {
    const auto* box = GetComponent<UIBoxCollider>();
    // Without a collider the track is an empty rectangle at the origin: the fill still follows the
    // value, but the thumb goes to 0 along the axis.
    const UIRect r = box ? box->localBox() : UIRect{};
    if (Transform* fill = transform()->Find("Fill"))
        if (auto* s = fill->gameObject()->GetComponent<UISprite>())
            s->clipRect = vertical ? UIRect{0, 0, 1, value_} : UIRect{0, 0, value_, 1};
    if (Transform* thumb = transform()->Find("Thumb")) {
        Vector3 p = thumb->localPosition();
        if (vertical)
            p.y = r.y + r.height * value_;
        else
            p.x = r.x + r.width * value_;
        thumb->SetLocalPosition(p);
    }
}
