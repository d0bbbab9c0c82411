/*
 * Builds and tears down the object tree, and drives component callbacks as parts of it turn active
 * or inactive. A parent owns its children and a scene owns its roots through unique_ptr, so moving
 * an object to another scene means moving that pointer. Attach and RefreshActive share the awoken_
 * and enabledCalled_ flags, which keep Awake to one call and pair OnEnable with OnDisable,
 * whichever of the two methods gets there first. Searches try the active scene, then the
 * persistent one.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then our components; their tokens die with them.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        object->transform_.parent_ = parent;
        object->transform_.version_ = ++Transform::changes;
        // Under an inactive parent the new object starts inactive although its own flag is true.
        object->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(owned));
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        object->scene_ = scene;
        object->activeInHierarchy_ = true;
        scene->roots_.push_back(std::move(owned));
    }
    return object;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent()) o = o->parent();
    return o->scene_;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->gameObject_ = this;
    components_.push_back(std::move(owned));
    Engine::Get().Register(c);
    // Awake is put off here; RefreshActive runs it the first time the object turns active.
    if (!activeInHierarchy_) return;
    Ref<Component> alive(c);
    c->awoken_ = true;
    Engine::Guard(c, "Awake", [c] { c->Awake(); });
    // Awake may destroy the component, disable it or switch the object off. If it switched the
    // object off and on again, RefreshActive has already sent OnEnable, and enabledCalled_ stops a
    // second one. alive is tested first because the other reads need the component and this object
    // to exist.
    if (!alive || !c->enabled_ || !activeInHierarchy_ || c->enabledCalled_) return;
    // Set before the call, so that a SetActive(false) inside OnEnable finds the flag and sends
    // OnDisable.
    c->SetEnabledCalled(true);
    Engine::Guard(c, "OnEnable", [c] { c->OnEnable(); });
    Engine::Get().QueueStart(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* p = parent();
    // With an inactive parent the result stays false and no callback runs; the new activeSelf_
    // counts once the parent turns active.
    RefreshActive(p ? p->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // No change here means none below, since children depend on this value, so the whole subtree
    // is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Ref<GameObject> self(this);
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            if (!activeInHierarchy_) break;  // a callback deactivated us again
            if (!c->awoken_) {
                c->awoken_ = true;
                Engine::Guard(c, "Awake", [c] { c->Awake(); });
            }
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                c->SetEnabledCalled(true);
                Engine::Guard(c, "OnEnable", [c] { c->OnEnable(); });
                Engine::Get().QueueStart(c);
            }
        } else {
            if (c->enabledCalled_) {
                c->SetEnabledCalled(false);
                Engine::Guard(c, "OnDisable", [c] { c->OnDisable(); });
            }
            // Outside the test above, so this also reaches a disabled component, which gets no
            // OnDisable.
            Engine::Get().StopRoutines(c, nullptr);
        }
        // A callback may have destroyed this object; reading components_ again would then touch
        // freed memory.
        if (!self) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // Passes the member rather than the local value, because a callback may have flipped the
        // state since the loop began.
        children_[i]->RefreshActive(activeInHierarchy_);
        if (!self) return;
    }
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Grows from the leaf up: "Wheel", then "Car/Wheel", and the last line adds the leading slash.
    for (const GameObject* o = parent(); o; o = o->parent()) path = o->name_ + "/" + path;
    return "/" + path;
}

namespace {
GameObject* FindPathFrom(GameObject* root, std::string_view path) {
    // path is "root/child/…": the first segment must be the root's name.
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    if (root->name() != head) return nullptr;
    if (slash == std::string_view::npos) return root;
    // For "Car/Body/Wheel" the root must be "Car", and its transform looks up "Body/Wheel".
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

GameObject* FindActiveByName(GameObject* o, std::string_view name) {
    // An inactive object has no active descendants, so its subtree can be skipped.
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (auto& child : o->children())
        if (GameObject* found = FindActiveByName(child.get(), name)) return found;
    return nullptr;
}

GameObject* FindActiveByTag(GameObject* o, std::string_view tag) {
    if (!o->activeInHierarchy()) return nullptr;
    if (o->CompareTag(tag)) return o;
    for (auto& child : o->children())
        if (GameObject* found = FindActiveByTag(child.get(), tag)) return found;
    return nullptr;
}

template <class F>
GameObject* SearchScenes(F&& search) {
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()}) {
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            if (GameObject* found = search(root)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Only a slash left after the leading one is removed makes this a path; "/Car" is looked up as
    // a plain name at any depth.
    if (path.find('/') != std::string_view::npos) {
        return SearchScenes([&](GameObject* root) {
            GameObject* o = FindPathFrom(root, path);
            return o && o->activeInHierarchy() ? o : nullptr;
        });
    }
    return SearchScenes([&](GameObject* root) { return FindActiveByName(root, path); });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return SearchScenes([&](GameObject* root) { return FindActiveByTag(root, tag); });
}

void GameObject::Destroy(GameObject* object) {
    // The flag lets an object into the queue once, however often Destroy is called before the
    // frame ends.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    Engine::Get().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    Engine::Get().QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    Engine::Get().DestroyNow(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Scene* from = root->scene_;
    Scene* to = SceneManager::PersistentScene();
    // Stopping when the root is already persistent also keeps the two root lists distinct, so the
    // push_back below cannot invalidate the iterator into the old one.
    if (!from || from == to) return;
    auto& list = from->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == root; });
    if (it == list.end()) return;
    to->roots_.push_back(std::move(*it));
    list.erase(it);
    // Descendants need no update, because scene() climbs to the root and reads it there.
    root->scene_ = to;
}
