/*
 * Runs the physics on a Bullet world that holds two kinds of object: colliders, which the caller
 * moves and which only report overlaps, and dynamic bodies, which Bullet simulates. Each lives in
 * a slot whose index is both its handle and the object's userIndex, so Bullet's callbacks can get
 * back to the slot. Collider pairs are filtered in the broadphase, skipped by the narrowphase and
 * decided by an exact box test in TouchingPairs. Removed colliders are parked inside the world and
 * reused by AddCollider; removed bodies are destroyed. The queries report keys of candidates whose
 * broadphase bounds match.
 */
#include "platform/physics/BulletPhysicsBackend.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace {
// userIndex2 marks what an object stands for.
constexpr int kKindCollider = 1;
constexpr int kKindBody = 2;
constexpr int kKindParked = 3;
// Where parked colliders wait: far beyond any road.
constexpr float kParkedAt = 1.0e7f;
constexpr float kParkedSpacing = 64.0f;  // apart, so that parked bounds seldom overlap

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    // btScalar is double when Bullet is built in double precision, hence the casts.
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
btQuaternion ToBt(Quaternion q) {
    // btQuaternion takes w last, unlike glm::quat's constructor.
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
btTransform ToBt(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// Takes half extents of either sign and lifts each to at least 0.0001, so a flat box still has
// volume.
std::unique_ptr<btBoxShape> MakeBox(Vector3 halfExtents) {
    btVector3 h(std::max(std::fabs(halfExtents.x), 1e-4f), std::max(std::fabs(halfExtents.y), 1e-4f),
                std::max(std::fabs(halfExtents.z), 1e-4f));
    auto shape = std::make_unique<btBoxShape>(h);
    // Bullet's margin lies inside the box; keep it small for thin boxes.
    const btScalar smallest = std::min({h.x(), h.y(), h.z()});
    // Half extents of 1 get the full 0.04; a box 0.05 thin on one axis gets 0.0125, which leaves a
    // core inside the margin.
    shape->setMargin(std::min<btScalar>(0.04f, smallest * 0.25f));
    return shape;
}

// Broadphase pairing: the groups decide which kinds may meet, and two colliders
// are only worth a pair when one of them is a trigger (solid-solid contacts are
// the solver's business, and only dynamic bodies take part in it).
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        // The kind and trigger indices are read as soon as a pair forms, so they must be set
        // before an object enters the world or is moved.
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->getUserIndex2() == kKindCollider && b->getUserIndex2() == kKindCollider)
            return a->getUserIndex3() != 0 || b->getUserIndex3() != 0;
        return true;
    }
};

// Collider-collider pairs are decided by exact box tests; only pairs with a
// dynamic body go through Bullet's narrowphase.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The pair stays in the cache without contacts, and TouchingPairs picks it up from there.
    if (a->getUserIndex2() == kKindCollider && b->getUserIndex2() == kKindCollider) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

std::unique_ptr<btBroadphaseInterface> MakeBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // A moving box's tree entry reaches half its length ahead in its direction of
    // travel, so a car's entry is redone every few steps instead of every step.
    // Pairs and queries are decided by exact box tests, so a roomier entry only
    // adds candidates.
    broadphase->setVelocityPrediction(1.0f);
    return broadphase;
}

// Bullet's default pools hold 4,096 contact manifolds and collision algorithms
// (about 4.4 MB, touched up front). A race has at most a handful of overlapping
// pairs at once (seven in the busiest level), so small pools do; Bullet falls
// back to the heap if one ever runs out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}
}  // namespace

std::unique_ptr<PhysicsBackend> CreateBulletPhysicsBackend() {
    return std::make_unique<BulletPhysicsBackend>();
}

BulletPhysicsBackend::BulletPhysicsBackend()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()) {
    dispatcher_->setNearCallback(&NearCallback);
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Colliders are moved by the caller, who refreshes their bounds; only
    // dynamic bodies need Bullet to recompute theirs.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
}

BulletPhysicsBackend::~BulletPhysicsBackend() {
    // Objects leave the world while it still exists. Parked slots count as used, so they are freed
    // here too.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used) FreeSlot(static_cast<Handle>(i));
}

