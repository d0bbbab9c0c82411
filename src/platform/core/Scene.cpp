/*
 * Keeps the registered scene definitions, the active and persistent scenes and at most one pending
 * load in a single shared state. LoadScene and LoadSceneAsync only record a request; Advance later
 * runs the preload steps and makes the switch. A switch destroys the old scene, tells the unload
 * listeners, creates the new scene, tells the build listeners, runs the build function and then
 * tells the loaded listeners.
 */
#include "platform/core/Scene.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

// The result is a copy of plain pointers, so a caller can loop over it while roots are added or
// removed; the scene keeps ownership.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

namespace {
struct SceneState {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, SceneDefinition, std::less<>> definitions;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::shared_ptr<AsyncOperation> pending;
    bool pendingIsSync = false;
    std::vector<std::function<void(const std::string&)>> listeners;
    std::vector<std::function<void(const std::string&)>> unloadListeners;
    std::vector<std::function<void(const std::string&)>> buildListeners;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void DestroyRoots(Scene& scene) {
    // Newest roots first would also do; creation order keeps logs readable.
    for (GameObject* root : scene.GetRootGameObjects()) GameObject::DestroyImmediate(root);
}
}  // namespace

void SceneManager::Register(std::string name, SceneDefinition definition) {
    State().definitions[std::move(name)] = std::move(definition);
}

bool SceneManager::IsRegistered(std::string_view name) { return State().definitions.count(name) != 0; }

Scene* SceneManager::GetActiveScene() {
    auto& s = State();
    // Created on demand, so objects can be made before any scene has been loaded.
    if (!s.active) s.active = std::make_unique<Scene>("Untitled");
    return s.active.get();
}

Scene* SceneManager::PersistentScene() {
    auto& s = State();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return s.persistent.get();
}

bool SceneManager::IsLoading() { return State().pending != nullptr; }

void SceneManager::AddSceneUnloadedListener(std::function<void(const std::string&)> listener) {
    State().unloadListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneBuildListener(std::function<void(const std::string&)> listener) {
    State().buildListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    State().listeners.push_back(std::move(listener));
}

namespace {
std::shared_ptr<AsyncOperation> Request(std::string_view name, bool sync) {
    auto& s = State();
    // An unknown name leaves a load that is already pending untouched.
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("SceneManager", "no scene named '" + std::string(name) + "' is registered");
        return nullptr;
    }
    if (s.pending) Log::Warning("SceneManager", "scene load of '" + s.pending->sceneName() + "' replaced by '" +
                                                    std::string(name) + "'");
    // A new request takes the place of the old one, and Advance then follows only the newer
    // operation.
    s.pending = std::make_shared<AsyncOperation>();
    s.pendingIsSync = sync;
    return s.pending;
}
}  // namespace

void SceneManager::LoadScene(std::string_view name) {
    if (auto op = Request(name, true)) op->sceneName_ = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = Request(name, false);
    if (op) op->sceneName_ = std::string(name);
    return op;
}

void SceneManager::Advance() {
    auto& s = State();
    if (!s.pending) return;
    // Holds the operation past the reset of pending below, even if the requester kept no
    // reference.
    std::shared_ptr<AsyncOperation> op = s.pending;
    // The lookup needs no end check: Request accepts only registered names and definitions are not
    // erased, not even by Reset.
    const SceneDefinition& def = s.definitions.find(op->sceneName_)->second;
    const size_t steps = def.preload.size();
    if (s.pendingIsSync) {
        // A synchronous load runs its remaining steps in this one call. A step that throws is
        // reported and still counts as done.
        for (; op->nextStep_ < steps; ++op->nextStep_)
            Engine::Guard(nullptr, "scene preload", def.preload[op->nextStep_]);
    } else if (!op->prepared_) {
        // One preparation step per frame; even an empty preload takes a frame.
        if (op->nextStep_ < steps) Engine::Guard(nullptr, "scene preload", def.preload[op->nextStep_++]);
        op->prepared_ = op->nextStep_ >= steps;
        // With two steps, progress reads 0.45 after the first call and 0.9 after the second; the
        // third call switches. With no steps the first call goes straight to 0.9, which also
        // avoids dividing by zero.
        op->progress_ = op->prepared_ ? 0.9f : 0.9f * static_cast<float>(op->nextStep_) / static_cast<float>(steps);
        return;
    }
    // Cleared before the switch, so a load requested by the build function or a listener stays
    // pending for a later Advance.
    s.pending.reset();
    // Switch: the old scene goes first so that its Instances are gone before the
    // new scene's objects register theirs.
    if (s.active) {
        // Copied because the scene that owns the name is gone when the unload listeners run.
        const std::string old = s.active->name();
        DestroyRoots(*s.active);
        // Finishes destroys queued earlier, which may include persistent objects, before anything
        // of the new scene exists.
        Engine::Get().ProcessDestroyQueue();
        s.active.reset();
        for (size_t i = 0; i < s.unloadListeners.size(); ++i) s.unloadListeners[i](old);
    } else {
        Engine::Get().ProcessDestroyQueue();
    }
    // Must be in place before the build function runs, since objects created without a parent go
    // into the active scene.
    s.active = std::make_unique<Scene>(op->sceneName_);
    for (size_t i = 0; i < s.buildListeners.size(); ++i) s.buildListeners[i](op->sceneName_);
    // If the build throws, the error is reported and the load still completes with whatever was
    // built.
    Engine::Guard(nullptr, ("build of scene " + op->sceneName_).c_str(), def.build);
    op->progress_ = 1.0f;
    op->done_ = true;
    for (size_t i = 0; i < s.listeners.size(); ++i) s.listeners[i](op->sceneName_);
}

// Destroys both scenes' objects while both Scene instances still exist, and without calling the
// unload listeners. Definitions stay registered, but listeners are dropped and must be added
// again.
void SceneManager::Reset() {
    auto& s = State();
    s.pending.reset();
    if (s.active) DestroyRoots(*s.active);
    if (s.persistent) DestroyRoots(*s.persistent);
    s.active.reset();
    s.persistent.reset();
    s.listeners.clear();
    s.unloadListeners.clear();
    s.buildListeners.clear();
}
