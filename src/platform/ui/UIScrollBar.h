#pragma once
// A bar showing (and setting) a value from 0 to 1: the child "Thumb" moves
// along the bar and is `thumbSize` of its length. Dragging the bar sets the
// value and, when linked, the scroll area's offset. Vertical bars run from the
// top (value 0) down, as lists do.
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UIInteractable.h"

class UIScrollArea;

class UIScrollBar : public UIInteractable {
public:
    bool vertical = true;
    float thumbSize = 0.2f;  // fraction of the bar
    Ref<UIScrollArea> scrollArea;  // follows the value when set

    float value() const { return value_; }
    // `notify` false: only show it (the linked scroll area setting the bar).
    void SetValue(float v, bool notify = true);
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
