/*
 * Holds a rigid body's settings and motion and passes them to the physics world. While a
 * simulation exists (sim_ is not negative) the backend's velocities are the ones read; otherwise
 * the stored fields are, and they seed the next simulation. Forces gather in
 * pendingVelocityChange_ until the next fixed step adds them. Enabling registers the body, and
 * deactivating or destroying its object removes it.
 */
#include "platform/physics/Rigidbody.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

Rigidbody::Rigidbody() : order_(PhysicsSystem::NextKey()) {}

Rigidbody::~Rigidbody() {
    if (PhysicsSystem::Exists()) PhysicsSystem::Get().Remove(this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (kinematic) {
        // A kinematic body has no velocity of its own; the simulation lets go of it.
        PhysicsSystem::Get().DropSimulation(this);
        // Cleared after DropSimulation, which would otherwise copy the backend's velocities back
        // into these fields.
        velocity_ = angularVelocity_ = pendingVelocityChange_ = Vector3::zero();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (sim_ >= 0) PhysicsSystem::Get().backend().SetBodyGravity(sim_, useGravity);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps AddForce from dividing by zero; a NaN mass also ends up at 1e-4.
    mass_ = mass > 1e-4f ? mass : 1e-4f;
    simDirty_ = true;
}

// Forces added since the last step are not included until SyncBodies applies them.
Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return Vector3::zero();
    return sim_ >= 0 ? PhysicsSystem::Get().backend().BodyVelocity(sim_) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (isKinematic_) return;
    velocity_ = velocity;
    if (sim_ >= 0) PhysicsSystem::Get().backend().SetBodyVelocity(sim_, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_) return Vector3::zero();
    return sim_ >= 0 ? PhysicsSystem::Get().backend().BodyAngularVelocity(sim_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (isKinematic_) return;
    angularVelocity_ = radiansPerSecond;
    if (sim_ >= 0) PhysicsSystem::Get().backend().SetBodyAngularVelocity(sim_, radiansPerSecond);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pendingVelocityChange_ += force * (Time::fixedDeltaTime() / mass_);
            break;
        case ForceMode::Acceleration:
            pendingVelocityChange_ += force * Time::fixedDeltaTime();
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic_ || !gameObject()) return;
    const Vector3 centre = transform()->position();
    Vector3 target = centre;
    float distance = std::numeric_limits<float>::max();
    bool inside = false;
    bool anyCollider = false;
    // A blast happens inside a race step: the list of the body's colliders reuses its storage.
    static std::vector<Collider*> colliders;
    PhysicsSystem::Get().CollidersOf(this, colliders);
    for (Collider* c : colliders) {
        const OrientedBox box = c->ComputeWorldBox();
        anyCollider = true;
        if (box.Contains(position)) {
            inside = true;
            break;
        }
        const Vector3 p = box.ClosestPoint(position);
        const float d = Vector3::Distance(p, position);
        if (d < distance) {
            distance = d;
            target = p;
        }
    }
    // A blast inside any collider pushes from the blast point towards the body's position at full
    // strength.
    if (inside) {
        target = centre;
        distance = 0;
    } else if (!anyCollider) {
        distance = Vector3::Distance(centre, position);
    }
    if (radius > 0 && distance > radius) return;
    // Strength falls linearly to zero at the radius: force 100, radius 10 and distance 4 give 60.
    // A radius of zero or less means no limit and no falloff.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Lowering the blast point by upwardsModifier tilts the push upwards without changing the
    // distance used for falloff.
    Vector3 direction = (target - (position - Vector3::up() * upwardsModifier)).normalized();
    if (direction == Vector3::zero()) direction = Vector3::up();
    AddForce(direction * (force * falloff), mode);
}

Vector3 Rigidbody::position() const {
    return transform() ? transform()->position() : Vector3::zero();
}

// Moves the transform at once; a simulated body is teleported there at the next step, keeping its
// velocity.
void Rigidbody::MovePosition(Vector3 position) {
    if (transform()) transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (transform()) transform()->SetRotation(rotation);
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Get().Add(this);
}

void Rigidbody::OnDisable() {
    // Switching the component off does not detach the body; deactivating its object does.
    if (gameObject() && gameObject()->activeInHierarchy()) return;
    if (PhysicsSystem::Exists()) PhysicsSystem::Get().Remove(this);
    // Follows Remove, which saves the simulation's velocities into these fields, so a reactivated
    // body starts at rest.
    velocity_ = angularVelocity_ = pendingVelocityChange_ = Vector3::zero();
}

void Rigidbody::OnDestroy() {
    if (PhysicsSystem::Exists()) PhysicsSystem::Get().Remove(this);
}
