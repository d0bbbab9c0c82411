/*
 * Supplies the spawn pool with one factory per prop and fills it ahead of use. EnsureItemPool
 * finds or creates the pool, registers the templates through FillItemPool, then has Prewarm spawn
 * and return copies. Each factory ends in Build, which picks a branch by name, makes the object
 * with Shell, adds the behaviour and hangs the looks under it with Model. A new prop needs its
 * name in TemplateNames, a branch in Build and a row in Prewarm's counts, as nothing ties the
 * three together.
 */
#include "props/PropItems.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/pools/SpawnPool.h"
#include "props/BananaBehaviour.h"
#include "props/BehaviourBase.h"
#include "props/FireBallBehaviour.h"
#include "props/FlyBmobBehaviour.h"
#include "props/GlovesBehaviour.h"
#include "props/LightingBehaviour.h"
#include "props/MineBehaviour.h"
#include "props/MissileBehaviour.h"
#include "props/MushroomBehaviour.h"
#include "props/TurtleShellBehaviour.h"
#include "race/presentation/looks/PropItemModels.h"
#include "race/scenes/RaceScenes.h"

namespace PropItems {
namespace {
// The object of one template: a trigger box of `size` (none for zero) on its own
// kinematic body, so that contacts of car-borne volumes are not the car's.
GameObject* Shell(const std::string& name, Transform* parent, Vector3 size, Vector3 centre = Vector3::zero()) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetTag("PropItem");
    if (size.sqrMagnitude() > 0) {
        auto* body = o->AddComponent<Rigidbody>();
        // Kinematic and without gravity, the body stays where its transform is put instead of
        // falling or being pushed.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        box->SetCenter(centre);
    }
    return o;
}

// Null both when models are off and when nothing was built for the name, so callers that look
// inside the model must test the result first.
Transform* Model(const std::string& name, GameObject* o, bool withModels) {
    if (!withModels) return nullptr;
    GameObject* model = PropItemModels::Build(name, o->transform());
    return model ? model->transform() : nullptr;
}

// Compares the text of the name, and gives null for a name that has no branch.
GameObject* Build(const std::string& name, Transform* parent, bool withModels) {
    if (name == kMissile) {
        GameObject* o = Shell(name, parent, {1.2f, 1.2f, 2.4f}, {0, 0.8f, 0});
        o->AddComponent<MissileBehaviour>();
        Model(name, o, withModels);
        return o;
    }
    if (name == kMine) {
        // A zero size skips the body and the box, so this object gets no trigger contacts of its
        // own.
        GameObject* o = Shell(name, parent, Vector3::zero());
        o->AddComponent<MineBehaviour>();
        Model(name, o, withModels);
        return o;
    }
    if (name == kGreenShell || name == kRedShell) {
        // The centre is half the height, so the box stands on the object's origin: 1.4 high around
        // 0.7 spans 0 to 1.4.
        GameObject* o = Shell(name, parent, {1.6f, 1.4f, 1.6f}, {0, 0.7f, 0});
        auto* shell = o->AddComponent<TurtleShellBehaviour>();
        // Both shells share one behaviour, and only the template name tells which kind this copy
        // is.
        shell->shellType = name == kRedShell ? ShellType::Red : ShellType::Green;
        shell->shellTrans = Model(name, o, withModels);
        return o;
    }
    if (name == kFlyBomb) {
        GameObject* o = Shell(name, parent, Vector3::zero());
        o->AddComponent<FlyBmobBehaviour>();
        Model(name, o, withModels);
        return o;
    }
    if (name == kBanana) {
        GameObject* o = Shell(name, parent, {1.8f, 1.2f, 1.8f}, {0, 0.6f, 0});
        o->AddComponent<BananaBehaviour>();
        Model(name, o, withModels);
        return o;
    }
    if (name == kMushroom) {
        // Under the car at its origin; the car's growth scales it with the car.
        GameObject* o = Shell(name, parent, {2.6f, 1.8f, 4.6f}, {0, 0.9f, 0});
        o->AddComponent<MushroomBehaviour>();
        return o;
    }
    if (name == kGloves) {
        // Reaches forward of the origin: 3.0 deep around 1.8 covers 0.3 to 3.3 ahead, and 3.1 to
        // either side.
        GameObject* o = Shell(name, parent, {6.2f, 1.8f, 3.0f}, {0, 0.9f, 1.8f});
        auto* gloves = o->AddComponent<GlovesBehaviour>();
        if (Transform* model = Model(name, o, withModels)) {
            // The model's children must carry exactly these names for the lookup to find them.
            gloves->leftGloveAnim = model->Find("LeftGlove");
            gloves->rightGloveAnim = model->Find("RightGlove");
        }
        return o;
    }
    if (name == kFireBall) {
        GameObject* o = Shell(name, parent, {7.0f, 2.0f, 7.0f}, {0, 1.0f, 0});
        auto* fire = o->AddComponent<FireBallBehaviour>();
        // Direct children only, in child order; without a model the list gets no entries.
        if (Transform* model = Model(name, o, withModels))
            for (int i = 0; i < model->childCount(); ++i) fire->fireTransList.push_back(model->GetChild(i));
        return o;
    }
    if (name == kLighting) {
        GameObject* o = Shell(name, parent, Vector3::zero());
        o->AddComponent<LightingBehaviour>();
        Model(name, o, withModels);
        return o;
    }
    return nullptr;
}
}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<std::string>& TemplateNames() {
    static const std::vector<std::string> names{kMissile, kMine,     kGreenShell, kRedShell, kFlyBomb,
                                                kBanana,  kMushroom, kGloves,     kFireBall, kLighting};
    return names;
}

