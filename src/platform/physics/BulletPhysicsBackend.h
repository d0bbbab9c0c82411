#pragma once
// The physics backend on Bullet: a discrete dynamics world whose broadphase finds
// candidate pairs for every collider and whose solver moves dynamic bodies against
// solid static boxes. Trigger overlaps are decided by exact box tests on the
// broadphase pairs, so a contact never depends on solver margins or stale manifolds.
#include <memory>
#include <vector>

#include "platform/physics/OrientedBox.h"
#include "platform/physics/PhysicsBackend.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

class BulletPhysicsBackend final : public PhysicsBackend {
public:
    BulletPhysicsBackend();
    ~BulletPhysicsBackend() override;

    Handle AddCollider(uint64_t key, ColliderRole role, bool isTrigger, uint64_t bodyKey,
                       const PhysicsBox& box) override;
    void RemoveCollider(Handle collider) override;
    void SetColliderBox(Handle collider, const PhysicsBox& box) override;
    void SetColliderBox(Handle collider, const PhysicsBox& box, const OrientedBox& oriented) override;

    Handle AddDynamicBody(const DynamicBodyDesc& desc) override;
    void RemoveDynamicBody(Handle body) override;
    PhysicsPose BodyPose(Handle body) const override;
    void SetBodyPose(Handle body, const PhysicsPose& pose) override;
    Vector3 BodyVelocity(Handle body) const override;
    void SetBodyVelocity(Handle body, Vector3 velocity) override;
    Vector3 BodyAngularVelocity(Handle body) const override;
    void SetBodyAngularVelocity(Handle body, Vector3 velocity) override;
    void SetBodyGravity(Handle body, bool useGravity) override;

    void SetGravity(Vector3 gravity) override;
    void Step(float seconds) override;
    void TouchingPairs(std::vector<std::pair<uint64_t, uint64_t>>& out) const override;
    void QuerySegment(Vector3 from, Vector3 to, const KeyVisitor& visit) const override;
    void QueryBounds(Vector3 min, Vector3 max, const KeyVisitor& visit) const override;
    int ColliderCount() const override { return colliderCount_; }
    int DynamicBodyCount() const override { return bodyCount_; }

    // Broadphase groups: which kinds of object may pair at all.
    enum Group : int { kBodyCollider = 1, kStaticTrigger = 2, kStaticSolid = 4, kDynamic = 8 };

    struct Slot {
        bool used = false;
        bool isCollider = false;
        bool isTrigger = false;
        uint64_t key = 0;
        uint64_t bodyKey = 0;
        OrientedBox box;
        std::unique_ptr<btCollisionObject> object;  // a btRigidBody for dynamic bodies
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        Vector3 gravity;
        // A removed collider stays in the world, far away and pairing with
        // nothing, until a collider of the same kind takes it again: pooled
        // objects switch on and off all race long, and a fresh Bullet object,
        // shape and tree node each time would allocate in every step.
        bool parked = false;
        int group = 0;
        int mask = 0;
    };

private:
    Handle NewSlot();
    Slot& At(Handle h) { return slots_[static_cast<size_t>(h)]; }
    const Slot& At(Handle h) const { return slots_[static_cast<size_t>(h)]; }
    btRigidBody* Body(Handle h) const;
    void FreeSlot(Handle h);
    // A parked collider slot of this kind, unparked; -1 when there is none.
    Handle TakeParked(int group, int mask, int flags, Vector3 halfExtents);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Slot> slots_;
    std::vector<Handle> freeSlots_;
    std::vector<Handle> parked_;
    Vector3 gravity_{0, -9.81f, 0};
    int colliderCount_ = 0;
    int bodyCount_ = 0;
};