// Hands out the most recently freed index, or appends a slot. Appending may move every Slot in
// memory, so take references with At only after this call; handles are indices and stay valid.
PhysicsBackend::Handle BulletPhysicsBackend::NewSlot() {
    if (!freeSlots_.empty()) {
        Handle h = freeSlots_.back();
        freeSlots_.pop_back();
        return h;
    }
    slots_.emplace_back();
    // Every slot can be freed or parked without a list growing in the middle of a step.
    freeSlots_.reserve(slots_.capacity());
    parked_.reserve(slots_.capacity());
    return static_cast<Handle>(slots_.size() - 1);
}

void BulletPhysicsBackend::FreeSlot(Handle h) {
    Slot& slot = At(h);
    // Freeing a slot twice would put its handle on the free list twice and give it to two owners.
    if (!slot.used) return;
    // upcast returns null for a plain collision object, which tells colliders from bodies. Either
    // must leave the world before the slot is reset, since the world holds raw pointers to objects
    // that the slot owns.
    if (auto* body = btRigidBody::upcast(slot.object.get())) {
        world_->removeRigidBody(body);
        --bodyCount_;
    } else {
        world_->removeCollisionObject(slot.object.get());
        if (slot.parked)
            std::erase(parked_, h);
        else
            --colliderCount_;
    }
    slot = Slot{};
    freeSlots_.push_back(h);
}

// Finds a parked slot whose group, mask and flags match and takes it off the list, or returns -1.
// If slots 4, 7 and 9 were parked in that order and 7 and 9 are of the right kind, 7 wins when
// only its size matches, otherwise 9. The slot is still marked parked on return; AddCollider
// clears that.
PhysicsBackend::Handle BulletPhysicsBackend::TakeParked(int group, int mask, int flags, Vector3 halfExtents) {
    // The newest parked slot of the kind, one of the same size if there is one
    // (a new size needs a new shape).
    int found = -1;
    for (int i = static_cast<int>(parked_.size()) - 1; i >= 0; --i) {
        const Slot& slot = At(parked_[static_cast<size_t>(i)]);
        if (slot.group != group || slot.mask != mask || slot.object->getCollisionFlags() != flags) continue;
        if (found < 0) found = i;
        const Vector3 half = slot.box.half;
        if (std::fabs(std::fabs(halfExtents.x) - half.x) <= 1e-6f &&
            std::fabs(std::fabs(halfExtents.y) - half.y) <= 1e-6f &&
            std::fabs(std::fabs(halfExtents.z) - half.z) <= 1e-6f) {
            found = i;
            break;
        }
    }
    if (found < 0) return -1;
    const Handle h = parked_[static_cast<size_t>(found)];
    parked_.erase(parked_.begin() + found);
    return h;
}

PhysicsBackend::Handle BulletPhysicsBackend::AddCollider(uint64_t key, ColliderRole role, bool isTrigger,
                                                         uint64_t bodyKey, const PhysicsBox& box) {
    // The masks must agree in both directions for a pair to form. Body colliders meet each other
    // and the static ones, static colliders never meet each other, and dynamic bodies meet static
    // solids but no triggers or body colliders. PairFilter then drops the collider pairs in which
    // neither is a trigger.
    int group = 0;
    int mask = 0;
    int flags = 0;
    if (role == ColliderRole::Body) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
        group = kBodyCollider;
        mask = kBodyCollider | kStaticTrigger | kStaticSolid;
    } else {
        flags =
            btCollisionObject::CF_STATIC_OBJECT | (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
        group = isTrigger ? kStaticTrigger : kStaticSolid;
        mask = isTrigger ? kBodyCollider : (kBodyCollider | kDynamic);
    }
    if (const Handle reused = TakeParked(group, mask, flags, box.halfExtents); reused >= 0) {
        Slot& slot = At(reused);
        slot.parked = false;
        slot.isTrigger = isTrigger;
        slot.key = key;
        // 0 means no owning body, so TouchingPairs never takes two static colliders for parts of
        // one body.
        slot.bodyKey = role == ColliderRole::Body ? bodyKey : 0;
        btCollisionObject* object = slot.object.get();
        // Kind, trigger flag and filter go in before SetColliderBox moves the box back, because
        // pairs formed by the move are filtered with them. The userIndex needs no update: the
        // handle is unchanged.
        object->setUserIndex2(kKindCollider);
        object->setUserIndex3(isTrigger ? 1 : 0);
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        proxy->m_collisionFilterGroup = group;
        proxy->m_collisionFilterMask = mask;
        ++colliderCount_;
        // slot.box still holds the size from before parking, so the shape is rebuilt only if the
        // size differs.
        SetColliderBox(reused, box);
        return reused;
    }
    Handle h = NewSlot();
    Slot& slot = At(h);
    slot.used = true;
    slot.isCollider = true;
    slot.isTrigger = isTrigger;
    slot.key = key;
    slot.bodyKey = role == ColliderRole::Body ? bodyKey : 0;
    slot.box = OrientedBox::From(box);
    slot.shapes.push_back(MakeBox(box.halfExtents));
    slot.object = std::make_unique<btCollisionObject>();
    btCollisionObject* object = slot.object.get();
    object->setCollisionShape(slot.shapes.back().get());
    object->setWorldTransform(ToBt(box.center, box.rotation));
    object->setUserIndex(h);
    object->setUserIndex2(kKindCollider);
    object->setUserIndex3(isTrigger ? 1 : 0);
    object->setCollisionFlags(flags);
    // With forced bounds updates off, Bullet skips sleeping objects when it recomputes bounds.
    // Whoever moves a collider must therefore call updateSingleAabb, as SetColliderBox does.
    object->setActivationState(ISLAND_SLEEPING);
    world_->addCollisionObject(object, group, mask);
    slot.group = group;
    slot.mask = mask;
    ++colliderCount_;
    return h;
}

