#pragma once
// A pressable widget with a box hit area (a UIBoxCollider on the same object).
// Click listeners are a list; a listener may carry a captured parameter
// (AddEventListener(fn, param)). Press and release events carry the pointer
// position (steering buttons, swipes). Visual feedback: while pressed the
// object scales by pressScale and the widgets on it take pressedColor; a
// disabled button takes disabledColor; a focused one grows by focusScale and
// takes focusColor, so keyboard and remote users see where they are.
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIInteractable.h"

class UIButton : public UIInteractable {
public:
    using Listener = std::function<void()>;
    using PointerListener = std::function<void(Vector2 position)>;
    using SwipeListener = std::function<void(Vector2 from, Vector2 to)>;

    float pressScale = 0.94f;
    Color pressedColor = Color(0.85f, 0.85f, 0.85f, 1);
    Color disabledColor = Color(0.55f, 0.55f, 0.55f, 0.8f);
    Color focusColor = Color(1.12f, 1.12f, 1.12f, 1);
    float focusScale = 1.1f;

    void AddEventListener(Listener listener) { onClick_.push_back(std::move(listener)); }
    template <class F, class P>
    void AddEventListener(F fn, P parameter) {
        onClick_.push_back([fn = std::move(fn), parameter]() { fn(parameter); });
    }
    void RemoveAllListeners() { onClick_.clear(); }
    bool HasClickHandler() const { return !onClick_.empty(); }
    void AddPressListener(PointerListener l) { onPress_.push_back(std::move(l)); }
    void AddReleaseListener(PointerListener l) { onRelease_.push_back(std::move(l)); }
    void AddSwipeListener(SwipeListener l) { onSwipe_.push_back(std::move(l)); }

    // Runs the click listeners as if the button had been tapped; nothing when
    // the button is disabled or inactive.
    void SimulateClick();

    void SetInteractable(bool on) override;
    bool focused() const { return focused_; }

    void OnPointerDown(Vector2 position) override;
    void OnPointerUp(Vector2 position) override;
    void OnPointerCancel() override;
    void OnClick() override;
    void OnSwipe(Vector2 from, Vector2 to) override;
    void OnFocusChanged(bool focused) override;
    void OnDisable() override;

private:
    void ShowPressed(bool down);
    void RefreshLook();

    std::vector<Listener> onClick_;
    std::vector<PointerListener> onPress_;
    std::vector<PointerListener> onRelease_;
    std::vector<SwipeListener> onSwipe_;
    Vector3 restScale_ = Vector3::one();
    float shownScale_ = 1;  // the factor now applied over restScale_
    bool shownPressed_ = false;
    bool focused_ = false;
};