// The factories keep their own copy of the name and of withModels, so the choice of looks is fixed
// for the pool when it is filled.
void FillItemPool(SpawnPool& pool, bool withModels) {
    for (const std::string& name : TemplateNames())
        pool.AddTemplate(name, [name, withModels](Transform* parent) { return Build(name, parent, withModels); });
}

SpawnPool* ItemPool() {
    return PoolManager::Get("ItemPool");
}

void Prewarm(SpawnPool& pool) {
    // About as many of each as a busy race has out at once (fly-bomb volleys,
    // three red shells, missiles from several cars), so a launch mid-race takes
    // an idle copy instead of building one.
    struct Count {
        const char* name;
        int copies;
    };
    static constexpr Count kCounts[] = {{kMissile, 6},  {kMine, 4},     {kGreenShell, 4}, {kRedShell, 8},
                                        {kFlyBomb, 16}, {kBanana, 4},   {kMushroom, 2},   {kGloves, 2},
                                        {kFireBall, 2}, {kLighting, 2}};
    // Holds every copy until all are spawned. Returning each one at once would let the next Spawn
    // hand out the same copy again, and the pool would end up with one instead of several.
    std::vector<Transform*> made;
    for (const Count& c : kCounts) {
        // Copies already idle or out count towards the target: a fresh pool spawns six missiles,
        // while one that already has six spawns none.
        for (int i = pool.IdleCount(c.name) + pool.SpawnedCount(c.name); i < c.copies; ++i)
            if (Transform* t = pool.Spawn(c.name)) made.push_back(t);
    }
    for (Transform* t : made) pool.Despawn(t);
    BehaviourBase::ReserveQueries();
}

SpawnPool* EnsureItemPool() {
    SpawnPool* pool = ItemPool();
    if (!pool) pool = PoolManager::Create("ItemPool");
    // The missile template stands for the whole set, since FillItemPool adds them all together.
    // Filling comes before prewarming because Spawn needs the templates.
    if (pool && !pool->HasTemplate(kMissile)) {
        FillItemPool(*pool, RaceScenes::withLooks);
        Prewarm(*pool);
    }
    return pool;
}
}  // namespace PropItems