// Does nothing for a handle out of range, a body or a collider already parked. Callers must drop
// the handle afterwards: once AddCollider reuses the slot, the same number names another collider.
void BulletPhysicsBackend::RemoveCollider(Handle collider) {
    if (collider < 0 || static_cast<size_t>(collider) >= slots_.size()) return;
    Slot& slot = At(collider);
    if (!slot.isCollider || !slot.used || slot.parked) return;
    // Parked: out of every pair and query, far away, kept for the next collider of its kind.
    btCollisionObject* object = slot.object.get();
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    world_->getPairCache()->removeOverlappingPairsContainingProxy(proxy, dispatcher_.get());
    // With an empty group and mask PairFilter refuses every new pair, and the parked kind makes
    // queries and TouchingPairs pass over the object.
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    object->setUserIndex2(kKindParked);
    // Each at a place of its own: boxes piled on one spot make the bounds tree
    // a deep chain that every insertion and rebalancing pass walks down.
    const float along = kParkedAt + kParkedSpacing * static_cast<float>(collider);
    // Floats of this size are about 1 apart, so steps of 64 stay distinct: handle 5 waits at x =
    // 10,000,320.
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(along, kParkedAt, kParkedAt)));
    world_->updateSingleAabb(object);
    // The slot stays used and off the free list, so NewSlot can't hand it out; only TakeParked
    // can.
    slot.parked = true;
    slot.key = 0;
    slot.bodyKey = 0;
    --colliderCount_;
    parked_.push_back(collider);
}

void BulletPhysicsBackend::SetColliderBox(Handle collider, const PhysicsBox& box) {
    SetColliderBox(collider, box, OrientedBox::From(box));
}

// `next` must describe the same box as `box`: Bullet's shape and transform come from `box`, while
// TouchingPairs tests `next`. The handle isn't checked.
void BulletPhysicsBackend::SetColliderBox(Handle collider, const PhysicsBox& box, const OrientedBox& next) {
    Slot& slot = At(collider);
    btCollisionObject* object = slot.object.get();
    // A pure move keeps the shape, which spares an allocation and the clearing of cached pair
    // state.
    if (std::fabs(next.half.x - slot.box.half.x) > 1e-6f ||
        std::fabs(next.half.y - slot.box.half.y) > 1e-6f ||
        std::fabs(next.half.z - slot.box.half.z) > 1e-6f) {
        auto shape = MakeBox(box.halfExtents);
        object->setCollisionShape(shape.get());
        // Cached narrowphase state refers to the old shape.
        world_->getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), dispatcher_.get());
        // The old shape may go only now that the object points to the new one.
        slot.shapes.clear();
        slot.shapes.push_back(std::move(shape));
    }
    slot.box = next;
    object->setWorldTransform(ToBt(box.center, box.rotation));
    world_->updateSingleAabb(object);
}

