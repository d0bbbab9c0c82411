#pragma once
// Places an object relative to its parent's rectangle (the canvas for children
// of a UIRoot) with anchors and a pivot, so that a screen laid out at 16:9 stays
// usable from 4:3 to 21:9: an edge-anchored button keeps its distance to that
// edge, a stretched bar keeps its margins. The UI system applies every
// RectTransform once per frame, parents first; it writes the object's local
// position, and its size into the object's widgets (RectTransform owns the size
// of an object that has one).
#include "platform/core/Component.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIRect.h"

class RectTransform : public Component {
public:
    Vector2 anchorMin = {0.5f, 0.5f};  // fractions of the parent rectangle
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 anchoredPosition;          // pivot offset from the anchor point, local units
    Vector2 sizeDelta = {100, 100};    // size beyond the anchors' span, local units
    Vector2 pivot = {0.5f, 0.5f};
    // Children of a root measure from the safe rectangle unless this is set
    // (full-screen backdrops).
    bool ignoreSafeArea = false;

    void SetAnchor(UIAnchor anchor);
    // Size after the last Apply.
    Vector2 size() const { return size_; }
    // The rectangle after the last Apply, in local units (the pivot at the origin).
    UIRect rect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }

    // Lays the object out inside `parentRect` (in the parent's local units).
    void Apply(const UIRect& parentRect);

private:
    Vector2 size_ = {100, 100};
};
