#pragma once
// Scenes: named builders registered at start-up ("UIScene", "GameScene"), loaded
// one at a time over frames, plus the persistent scene that holds objects marked
// DontDestroyOnLoad. Loading a scene destroys every object of the previous one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of a background scene load: 0 to 0.9 while preparing, 1 once the new
// scene is built and running.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool prepared_ = false;  // every preload step has run; the switch is next
    size_t nextStep_ = 0;
};

struct SceneDefinition {
    // Work done before the switch, one step per frame (loading tables, building
    // meshes); it must not create scene objects.
    std::vector<std::function<void()>> preload;
    // Creates the scene's objects; runs once the previous scene is gone.
    std::function<void()> build;
};

class SceneManager {
public:
    static void Register(std::string name, SceneDefinition definition);
    static bool IsRegistered(std::string_view name);
    // Switches at the start of the next frame.
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    static bool IsLoading();
    // Called during each switch once the old scene's objects are gone and before
    // the new scene is built, with the old scene's name: the moment to let go of
    // what only the old scene used.
    static void AddSceneUnloadedListener(std::function<void(const std::string&)> listener);
    // Called during each switch with the new scene's name, after the unloaded
    // listeners and before the new scene builds: the moment to prepare what
    // its objects will look up as they are made.
    static void AddSceneBuildListener(std::function<void(const std::string&)> listener);
    // Called after each switch with the new scene's name.
    static void AddSceneLoadedListener(std::function<void(const std::string&)> listener);

private:
    friend class Engine;
    static void Advance();  // the loop's per-frame step of a pending load
    static void Reset();
};
