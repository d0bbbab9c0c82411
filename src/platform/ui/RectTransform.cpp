/*
 * Turns anchors, pivot, offset and size delta into a local position and a size, and copies the
 * size and pivot into the object's widgets. Changed fields, including those set by SetAnchor, show
 * only after the next Apply.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"

void RectTransform::SetAnchor(UIAnchor anchor) {
    const UIAnchorPoints p = AnchorPoints(anchor);
    anchorMin = p.min;
    anchorMax = p.max;
}

void RectTransform::Apply(const UIRect& parent) {
    const float x0 = parent.x + anchorMin.x * parent.width;
    const float y0 = parent.y + anchorMin.y * parent.height;
    const float x1 = parent.x + anchorMax.x * parent.width;
    const float y1 = parent.y + anchorMax.y * parent.height;
    // With equal anchors the size is just sizeDelta. With anchors 0 and 1 in a parent 800 wide, a
    // sizeDelta.x of -40 gives 760.
    size_ = {x1 - x0 + sizeDelta.x, y1 - y0 + sizeDelta.y};
    // The pivot sits between the anchors as it sits in the rectangle.
    const float px = x0 + (x1 - x0) * pivot.x + anchoredPosition.x;
    const float py = y0 + (y1 - y0) * pivot.y + anchoredPosition.y;
    Transform* t = transform();
    const Vector3 old = t->localPosition();
    t->SetLocalPosition({px, py, old.z});
    for (auto& c : gameObject()->components())
        if (auto* w = dynamic_cast<UIWidget*>(c.get())) {
            w->width = size_.x;
            w->height = size_.y;
            w->pivot = pivot;
        }
}
