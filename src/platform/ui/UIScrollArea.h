#pragma once
// A scrolled list: the child "Content" moves by `offset` along one axis, from
// where it was placed, inside the visible length (pair it with a clipping
// UIPanel on the same object).
// Dragging anywhere on it (its buttons included) scrolls; on release the
// content keeps its speed and slows down (inertia), stopping at the ends.
// value() is the offset as a fraction of the scrollable range, 0 at the start
// (top for vertical lists, left for horizontal ones).
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UIInteractable.h"

class UIScrollBar;

class UIScrollArea : public UIInteractable {
public:
    bool horizontal = false;
    float contentLength = 0;    // local units
    float visibleLength = 0;    // local units
    float decelerationRate = 0.135f;  // fraction of speed kept after one second
    Ref<UIScrollBar> scrollBar;  // follows the value when set

    float offset() const { return offset_; }
    void SetOffset(float offset);
    float maxOffset() const { return contentLength > visibleLength ? contentLength - visibleLength : 0; }
    float value() const { return maxOffset() > 0 ? offset_ / maxOffset() : 0; }
    void SetValue(float v) { SetOffset(v * maxOffset()); }
    // Back to the start, speed dropped.
    void ResetValue();
    float velocity() const { return velocity_; }
    void AddValueListener(std::function<void(float)> l) { onValueChanged_.push_back(std::move(l)); }

    bool draggable() const override { return true; }
    void OnPointerDown(Vector2 position) override;
    void OnDrag(Vector2 position, Vector2 delta) override;
    void OnPointerUp(Vector2 position) override;
    void Update() override;
    void Start() override;

private:
    void ShowOffset();
    float offset_ = 0;
    Vector2 contentBase_;       // the content's position at offset 0
    bool baseKnown_ = false;
    float velocity_ = 0;  // local units per second, along the offset
    bool dragging_ = false;
    std::vector<std::function<void(float)>> onValueChanged_;
};
