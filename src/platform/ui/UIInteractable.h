#pragma once
// Base of the widgets that take pointer input (buttons, sliders, text fields,
// scroll areas, scroll bars). The input router sends one pointer's story to
// the widget it pressed: PointerDown, Drag while held, then PointerUp and,
// when released over it without dragging, Click. A press that turns into a drag
// on a widget that does not drag itself moves to the nearest scroll area above
// it; the widget then gets PointerCancel instead of PointerUp. Positions are UI
// world units (screen pixels from the centre).
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class UIInteractable : public Component {
public:
    bool interactable() const { return interactable_; }
    virtual void SetInteractable(bool on) { interactable_ = on; }
    // Pressed and not yet released or cancelled.
    bool pressed() const { return pressed_; }
    // Takes the keyboard/gamepad focus (buttons and text fields).
    bool focusable = true;

    virtual bool draggable() const { return false; }
    virtual void OnPointerDown(Vector2 /*position*/) {}
    virtual void OnDrag(Vector2 /*position*/, Vector2 /*delta*/) {}
    virtual void OnPointerUp(Vector2 /*position*/) {}
    virtual void OnPointerCancel() {}
    virtual void OnClick() {}
    virtual void OnSwipe(Vector2 /*from*/, Vector2 /*to*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}

    // Router plumbing: keeps pressed() true between down and up/cancel.
    void SetPressedState(bool p) { pressed_ = p; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};