// The handle must name a live dynamic body. For a collider the result is null, and the methods
// below use it unchecked.
btRigidBody* BulletPhysicsBackend::Body(Handle h) const {
    return btRigidBody::upcast(At(h).object.get());
}

PhysicsBackend::Handle BulletPhysicsBackend::AddDynamicBody(const DynamicBodyDesc& desc) {
    Handle h = NewSlot();
    Slot& slot = At(h);
    slot.used = true;
    auto compound = std::make_unique<btCompoundShape>();
    // Child boxes are placed relative to the body's origin, which Bullet takes as the centre of
    // mass. The compound doesn't own its children, so the slot keeps them alive.
    for (const PhysicsBox& box : desc.shapes) {
        auto shape = MakeBox(box.halfExtents);
        compound->addChildShape(ToBt(box.center, box.rotation), shape.get());
        slot.shapes.push_back(std::move(shape));
    }
    // A body without shapes gets a cube one unit wide, which also gives it a usable inertia.
    if (desc.shapes.empty()) {
        auto shape = MakeBox({0.5f, 0.5f, 0.5f});
        compound->addChildShape(btTransform::getIdentity(), shape.get());
        slot.shapes.push_back(std::move(shape));
    }
    // Bullet treats a mass of 0 as a static object, so the mass is kept above it.
    const btScalar mass = std::max(desc.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    compound->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0.05f;
    slot.shapes.push_back(std::move(compound));
    auto body = std::make_unique<btRigidBody>(info);
    // There is no motion state, so the pose is written straight to the body, and BodyPose reads it
    // back without interpolation.
    body->setWorldTransform(ToBt(desc.pose.position, desc.pose.rotation));
    body->setLinearVelocity(ToBt(desc.velocity));
    body->setAngularVelocity(ToBt(desc.angularVelocity));
    // The body never falls asleep, so Bullet refreshes its bounds in each step and a newly set
    // velocity takes effect without a wake-up call.
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setUserIndex(h);
    body->setUserIndex2(kKindBody);
    body->setUserIndex3(0);
    // Must be set before addRigidBody, which would otherwise give the body the world's gravity.
    // Each body's gravity is kept in its slot instead.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!desc.solid)
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A body that isn't solid has an empty mask, so it forms no pairs and passes through
    // everything.
    world_->addRigidBody(body.get(), kDynamic, desc.solid ? (kStaticSolid | kDynamic) : 0);
    slot.gravity = desc.useGravity ? gravity_ : Vector3::zero();
    body->setGravity(ToBt(slot.gravity));
    slot.object = std::move(body);
    ++bodyCount_;
    return h;
}

void BulletPhysicsBackend::RemoveDynamicBody(Handle body) {
    // A collider's handle is refused here, because colliders are parked by RemoveCollider and not
    // freed.
    if (body >= 0 && static_cast<size_t>(body) < slots_.size() && At(body).used && !At(body).isCollider)
        FreeSlot(body);
}

PhysicsPose BulletPhysicsBackend::BodyPose(Handle body) const {
    const btTransform& t = Body(body)->getWorldTransform();
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

// Teleports the body. Its velocities are left as they were, so it keeps moving from the new place.
void BulletPhysicsBackend::SetBodyPose(Handle body, const PhysicsPose& pose) {
    btRigidBody* b = Body(body);
    b->setWorldTransform(ToBt(pose.position, pose.rotation));
    // Brings the broadphase up to date at once instead of at the next step.
    world_->updateSingleAabb(b);
}

Vector3 BulletPhysicsBackend::BodyVelocity(Handle body) const {
    return FromBt(Body(body)->getLinearVelocity());
}
void BulletPhysicsBackend::SetBodyVelocity(Handle body, Vector3 velocity) {
    Body(body)->setLinearVelocity(ToBt(velocity));
}
Vector3 BulletPhysicsBackend::BodyAngularVelocity(Handle body) const {
    return FromBt(Body(body)->getAngularVelocity());
}
void BulletPhysicsBackend::SetBodyAngularVelocity(Handle body, Vector3 velocity) {
    Body(body)->setAngularVelocity(ToBt(velocity));
}

void BulletPhysicsBackend::SetBodyGravity(Handle body, bool useGravity) {
    At(body).gravity = useGravity ? gravity_ : Vector3::zero();
    Body(body)->setGravity(ToBt(At(body).gravity));
}

void BulletPhysicsBackend::SetGravity(Vector3 gravity) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.used || slot.isCollider || slot.gravity == Vector3::zero()) continue;
        slot.gravity = gravity;
        // The world's gravity doesn't reach bodies added with BT_DISABLE_WORLD_GRAVITY, so it is
        // set on each one.
        btRigidBody::upcast(slot.object.get())->setGravity(ToBt(gravity));
    }
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
}

