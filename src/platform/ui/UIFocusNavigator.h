#pragma once
// Keyboard, gamepad and TV-remote control of the UI: arrows (and the D-pad,
// which the Input facade maps onto them) move the focus to the nearest
// focusable widget in that direction by screen position; Enter or gamepad A
// presses the focused widget; Escape or B raises the back event. Focusable:
// enabled, active, interactable, drawn last frame on a layer a UI camera
// receives events on, and for buttons, with a click handler. A cursor-grid
// navigation can drive the same focus through Candidates() and SetFocus().
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIInteractable.h"

class UIFocusNavigator {
public:
    // Off: arrows, Enter and back are left to game code.
    bool keysEnabled = true;

    UIInteractable* focused() const { return focused_.get(); }
    void SetFocus(UIInteractable* target);
    void ClearFocus() { SetFocus(nullptr); }
    // Moves the focus towards `direction` (UI axes, y up); with no focus yet,
    // focuses the top-left candidate. False when there is nowhere to go.
    bool Move(Vector2 direction, uint64_t walkFrame);
    // Presses and clicks the focused widget; false when nothing is focused.
    bool Submit();
    // Focusable widgets with their screen centres.
    struct Candidate {
        UIInteractable* target;
        Vector2 center;
    };
    void Candidates(uint64_t walkFrame, std::vector<Candidate>& out) const;
    bool IsFocusable(const UIInteractable* target, uint64_t walkFrame) const;

    // The back action (Escape, Android back, gamepad B).
    int AddBackListener(std::function<void()> listener);
    void RemoveBackListener(int id);
    void RaiseBack();

    // Reads the keys of this frame.
    void Update(uint64_t walkFrame);
    void Reset();

private:
    Ref<UIInteractable> focused_;
    std::vector<Candidate> scratch_;
    std::vector<std::pair<int, std::function<void()>>> backListeners_;
    int nextBackId_ = 1;
};
