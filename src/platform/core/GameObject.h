#pragma once
// A named object in a scene: tag, layer, active flag, one Transform, components,
// and owned children. Objects are created into the active scene (or under a
// parent) and destroyed at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class Scene;

class GameObject : public Object {
public:
    // Creates an active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // This object and every descendant.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const;
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        component->hooks_ = Component::HooksOf<T>();
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // The same into `out` (cleared first), reusing its storage.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    // Self first, then descendants depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parent() const { return transform_.parent_ ? transform_.parent_->gameObject() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Room for `count` children in all, so that parenting that many later
    // allocates nothing (objects a race attaches and detaches over and over).
    void ReserveChildren(size_t count) { children_.reserve(count); }
    // "/Root/Child" style path, for logs.
    std::string Path() const;

    // The first active object with this name (or "a/b" path from a root) in any
    // loaded scene; null if none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    // Deferred to the end of the frame; the object and its subtree (or the
    // component) keep working until then.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // At once; only outside callbacks that iterate the tree (e.g. tests, teardown).
    static void DestroyImmediate(GameObject* object);
    // Moves the root of this object into the persistent scene, which survives loads.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;  // only meaningful on roots
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

// The first live component of type T on an active object in any loaded scene.
template <class T>
T* FindObjectOfType(bool includeInactive = false);

namespace engine_detail {
// Visits every live component in callback order (pending ones last) until fn returns true.
void ForEachComponent(const std::function<bool(Component*)>& fn);
}  // namespace engine_detail

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    engine_detail::ForEachComponent([&](Component* c) {
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) return false;
        found = dynamic_cast<T*>(c);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    engine_detail::ForEachComponent([&](Component* c) {
        if (includeInactive || c->gameObject()->activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return false;
    });
    return out;
}
