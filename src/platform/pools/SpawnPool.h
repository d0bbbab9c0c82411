#pragma once
// A named object pool ("ItemPool", "UIModulesPool", ...): spawns copies of its
// templates under a parent and takes them back. A despawned copy is deactivated
// under the pool's node and handed out again as it was left (no state reset);
// activation fires OnEnable on every spawn. Pools live on an object of their
// scene and are found by name through PoolManager.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"

class SpawnPool : public Component {
public:
    // A template by name: a prefab path (Prefabs::Instantiate) or a builder.
    void AddTemplate(std::string name, std::string prefabPath);
    void AddTemplate(std::string name, Prefabs::Builder builder);
    bool HasTemplate(std::string_view name) const { return templates_.count(name) != 0; }
    std::vector<std::string> TemplateNames() const;
    // An unpooled copy of a template.
    GameObject* InstantiateTemplate(std::string_view name, Transform* parent) const;

    // Null (and a log line) when the template is unknown.
    Transform* Spawn(std::string_view templateName, Transform* parent = nullptr);
    void Despawn(Transform* instance);
    bool IsSpawned(const Transform* instance) const;
    int SpawnedCount(std::string_view templateName) const;
    int IdleCount(std::string_view templateName) const;
    void DespawnAll();

    const std::string& poolName() const { return poolName_; }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class PoolManager;
    struct Entry {
        Prefabs::Builder builder;
        std::vector<Ref<GameObject>> idle;
        std::vector<Ref<GameObject>> spawned;
    };
    Entry* Find(std::string_view name);
    std::string poolName_;
    std::map<std::string, Entry, std::less<>> templates_;
    std::map<uint64_t, std::string> templateOf_;  // instance id -> template name
};

class PoolManager {
public:
    // The live pool with this name, or null.
    static SpawnPool* Get(std::string_view poolName);
    // Creates the pool's object (named after it) in the active scene.
    static SpawnPool* Create(std::string poolName, Transform* parent = nullptr);

private:
    friend class SpawnPool;
    static void Add(SpawnPool* pool);
    static void Remove(SpawnPool* pool);
};
