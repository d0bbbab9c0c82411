/*
 * Ties a collider to the physics world: enabling adds it to PhysicsSystem, and disabling or
 * destruction removes it. Changes are passed on only while it is in that world; otherwise they are
 * just stored.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

Collider::Collider() : key_(PhysicsSystem::NextKey()) {}

Collider::~Collider() {
    // The check keeps a collider that outlives the system from calling Get.
    if (PhysicsSystem::Exists()) PhysicsSystem::Get().Remove(this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    if (inPhysicsWorld()) PhysicsSystem::Get().Rebuild(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return inPhysicsWorld() ? attached_ : nullptr;
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject() && gameObject()->CompareTag(tag);
}

PhysicsBox Collider::ComputeWorldPose() const {
    // One walk up the tree for position, rotation and scale together.
    PhysicsBox local = LocalBox();
    Vector3 position = local.center;
    Quaternion rotation = local.rotation;
    Vector3 half = local.halfExtents;
    for (const Transform* t = transform(); t; t = t->parent()) {
        const Vector3 s = t->localScale();
        // Each level scales, rotates, then translates. A centre of (1, 0, 0) under scale 2, no
        // rotation and position (5, 0, 0) becomes (7, 0, 0).
        position = t->localRotation() * Vector3::Scale(s, position) + t->localPosition();
        rotation = t->localRotation() * rotation;
        // Absolute values keep the extents positive under a mirroring scale.
        half = Vector3::Scale(half, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    }
    PhysicsBox world;
    world.center = position;
    world.rotation = rotation;
    world.halfExtents = half;
    return world;
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Add(this);
}

void Collider::OnDisable() {
    if (PhysicsSystem::Exists()) PhysicsSystem::Get().Remove(this);
}

void Collider::ShapeChanged() {
    if (inPhysicsWorld()) PhysicsSystem::Get().ShapeChanged(this);
}
