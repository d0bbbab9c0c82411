/*
 * Keeps the registry of enabled colliders and rigid bodies, runs the fixed physics step and
 * answers ray and sphere queries. Each step copies moved transforms into the backend, advances it,
 * writes simulated poses back to the transforms, then compares the touching pairs with those of
 * the step before to send enter, stay and exit messages. Queries first sync the colliders, let the
 * backend name candidates by key, and then test each candidate's exact box. Both collider and body
 * lists stay sorted by creation number, which lookup and message order rely on. Handlers may
 * remove colliders mid-delivery, so pairs are held as keys and looked up again.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
bool g_exists = false;
// Keys rise from 1, so sorting by key is sorting by creation. They are not restarted on an engine
// reset.
uint64_t g_nextKey = 1;

bool SameBox(const PhysicsBox& a, const PhysicsBox& b) {
    return a.center == b.center && a.halfExtents == b.halfExtents && a.rotation == b.rotation;
}

// A layer outside 0..31 matches no mask, and the range check comes first because shifting by such
// a number is undefined. With the default raycast mask, ~(1 << 2), layer 2 is refused and layer 3
// passes.
bool InLayerMask(const Collider* c, int layerMask) {
    const int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// The root counts as being under itself, so a body's own object is covered along with its
// children.
bool IsUnder(const GameObject* object, const GameObject* root) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}
}  // namespace

// Null has two meanings here: the hit is empty, or it struck a static collider.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

PhysicsSystem& PhysicsSystem::Get() {
    static PhysicsSystem system;
    return system;
}

// Reads a plain flag, so asking does not create the system as Get() would. The flag drops again in
// the destructor, which lets late callers at shutdown find out that the system is gone.
bool PhysicsSystem::Exists() {
    return g_exists;
}

uint64_t PhysicsSystem::NextKey() {
    return g_nextKey++;
}

void PhysicsSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Get().AddSystem(&Get(), kPriority);
}

PhysicsSystem::PhysicsSystem() : backend_(CreateBulletPhysicsBackend()) {
    // The backend starts with its own gravity value, so ours is pushed once here to make the two
    // agree from the first step.
    backend_->SetGravity(gravity_);
    // Room for a busy road's contacts from the start (the two lists swap every
    // step): a new record number of touching pairs mid-race then allocates nothing.
    constexpr size_t kContactRoom = 1024;
    contacts_.reserve(kContactRoom);
    touching_.reserve(kContactRoom);
    pending_.reserve(kContactRoom);
    // Colliders switched off by a contact's handler (coins taken in a row): at
    // most a few per delivered contact.
    leftDuringDelivery_.reserve(kContactRoom);
    g_exists = true;
}

PhysicsSystem::~PhysicsSystem() {
    g_exists = false;
}

void PhysicsSystem::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    backend_->SetGravity(gravity);
}

// ---- registry -------------------------------------------------------------

Collider* PhysicsSystem::Find(uint64_t key) const {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), key,
                               [](const Collider* c, uint64_t k) { return c->physicsKey() < k; });
    return it != colliders_.end() && (*it)->physicsKey() == key ? *it : nullptr;
}

// Creates the backend collider and resolves the attached body, but leaves colliders_ alone.
// Rebuild can therefore reuse it while the collider keeps its place in the list.
void PhysicsSystem::Insert(Collider* c) {
    c->attached_ = c->gameObject()->GetComponentInParent<Rigidbody>();
    c->poseVersion_ = ~0ull;
    c->worldPose_ = c->ComputeWorldPose();
    c->worldBox_ = OrientedBox::From(c->worldPose_);
    // The body's order_ serves as the body key, so colliders sharing a body do not pair with each
    // other. A static collider passes 0, which stands for no body.
    c->handle_ =
        backend_->AddCollider(c->physicsKey(), c->attached_ ? ColliderRole::Body : ColliderRole::Static,
                              c->isTrigger(), c->attached_ ? c->attached_->order_ : 0, c->worldPose_);
    // The body's simulated shape is built from its colliders, so gaining one means it must be
    // built again in the next SyncBodies.
    if (c->attached_) c->attached_->simDirty_ = true;
}

void PhysicsSystem::Add(Collider* c) {
    if (c->inPhysicsWorld() || !c->gameObject()) return;
    collidersDirty_ = true;
    Insert(c);
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c->physicsKey(),
                               [](const Collider* x, uint64_t k) { return x->physicsKey() < k; });
    colliders_.insert(at, c);
}

// Pairs with this collider are dropped from contacts_ at once, so the next step finds nothing to
// compare and sends no exit message for them.
void PhysicsSystem::Remove(Collider* c) {
    if (!c->inPhysicsWorld()) return;
    collidersDirty_ = true;
    backend_->RemoveCollider(c->handle_);
    c->handle_ = -1;
    // The body has to be marked before attached_ is cleared, or it would keep simulating with the
    // removed shape.
    if (c->attached_) c->attached_->simDirty_ = true;
    c->attached_ = nullptr;
    std::erase(colliders_, c);
    const uint64_t key = c->physicsKey();
    std::erase_if(contacts_, [key](const auto& p) { return p.first == key || p.second == key; });
    if (delivering_) leftDuringDelivery_.push_back(key);
}

// Swaps the backend collider for a new one under the same key. Contacts are kept, so a pair that
// still touches afterwards goes on as Stay and does not enter again.
void PhysicsSystem::Rebuild(Collider* c) {
    if (!c->inPhysicsWorld()) return;
    // This marks the old body, and Insert marks the new one, since both have a changed set of
    // shapes.
    if (c->attached_) c->attached_->simDirty_ = true;
    backend_->RemoveCollider(c->handle_);
    Insert(c);
}

// A change of dimensions does not alter the transform's version, so the stored version is made
// stale to get past the early exit in SyncColliders.
void PhysicsSystem::ShapeChanged(Collider* c) {
    collidersDirty_ = true;
    c->poseVersion_ = ~0ull;
    if (c->attached_) c->attached_->simDirty_ = true;
}

// Rebuilds only colliders whose nearest body has changed. Rebuild does not add to or erase from
// colliders_, so looping over the list directly is valid.
void PhysicsSystem::Reattach(GameObject* root) {
    for (Collider* c : colliders_) {
        if (!IsUnder(c->gameObject(), root)) continue;
        if (c->gameObject()->GetComponentInParent<Rigidbody>() != c->attached_) Rebuild(c);
    }
}

void PhysicsSystem::Add(Rigidbody* body) {
    if (body->registered_ || !body->gameObject()) return;
    body->registered_ = true;
    // Bodies are kept in order_ sequence, so they are synced and written back in the same order
    // whatever order they were enabled in.
    auto at = std::lower_bound(bodies_.begin(), bodies_.end(), body->order_,
                               [](const Rigidbody* b, uint64_t k) { return b->order_ < k; });
    bodies_.insert(at, body);
    body->simDirty_ = true;
    Reattach(body->gameObject());
}

void PhysicsSystem::Remove(Rigidbody* body) {
    if (!body->registered_) return;
    body->registered_ = false;
    DropSimulation(body);
    std::erase(bodies_, body);
    if (body->gameObject()) Reattach(body->gameObject());
}

// Saves the motion in the body before its backend handle goes, so a later BuildSimulation starts
// from these velocities. Without a simulation it does nothing, so SyncBodies can call it every
// step for kinematic bodies.
void PhysicsSystem::DropSimulation(Rigidbody* body) {
    if (body->sim_ < 0) return;
    body->velocity_ = backend_->BodyVelocity(body->sim_);
    body->angularVelocity_ = backend_->BodyAngularVelocity(body->sim_);
    backend_->RemoveDynamicBody(body->sim_);
    body->sim_ = -1;
}

void PhysicsSystem::CollidersOf(const Rigidbody* body, std::vector<Collider*>& out) const {
    out.clear();
    for (Collider* c : colliders_)
        if (c->attached_ == body) out.push_back(c);
}

std::vector<Collider*> PhysicsSystem::CollidersOf(const Rigidbody* body) const {
    std::vector<Collider*> out;
    CollidersOf(body, out);
    return out;
}

// ---- the step -------------------------------------------------------------

void PhysicsSystem::BuildSimulation(Rigidbody* body) {
    // A running simulation holds the current velocities, while the body's own fields hold the ones
    // to start from. The live values must be read before the old handle is removed.
    const bool keepMotion = body->sim_ >= 0;
    Vector3 velocity = body->velocity_;
    Vector3 angular = body->angularVelocity_;
    if (keepMotion) {
        velocity = backend_->BodyVelocity(body->sim_);
        angular = backend_->BodyAngularVelocity(body->sim_);
        backend_->RemoveDynamicBody(body->sim_);
        body->sim_ = -1;
    }
    Transform* t = body->transform();
    PhysicsBackend::DynamicBodyDesc desc;
    desc.pose = {t->position(), t->rotation()};
    desc.mass = body->mass_;
    desc.useGravity = body->useGravity_;
    desc.velocity = velocity;
    desc.angularVelocity = angular;
    const Quaternion toBody = Quaternion::Inverse(desc.pose.rotation);
    std::vector<PhysicsBox> solid;
    std::vector<PhysicsBox> all;
    for (Collider* c : CollidersOf(body)) {
        const PhysicsBox world = c->ComputeWorldPose();
        PhysicsBox local;
        // Moves the world box into the body's frame. For an unrotated body at (10, 0, 0), a
        // collider centred at (10, 1, 0) gets the local centre (0, 1, 0). Half extents are copied
        // as they are, since a rotation and a shift do not change sizes.
        local.center = toBody * (world.center - desc.pose.position);
        local.rotation = toBody * world.rotation;
        local.halfExtents = world.halfExtents;
        all.push_back(local);
        if (!c->isTrigger()) solid.push_back(local);
    }
    // Trigger volumes give a body its inertia but never stop it.
    desc.solid = !solid.empty();
    // With one solid collider and two triggers, only the solid one is passed on. With triggers
    // alone, all of them are passed and the body is marked as not solid.
    desc.shapes = desc.solid ? solid : all;
    body->sim_ = backend_->AddDynamicBody(desc);
    // Records the pose the simulation was built at, so the next sync does not mistake it for a
    // move by game code.
    body->writtenPosition_ = desc.pose.position;
    body->writtenRotation_ = desc.pose.rotation;
    body->simDirty_ = false;
}

void PhysicsSystem::SyncBodies() {
    for (Rigidbody* body : bodies_) {
        if (body->isKinematic_) {
            DropSimulation(body);
            continue;
        }
        // A rebuild takes its pose from the transform, so it also covers a move made since the
        // last step. The teleport check is needed only when the simulation is kept.
        if (body->sim_ < 0 || body->simDirty_) {
            BuildSimulation(body);
        } else {
            Transform* t = body->transform();
            const Vector3 p = t->position();
            const Quaternion q = t->rotation();
            // Game code moved the body: teleport it, keeping its motion.
            if (!(p == body->writtenPosition_) || !(q == body->writtenRotation_)) {
                backend_->SetBodyPose(body->sim_, {p, q});
                body->writtenPosition_ = p;
                body->writtenRotation_ = q;
            }
        }
        // Comes after the build, so the handle is valid and the change adds to the velocity
        // carried over: 3 along an axis plus a pending 2 gives 5. It is cleared so that it counts
        // once.
        if (!(body->pendingVelocityChange_ == Vector3::zero())) {
            backend_->SetBodyVelocity(body->sim_,
                                      backend_->BodyVelocity(body->sim_) + body->pendingVelocityChange_);
            body->pendingVelocityChange_ = Vector3::zero();
        }
    }
}

void PhysicsSystem::SyncColliders() {
    // Rays and overlaps in a step mostly come with nothing moved in between.
    if (!collidersDirty_ && syncedChanges_ == Transform::changes) return;
    for (Collider* c : colliders_) {
        // Unmoved since its last pose (itself and every parent): an integer walk, no quaternions.
        const uint64_t version = c->transform()->chainVersion();
        if (version == c->poseVersion_) continue;
        c->poseVersion_ = version;
        const PhysicsBox pose = c->ComputeWorldPose();
        // The version can change while the box stays equal, for example when an object is moved
        // and put back. The backend is then left alone.
        if (SameBox(pose, c->worldPose_)) continue;
        c->worldPose_ = pose;
        c->worldBox_ = OrientedBox::From(pose);
        backend_->SetColliderBox(c->handle_, pose, c->worldBox_);
    }
    syncedChanges_ = Transform::changes;
    collidersDirty_ = false;
}

void PhysicsSystem::SyncTransforms() {
    SyncColliders();
}

void PhysicsSystem::WriteBackBodies() {
    for (Rigidbody* body : bodies_) {
        if (body->sim_ < 0) continue;
        const PhysicsPose pose = backend_->BodyPose(body->sim_);
        Transform* t = body->transform();
        t->SetPosition(pose.position);
        t->SetRotation(pose.rotation);
        // Store what the transform reads back, so only game code's moves count as teleports.
        body->writtenPosition_ = t->position();
        body->writtenRotation_ = t->rotation();
    }
}

// The order matters: bodies are synced before the step so that moves by game code reach the
// simulation, and poses are written back before messages go out, so handlers see the transforms
// after the step.
void PhysicsSystem::FixedStep(float stepSeconds) {
    SyncBodies();
    SyncColliders();
    backend_->Step(stepSeconds);
    WriteBackBodies();

    backend_->TouchingPairs(touching_);
    // The merge below needs sorted lists without repeats. If a known pair appeared twice, the
    // first copy would match as Stay and the second would be sent as a false Enter.
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());

    // Merge the sorted previous and current pair lists into messages.
    pending_.clear();
    size_t i = 0;
    size_t j = 0;
    // If the last step had (1,2) and (3,4) and this one has (3,4) and (5,6), the result is Exit
    // for (1,2), Stay for (3,4) and Enter for (5,6).
    while (i < contacts_.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < contacts_.size() && contacts_[i] < touching_[j])) {
            pending_.push_back({Event::Exit, contacts_[i].first, contacts_[i].second});
            ++i;
        } else if (i == contacts_.size() || touching_[j] < contacts_[i]) {
            pending_.push_back({Event::Enter, touching_[j].first, touching_[j].second});
            ++j;
        } else {
            pending_.push_back({Event::Stay, touching_[j].first, touching_[j].second});
            ++i;
            ++j;
        }
    }
    // Swapped before delivery, so that a Remove called by a handler erases its pairs from the new
    // list, the one the next step compares against.
    contacts_.swap(touching_);

    delivering_ = true;
    leftDuringDelivery_.clear();
    for (const Pending& p : pending_) Deliver(p);
    delivering_ = false;
    if (!leftDuringDelivery_.empty()) {
        // A collider that left and came back during delivery starts afresh.
        std::erase_if(contacts_, [this](const auto& p) {
            return std::find(leftDuringDelivery_.begin(), leftDuringDelivery_.end(), p.first) !=
                       leftDuringDelivery_.end() ||
                   std::find(leftDuringDelivery_.begin(), leftDuringDelivery_.end(), p.second) !=
                       leftDuringDelivery_.end();
        });
    }
}

// The collider with the smaller key hears first, then the other. Once either has left the world,
// the remaining messages of the pair are dropped, exit messages included.
void PhysicsSystem::Deliver(const Pending& p) {
    Collider* a = Find(p.a);
    Collider* b = Find(p.b);
    if (!a || !b || !Send(p.event, a, b)) return;
    a = Find(p.a);
    b = Find(p.b);
    if (a && b) Send(p.event, b, a);
}

bool PhysicsSystem::Send(Event event, Collider* self, Collider* other) {
    receivers_.clear();
    GameObject* own = self->gameObject();
    for (auto& c : own->components()) receivers_.emplace_back(c.get());
    // The body's components are added only when it sits on another object; otherwise they are
    // already in the list and would get the message twice.
    if (Rigidbody* body = self->attached_; body && body->gameObject() != own)
        for (auto& c : body->gameObject()->components()) receivers_.emplace_back(c.get());
    const uint64_t selfKey = self->physicsKey();
    const uint64_t otherKey = other->physicsKey();
    const char* hook = event == Event::Enter  ? "OnTriggerEnter"
                       : event == Event::Stay ? "OnTriggerStay"
                                              : "OnTriggerExit";
    // A snapshot: receivers may add components while handling the message.
    for (auto& ref : receivers_) {
        // Checked before every receiver, because the previous one may have removed either
        // collider, and the handlers are passed a pointer to the other.
        if (!Find(selfKey) || !Find(otherKey)) return false;
        Component* c = ref.get();
        // A component may have gone, or its object been switched off, since the snapshot was
        // taken.
        if (!c || !c->gameObject() || !c->gameObject()->activeInHierarchy()) continue;
        Engine::Guard(c, hook, [&] {
            switch (event) {
                case Event::Enter:
                    c->OnTriggerEnter(other);
                    break;
                case Event::Stay:
                    c->OnTriggerStay(other);
                    break;
                case Event::Exit:
                    c->OnTriggerExit(other);
                    break;
            }
        });
    }
    return Find(selfKey) && Find(otherKey);
}

void PhysicsSystem::OnEngineReset() {
    // Every object is gone by now; anything left is a collider that outlived its world.
    for (Collider* c : std::vector<Collider*>(colliders_)) Remove(c);
    // Both loops run over copies because Remove erases from the real lists. The colliders have
    // already gone, so removing a body finds none to reattach.
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) Remove(b);
    contacts_.clear();
    touching_.clear();
    SetGravity({0, -9.81f, 0});
}

// ---- queries -------------------------------------------------------------

template <class OnHit>
void PhysicsSystem::VisitRayHits(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                 OnHit onHit) {
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (dir == Vector3::zero() || !(maxDistance >= 0)) return;
    SyncColliders();
    // An infinite distance would give the segment an end point that is not finite, so it is cut to
    // 1e6.
    const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    // The backend only reports what the segment might touch, so the layer and the exact box are
    // checked here. The visitor keeps the address of this callable, which is why it is a named
    // local that outlives the query.
    auto visit = [&](uint64_t key) {
        Collider* c = Find(key);
        if (!c || !InLayerMask(c, layerMask)) return;
        const OrientedBox& box = c->worldBox();
        // A ray starting inside a volume does not see that volume.
        if (box.Contains(origin)) return;
        float t = 0;
        Vector3 normal;
        if (!box.Raycast(origin, dir, length, t, normal)) return;
        RaycastHit hit;
        hit.collider = c;
        hit.distance = t;
        // The direction is normalised, so t is a true distance. From (0, 1, 0) along (0, 0, 5), a
        // hit at t = 4 lies at (0, 1, 4).
        hit.point = origin + dir * t;
        hit.normal = normal;
        onHit(hit);
    };
    backend_->QuerySegment(origin, origin + dir * length, PhysicsBackend::KeyVisitor(visit));
}

namespace {
// Nearest first; equal distances by creation.
bool NearerHit(const RaycastHit& x, const RaycastHit& y) {
    // The tie rule makes the order independent of the sequence in which the backend visits
    // colliders.
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->physicsKey() < y.collider->physicsKey();
}
}  // namespace

void PhysicsSystem::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                               std::vector<RaycastHit>& hits) {
    // Cleared before the ray is checked, so a refused ray leaves an empty list and no old hits.
    hits.clear();
    VisitRayHits(origin, direction, maxDistance, layerMask,
                 [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(), NearerHit);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                  int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, layerMask, hits);
    return hits;
}

bool PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                            RaycastHit* hit) {
    // Only the nearest hit is kept: a ray per step costs no allocation.
    RaycastHit nearest;
    VisitRayHits(origin, direction, maxDistance, layerMask, [&](const RaycastHit& h) {
        // Uses the same ordering as RaycastAll, so both agree on which hit is first.
        if (!nearest.collider || NearerHit(h, nearest)) nearest = h;
    });
    // On a miss the caller's hit is left untouched.
    if (!nearest.collider) return false;
    if (hit) *hit = nearest;
    return true;
}

void PhysicsSystem::OverlapSphere(Vector3 centre, float radius, int layerMask, std::vector<Collider*>& out) {
    out.clear();
    // Refuses negative and NaN radii, while zero is allowed and asks about a single point.
    if (!(radius >= 0)) return;
    SyncColliders();
    const Vector3 r{radius, radius, radius};
    auto visit = [&](uint64_t key) {
        Collider* c = Find(key);
        if (!c || !InLayerMask(c, layerMask)) return;
        // The bounds query covers a cube around the sphere, so its corners need this check. With
        // radius 2 about the origin, a box whose closest point is (1.5, 1.5, 0) is in the cube but
        // about 2.12 away, and is left out.
        if (Vector3::Distance(c->worldBox().ClosestPoint(centre), centre) <= radius) out.push_back(c);
    };
    backend_->QueryBounds(centre - r, centre + r, PhysicsBackend::KeyVisitor(visit));
    // Sorting gives creation order and also places repeats of a collider side by side, which the
    // unique call below needs in order to drop them.
    std::sort(out.begin(), out.end(),
              [](const Collider* x, const Collider* y) { return x->physicsKey() < y->physicsKey(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 centre, float radius, int layerMask) {
    std::vector<Collider*> out;
    OverlapSphere(centre, radius, layerMask, out);
    return out;
}
