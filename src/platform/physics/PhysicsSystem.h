#pragma once
// The physics world: the registry of colliders and bodies, the per-step
// simulation and the delivery of trigger messages, and the exact queries behind
// Physics::Raycast/OverlapSphere.
//
// Each fixed step, after every FixedUpdate: colliders and kinematic bodies take
// the places game code gave their transforms, dynamic bodies are integrated and
// write theirs back, then the overlapping collider pairs (at least one trigger,
// at least one on a body) are compared with the previous step's and
// OnTriggerExit/Enter/Stay go out in ascending order of the pair's collider keys,
// first to the lower key's side. A collider that leaves the world (disabled,
// deactivated, destroyed) drops its pairs without an exit message, and a pair
// whose collider left during delivery is not delivered further.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsBackend.h"

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

class PhysicsSystem final : public EngineSystem {
public:
    // Runs after the other fixed-step systems' default priority.
    static constexpr int kPriority = 100;

    static PhysicsSystem& Get();
    static bool Exists();
    // Hooks the world into the loop's fixed step; safe to call again.
    static void Install();
    static uint64_t NextKey();

    void FixedStep(float stepSeconds) override;
    void OnEngineReset() override;

    // Brings every volume and kinematic body to its transform's place.
    void SyncTransforms();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);

    // The nearest hit only; allocates nothing.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit);
    // Every hit, nearest first; the second form refills `hits`, reusing its storage.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask);
    void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                    std::vector<RaycastHit>& hits);
    // Colliders touching the sphere, in key order; the second form refills `out`.
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, int layerMask);
    void OverlapSphere(Vector3 centre, float radius, int layerMask, std::vector<Collider*>& out);

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    // Pairs overlapping after the last step.
    size_t contactCount() const { return contacts_.size(); }
    PhysicsBackend& backend() { return *backend_; }

    // Component plumbing.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Rebuild(Collider* collider);
    void ShapeChanged(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void DropSimulation(Rigidbody* body);
    std::vector<Collider*> CollidersOf(const Rigidbody* body) const;
    void CollidersOf(const Rigidbody* body, std::vector<Collider*>& out) const;  // refills `out`

    PhysicsSystem();
    ~PhysicsSystem() override;

private:
    template <class OnHit>
    void VisitRayHits(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, OnHit onHit);
    enum class Event : uint8_t { Exit, Enter, Stay };
    struct Pending {
        Event event;
        uint64_t a;
        uint64_t b;
    };

    Collider* Find(uint64_t key) const;
    void Insert(Collider* collider);
    void Reattach(GameObject* root);
    void SyncBodies();
    void SyncColliders();
    void BuildSimulation(Rigidbody* body);
    void WriteBackBodies();
    void Deliver(const Pending& pending);
    bool Send(Event event, Collider* self, Collider* other);

    std::unique_ptr<PhysicsBackend> backend_;
    std::vector<Collider*> colliders_;  // in key order
    std::vector<Rigidbody*> bodies_;    // in creation order
    std::vector<std::pair<uint64_t, uint64_t>> contacts_;
    std::vector<std::pair<uint64_t, uint64_t>> touching_;
    std::vector<Pending> pending_;
    std::vector<uint64_t> leftDuringDelivery_;
    std::vector<Ref<Component>> receivers_;
    bool delivering_ = false;
    Vector3 gravity_{0, -9.81f, 0};
    // The colliders' world poses were computed at this Transform::changes count;
    // a shape or the collider set changing marks them stale as well.
    uint64_t syncedChanges_ = ~0ull;
    bool collidersDirty_ = true;
};
