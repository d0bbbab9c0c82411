/*
 * Runs a button's listeners and keeps its look in step with its state. Pointer and focus handlers
 * set shownPressed_ or focused_, and RefreshLook works out scale and tint from those flags and
 * interactable(). Listener lists are copied before they are run, so a listener can change them.
 */
#include "platform/ui/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"

void UIButton::SimulateClick() {
    if (!interactable() || !isActiveAndEnabled()) return;
    // A listener may add or clear listeners (a module re-binding its buttons).
    auto listeners = onClick_;
    for (auto& l : listeners) l();
}

void UIButton::SetInteractable(bool on) {
    UIInteractable::SetInteractable(on);
    if (!on) ShowPressed(false);
    // ShowPressed returns early when the button was not pressed, so the new tint needs this call.
    RefreshLook();
}

void UIButton::OnPointerDown(Vector2 position) {
    ShowPressed(true);
    auto listeners = onPress_;
    for (auto& l : listeners) l(position);
}

void UIButton::OnPointerUp(Vector2 position) {
    ShowPressed(false);
    auto listeners = onRelease_;
    for (auto& l : listeners) l(position);
}

void UIButton::OnPointerCancel() {
    ShowPressed(false);
    // A cancelled press still reaches the release listeners, with a zero position, so whatever a
    // press started can stop.
    auto listeners = onRelease_;
    for (auto& l : listeners) l(Vector2{});
}

void UIButton::OnClick() {
    SimulateClick();
}

void UIButton::OnSwipe(Vector2 from, Vector2 to) {
    auto listeners = onSwipe_;
    for (auto& l : listeners) l(from, to);
}

void UIButton::OnFocusChanged(bool focused) {
    focused_ = focused;
    RefreshLook();
}

void UIButton::OnDisable() {
    ShowPressed(false);
    focused_ = false;
    RefreshLook();
}

void UIButton::ShowPressed(bool down) {
    if (down == shownPressed_) return;
    shownPressed_ = down;
    RefreshLook();
}

void UIButton::RefreshLook() {
    // The scale others set (tweens, layouts) is kept as the rest scale; the
    // feedback factor goes over it and comes off again.
    Transform* t = transform();
    const float factor = !interactable() ? 1 : shownPressed_ ? pressScale : focused_ ? focusScale : 1;
    if (factor != shownScale_) {
        // The rest scale is read only while no factor is applied. With rest 2, pressed shows 1.88;
        // going straight to focused gives 2.2, not 1.88 * 1.1.
        if (shownScale_ == 1) restScale_ = t->localScale();
        t->SetLocalScale(restScale_ * factor);
        shownScale_ = factor;
    }
    Color tint(1, 1, 1, 1);
    if (!interactable())
        tint = disabledColor;
    else if (shownPressed_)
        tint = pressedColor;
    else if (focused_)
        tint = focusColor;
    for (auto& c : gameObject()->components())
        if (auto* w = dynamic_cast<UIWidget*>(c.get())) w->tint = tint;
}
