#pragma once
// A value from 0 to 1 set by pressing or dragging along the widget (left to
// right, or bottom to top when vertical). Shows it through the optional
// children "Fill" (a sprite whose clip rectangle is cut to the value) and
// "Thumb" (moved along the track).
#include <functional>
#include <vector>

#include "platform/ui/UIInteractable.h"

class UISprite;

class UISlider : public UIInteractable {
public:
    bool vertical = false;

    float value() const { return value_; }
    // Clamped to [0, 1]; listeners hear only real changes.
    void SetValue(float v);
    void AddValueListener(std::function<void(float)> l) { onValueChanged_.push_back(std::move(l)); }

    bool draggable() const override { return true; }
    void OnPointerDown(Vector2 position) override;
    void OnDrag(Vector2 position, Vector2 delta) override;
    void Start() override;

private:
    void SetFromPointer(Vector2 position);
    void ShowValue();
    float value_ = 0;
    std::vector<std::function<void(float)>> onValueChanged_;
};
