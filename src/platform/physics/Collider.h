#pragma once
// Base of the physics volumes. A collider takes part in the physics world while
// it is enabled on an active object; it belongs to the nearest Rigidbody on its
// object or above it (its "attached" body), and without one it is static.
// Trigger messages (OnTriggerEnter/Stay/Exit) go to every component of the
// collider's object and, when different, of its attached body's object.
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/physics/OrientedBox.h"

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The body this collider moves with; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    bool CompareTag(std::string_view tag) const;

    // The volume in world space as of the latest physics sync (every step and
    // every query syncs).
    const OrientedBox& worldBox() const { return worldBox_; }
    // Computes the volume from the transforms now.
    PhysicsBox ComputeWorldPose() const;
    OrientedBox ComputeWorldBox() const { return OrientedBox::From(ComputeWorldPose()); }
    Vector3 ClosestPoint(Vector3 point) const { return ComputeWorldBox().ClosestPoint(point); }
    // Axis-aligned bounds in world space.
    void GetBounds(Vector3& min, Vector3& max) const { ComputeWorldBox().Bounds(min, max); }

    // Fixed at creation; orders contacts and query results.
    uint64_t physicsKey() const { return key_; }
    bool inPhysicsWorld() const { return handle_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The volume in the object's own frame, before the object's scale.
    virtual PhysicsBox LocalBox() const = 0;
    // Derived shapes call this when their dimensions change.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    bool isTrigger_ = false;
    uint64_t key_;
    int32_t handle_ = -1;
    Rigidbody* attached_ = nullptr;
    PhysicsBox worldPose_;
    // The transform chain version worldPose_ was computed at; all ones: stale.
    uint64_t poseVersion_ = ~0ull;
    OrientedBox worldBox_;
};
