/*
 * Lists the enabled hit boxes and tests UI points against them. Place stores the drawn transform
 * and its inverse, and ContainsWorld uses the inverse to carry a point into local units, where the
 * box is an upright rectangle even if it was drawn rotated.
 */
#include "platform/ui/UIBoxCollider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"

namespace {
std::vector<UIBoxCollider*>& Colliders() {
    static std::vector<UIBoxCollider*> colliders;
    return colliders;
}
}  // namespace

UIRect UIBoxCollider::localBox() const {
    if (fitWidget)
        if (const auto* w = GetComponent<UIWidget>()) return w->localRect();
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

void UIBoxCollider::Place(const Placement& p) {
    placement_ = p;
    world_ = p.world;
    inverse_ = p.world.Inverse();
}

bool UIBoxCollider::ContainsWorld(Vector2 point) const {
    if (placement_.clipped && !placement_.clip.Contains(point)) return false;
    return localBox().Contains(inverse_.Apply(point));
}

// This is the live list, so do not enable or disable boxes while looping over it.
const std::vector<UIBoxCollider*>& UIBoxCollider::All() {
    return Colliders();
}

void UIBoxCollider::OnEnable() {
    auto& c = Colliders();
    if (std::find(c.begin(), c.end(), this) == c.end()) c.push_back(this);
}

void UIBoxCollider::OnDisable() {
    auto& c = Colliders();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
