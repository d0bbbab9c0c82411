/*
 * Stores a box's centre and full size, reports each change after storing it, and halves the size
 * for physics.
 */
#include "platform/physics/BoxCollider.h"

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

PhysicsBox BoxCollider::LocalBox() const {
    PhysicsBox box;
    box.center = center_;
    box.halfExtents = size_ * 0.5f;
    return box;
}