void BulletPhysicsBackend::Step(float seconds) {
    if (seconds <= 0) return;
    // maxSubSteps 0: exactly one internal step of `seconds`.
    world_->stepSimulation(seconds, 0, seconds);
}

// Replaces `out` with the keys of overlapping colliders. The broadphase supplies the candidates,
// and the exact test then drops those whose boxes don't really meet. Two solid colliders never
// show up, as PairFilter keeps them from pairing.
void BulletPhysicsBackend::TouchingPairs(std::vector<std::pair<uint64_t, uint64_t>>& out) const {
    out.clear();
    const btBroadphasePairArray& pairs = world_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (a->getUserIndex2() != kKindCollider || b->getUserIndex2() != kKindCollider) continue;
        const Slot& sa = At(a->getUserIndex());
        const Slot& sb = At(b->getUserIndex());
        // Colliders of one body may overlap each other freely without being reported.
        if (sa.bodyKey != 0 && sa.bodyKey == sb.bodyKey) continue;
        if (!sa.box.Overlaps(sb.box)) continue;
        // The smaller key comes first, so keys 7 and 3 give (3, 7) whichever way round Bullet
        // stored the pair.
        out.emplace_back(std::min(sa.key, sb.key), std::max(sa.key, sb.key));
    }
}

namespace {
// Passes the key of each collider the ray test reaches to `visit`. Bodies and parked colliders are
// skipped, and returning true asks for the search to go on.
struct SegmentVisitor final : btBroadphaseRayCallback {
    const std::vector<BulletPhysicsBackend::Slot>* slots;
    const PhysicsBackend::KeyVisitor* visit;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex2() != kKindCollider) return true;
        (*visit)((*slots)[static_cast<size_t>(object->getUserIndex())].key);
        return true;
    }
};

// The same for a box query: the object's userIndex leads to its slot and so to the key.
struct BoundsVisitor final : btBroadphaseAabbCallback {
    const std::vector<BulletPhysicsBackend::Slot>* slots;
    const PhysicsBackend::KeyVisitor* visit;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex2() != kKindCollider) return true;
        (*visit)((*slots)[static_cast<size_t>(object->getUserIndex())].key);
        return true;
    }
};
}  // namespace

// Visits colliders whose broadphase bounds the segment crosses. Those bounds are roomier than the
// boxes, so the caller must test each one exactly. `visit` must not add, move or remove colliders
// while the tree is being walked.
void BulletPhysicsBackend::QuerySegment(Vector3 from, Vector3 to, const KeyVisitor& visit) const {
    SegmentVisitor cb;
    cb.slots = &slots_;
    cb.visit = &visit;
    const btVector3 a = ToBt(from);
    const btVector3 b = ToBt(to);
    btVector3 dir = b - a;
    const btScalar length = dir.length();
    // A segment without length has no direction and visits nothing.
    if (length < 1e-9f) return;
    dir /= length;
    for (int i = 0; i < 3; ++i) {
        // An axis the segment doesn't move along gets a huge inverse instead of a division by
        // zero. From the origin to (0, 0, 10) the direction is (0, 0, 1), its z inverse is 1 and
        // m_lambda_max is 10.
        cb.m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
        cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0 ? 1 : 0;
    }
    cb.m_lambda_max = length;
    broadphase_->rayTest(a, b, cb);
}

// Visits colliders whose broadphase bounds touch the box, again as candidates only. `min` must not
// exceed `max` on any axis.
void BulletPhysicsBackend::QueryBounds(Vector3 min, Vector3 max, const KeyVisitor& visit) const {
    BoundsVisitor cb;
    cb.slots = &slots_;
    cb.visit = &visit;
    broadphase_->aabbTest(ToBt(min), ToBt(max), cb);
}
