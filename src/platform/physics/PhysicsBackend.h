#pragma once
// The narrow seam between the engine's physics components and a physics library.
// Components and queries speak in caller keys (a collider's creation sequence);
// the backend owns every library object. Exact shape tests for queries live with
// the components, so the backend only answers broad "what might be there" asks.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

struct OrientedBox;

struct PhysicsPose {
    Vector3 position;
    Quaternion rotation;
};

// A box in some frame: centre, rotation and half extents.
struct PhysicsBox {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
};

// How a collider takes part in contact finding.
enum class ColliderRole {
    Static,  // no rigid body: pairs only with colliders that have one
    Body,    // on a rigid body (kinematic or dynamic): pairs with every collider
};

class PhysicsBackend {
public:
    using Handle = int32_t;
    static constexpr Handle kNone = -1;

    struct DynamicBodyDesc {
        PhysicsPose pose;
        float mass = 1;
        bool useGravity = true;
        bool solid = true;               // false: integrates but passes through everything
        std::vector<PhysicsBox> shapes;  // in the body's frame
        Vector3 velocity;
        Vector3 angularVelocity;
    };

    virtual ~PhysicsBackend() = default;

    // Colliders are volumes the caller places before each step; `box` is in world space.
    // Colliders of one body (the same non-zero `bodyKey`) never pair with each other.
    virtual Handle AddCollider(uint64_t key, ColliderRole role, bool isTrigger, uint64_t bodyKey,
                               const PhysicsBox& box) = 0;
    virtual void RemoveCollider(Handle collider) = 0;
    virtual void SetColliderBox(Handle collider, const PhysicsBox& box) = 0;
    // The same with the box's axes already worked out (OrientedBox::From(box)).
    virtual void SetColliderBox(Handle collider, const PhysicsBox& box, const OrientedBox& oriented) = 0;

    // Dynamic bodies are integrated by the backend and collide with solid static
    // colliders and with each other.
    virtual Handle AddDynamicBody(const DynamicBodyDesc& desc) = 0;
    virtual void RemoveDynamicBody(Handle body) = 0;
    virtual PhysicsPose BodyPose(Handle body) const = 0;
    virtual void SetBodyPose(Handle body, const PhysicsPose& pose) = 0;
    virtual Vector3 BodyVelocity(Handle body) const = 0;
    virtual void SetBodyVelocity(Handle body, Vector3 velocity) = 0;
    virtual Vector3 BodyAngularVelocity(Handle body) const = 0;
    virtual void SetBodyAngularVelocity(Handle body, Vector3 velocity) = 0;
    virtual void SetBodyGravity(Handle body, bool useGravity) = 0;

    virtual void SetGravity(Vector3 gravity) = 0;
    // One simulation step of exactly `seconds`.
    virtual void Step(float seconds) = 0;
    // Collider pairs (keys, smaller first) whose volumes overlapped in the last step.
    // At least one of each pair is a trigger and at least one is on a body.
    virtual void TouchingPairs(std::vector<std::pair<uint64_t, uint64_t>>& out) const = 0;
    // A borrowed visitor of collider keys: the caller's callable and a function
    // pointer, so that a query per step costs no allocation.
    class KeyVisitor {
    public:
        template <class F>
        explicit KeyVisitor(F& visit)
            : context_(&visit), call_([](void* c, uint64_t key) { (*static_cast<F*>(c))(key); }) {}
        void operator()(uint64_t key) const { call_(context_, key); }

    private:
        void* context_;
        void (*call_)(void*, uint64_t);
    };
    // Keys of colliders whose bounds the segment or the box may touch.
    virtual void QuerySegment(Vector3 from, Vector3 to, const KeyVisitor& visit) const = 0;
    virtual void QueryBounds(Vector3 min, Vector3 max, const KeyVisitor& visit) const = 0;
    virtual int ColliderCount() const = 0;
    virtual int DynamicBodyCount() const = 0;
};

std::unique_ptr<PhysicsBackend> CreateBulletPhysicsBackend();
