#pragma once
// A body that moves its object's colliders. Kinematic bodies go where game code
// puts their transform (every step picks the new place up); dynamic bodies are
// integrated by the physics (gravity, forces) and write their place back to the
// transform after each step. The enabled flag does not detach a body.
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

enum class ForceMode {
    Force,           // mass-dependent, over one step
    Acceleration,    // mass-independent, over one step
    Impulse,         // mass-dependent, at once
    VelocityChange,  // mass-independent, at once
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    float mass() const { return mass_; }
    void SetMass(float mass);

    // Zero for kinematic bodies.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);

    // Applied at the next physics step; ignored by kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A blast centred at `position`: full strength at the body's nearest collider
    // point, fading linearly to nothing at `radius` (radius 0: no fading). The push
    // points from the centre, lowered by `upwardsModifier`, towards that point (the
    // body's centre when the blast is inside it), and acts on the centre of mass.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    Vector3 position() const;
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingVelocityChange_;
    int32_t sim_ = -1;       // backend body while dynamic and in the world
    bool simDirty_ = false;  // colliders changed: rebuild the simulated shape
    bool registered_ = false;
    uint64_t order_;
    Vector3 writtenPosition_;  // last place the simulation wrote, to spot teleports
    Quaternion writtenRotation_;
};
