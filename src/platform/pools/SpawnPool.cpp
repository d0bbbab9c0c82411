/*
 * Hands out copies of named templates and takes them back for reuse. Each template has an idle and
 * a spawned list: Spawn moves a copy from the first to the second, or builds one when no usable
 * idle copy is left, and Despawn moves it back. A map from instance id to template name tells
 * Despawn which lists to search. Awake enters the pool in a shared registry and OnDestroy
 * withdraws it.
 */
#include "platform/pools/SpawnPool.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace {
// std::less<> lets the map be searched by string_view without building a string.
std::map<std::string, Ref<SpawnPool>, std::less<>>& Pools() {
    static std::map<std::string, Ref<SpawnPool>, std::less<>> pools;
    return pools;
}
}  // namespace

SpawnPool* PoolManager::Get(std::string_view poolName) {
    auto& pools = Pools();
    auto it = pools.find(poolName);
    return it == pools.end() ? nullptr : it->second.get();
}

// The node must carry the name before the component is added: Awake, not this method, copies it
// and registers the pool.
SpawnPool* PoolManager::Create(std::string poolName, Transform* parent) {
    GameObject* node = GameObject::Create(poolName, parent);
    return node->AddComponent<SpawnPool>();
}

void PoolManager::Add(SpawnPool* pool) {
    auto& slot = Pools()[pool->poolName_];
    if (slot && slot.get() != pool)
        Log::Warning("Pools", "a second pool named '" + pool->poolName_ + "' replaces the first");
    slot = Ref<SpawnPool>(pool);
}

void PoolManager::Remove(SpawnPool* pool) {
    auto& pools = Pools();
    // Compares identity as well as name: a pool that was replaced in the registry must not take
    // out its successor when it is destroyed.
    auto it = pools.find(pool->poolName_);
    if (it != pools.end() && it->second.get() == pool) pools.erase(it);
}

void SpawnPool::Awake() {
    // Copied once, so Remove looks under the registered name even if the object is renamed later.
    poolName_ = gameObject()->name();
    PoolManager::Add(this);
}

void SpawnPool::OnDestroy() { PoolManager::Remove(this); }

void SpawnPool::AddTemplate(std::string name, std::string prefabPath) {
    AddTemplate(std::move(name), [path = std::move(prefabPath)](Transform* parent) {
        return Prefabs::Instantiate(path, parent);
    });
}

void SpawnPool::AddTemplate(std::string name, Prefabs::Builder builder) {
    // Adding a known name again swaps only the builder; idle copies made by the old one stay and
    // are still handed out first.
    templates_[std::move(name)].builder = std::move(builder);
}

std::vector<std::string> SpawnPool::TemplateNames() const {
    std::vector<std::string> names;
    for (auto& [name, entry] : templates_) names.push_back(name);
    return names;
}

SpawnPool::Entry* SpawnPool::Find(std::string_view name) {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

GameObject* SpawnPool::InstantiateTemplate(std::string_view name, Transform* parent) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error("Pools", "pool '" + poolName_ + "' has no template '" + std::string(name) + "'");
        return nullptr;
    }
    return it->second.builder(parent);
}

Transform* SpawnPool::Spawn(std::string_view templateName, Transform* parent) {
    Entry* entry = Find(templateName);
    if (!entry) {
        Log::Error("Pools", "pool '" + poolName_ + "' has no template '" + std::string(templateName) + "'");
        return nullptr;
    }
    // Reuse the oldest idle copy that still exists.
    while (!entry->idle.empty()) {
        // Despawn appends, so the front has been idle longest: after A and then B are despawned, A
        // goes out first. Destroyed copies met on the way are dropped for good.
        Ref<GameObject> ref = entry->idle.front();
        entry->idle.erase(entry->idle.begin());
        GameObject* o = ref.get();
        if (!o || o->destroyPending()) continue;
        // Parent before activation, so that OnEnable already sees the new place in the hierarchy.
        o->transform()->SetParent(parent ? parent : transform(), false);
        o->SetActive(true);
        entry->spawned.push_back(ref);
        return o->transform();
    }
    GameObject* o = entry->builder(parent ? parent : transform());
    if (!o) return nullptr;
    if (!o->activeSelf()) o->SetActive(true);
    templateOf_[o->GetInstanceID()] = std::string(templateName);
    entry->spawned.emplace_back(o);
    return o->transform();
}

void SpawnPool::Despawn(Transform* instance) {
    if (!instance) return;
    GameObject* o = instance->gameObject();
    auto name = templateOf_.find(o->GetInstanceID());
    if (name == templateOf_.end()) {
        Log::Warning("Pools", "'" + o->name() + "' was not spawned by pool '" + poolName_ + "'");
        return;
    }
    // The lookup cannot miss: names in templateOf_ come from a template that was found, and
    // templates are not removed.
    Entry& entry = templates_.find(name->second)->second;
    auto it = std::find_if(entry.spawned.begin(), entry.spawned.end(), [&](auto& r) { return r.get() == o; });
    if (it == entry.spawned.end()) return;  // already idle
    entry.spawned.erase(it);
    o->SetActive(false);
    o->transform()->SetParent(transform(), false);
    entry.idle.emplace_back(o);
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    if (!instance) return false;
    auto name = templateOf_.find(instance->gameObject()->GetInstanceID());
    if (name == templateOf_.end()) return false;
    const Entry& entry = templates_.find(name->second)->second;
    return std::any_of(entry.spawned.begin(), entry.spawned.end(),
                       [&](auto& r) { return r.get() == instance->gameObject(); });
}

int SpawnPool::SpawnedCount(std::string_view templateName) const {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) return 0;
    // A Ref whose object is gone tests false, so destroyed copies still in the list are not
    // counted.
    return static_cast<int>(std::count_if(it->second.spawned.begin(), it->second.spawned.end(),
                                          [](auto& r) { return static_cast<bool>(r); }));
}

int SpawnPool::IdleCount(std::string_view templateName) const {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.idle.begin(), it->second.idle.end(), [](auto& r) { return static_cast<bool>(r); }));
}

void SpawnPool::DespawnAll() {
    for (auto& [name, entry] : templates_) {
        // Loops over a copy because Despawn erases from entry.spawned, which would invalidate the
        // iterators.
        auto spawned = entry.spawned;
        for (auto& r : spawned)
            if (GameObject* o = r.get()) Despawn(o->transform());
    }
}
