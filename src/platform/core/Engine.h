#pragma once
// The main loop and the registry behind objects, components, timed steps and
// invokes. One instance per process; tests reset it between cases.
//
// Frame order (Engine::Frame):
//   1. systems' FrameBegin (input), a pending scene switch, Starts
//   2. fixed steps by accumulator, each: Starts, FixedUpdate, systems' FixedStep
//      (physics and trigger callbacks), WaitForFixedUpdate steps
//   3. Starts, Update, systems' Update (tweens), invokes, timed steps
//   4. LateUpdate, systems' LateUpdate
//   5. systems' Render (cameras, post effects, UI), WaitForEndOfFrame steps, OnGUI,
//      systems' Present
//   6. deferred destroys
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

class Component;
class GameObject;
struct CoroutineRecord;

// A facility the loop drives (input, physics, tweens, rendering, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FrameBegin() {}
    virtual void FixedStep(float /*stepSeconds*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Render() {}
    virtual void Present() {}
    // The world is being cleared (tests, shutdown): drop every reference into it.
    virtual void OnEngineReset() {}
};

class Engine {
public:
    static Engine& Get();

    // Runs one frame of `frameSeconds` of real time (clamped to the maximum).
    void Frame(float frameSeconds);
    // Destroys every object of every scene (persistent ones too) and resets time.
    void Reset();

    // The app went to the background (true) or came back; and focus changes.
    // Delivered to every active, enabled component.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    // Systems run in ascending priority within each phase.
    void AddSystem(EngineSystem* system, int priority = 0);
    void RemoveSystem(EngineSystem* system);

    // Real time source for realtimeSinceStartup (the windowed app sets a wall clock);
    // without one, real time is the sum of the frame times given to Frame().
    std::function<double()> realtimeClock;
    // Offered every exception the callback boundary caught: where (type, hook,
    // object) and the error's text. Returning true takes over the report (the
    // engine then logs nothing); unset or false: the engine logs it.
    std::function<bool(const std::string& where, const std::string& what)> exceptionObserver;

    // Internal: lifecycle plumbing used by GameObject, Component and SceneManager.
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueStart(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void DestroyNow(GameObject* object);
    void RunPendingStarts();
    void ProcessDestroyQueue();
    // Puts a component in or out of the lists of the hooks its type has, to match
    // whether the loop may call them now (merged into the schedule and enabled).
    void SyncHooks(Component* component);
    bool iterating() const { return iterating_ > 0; }

    CoroutineRecord* StartRoutine(Component* owner, std::string name, std::coroutine_handle<> root);
    void StopRoutines(Component* owner, const std::string* name);
    void StopRoutine(CoroutineRecord* record);
    int RunningRoutines(const Component* owner) const;

    void AddInvoke(Component* owner, std::string name, float delay, float period, std::function<void()> call);
    void CancelInvokes(Component* owner, const std::string* name);
    bool HasInvoke(const Component* owner, const std::string* name) const;

    const std::vector<Component*>& scheduled() const { return scheduled_; }
    const std::vector<Component*>& pending() const { return pendingAdd_; }
    size_t coroutineCount() const { return routines_.size() + newRoutines_.size(); }
    int64_t fixedPasses() const { return fixedPasses_; }
    int64_t endOfFramePasses() const { return endOfFramePasses_; }

    // Calls fn, logging any exception with the component and hook names.
    template <class F>
    static void Guard(Component* component, const char* hook, F&& fn);
    static void ReportException(Component* component, const char* hook, const char* what);

private:
    Engine();
    void MergePendingComponents();
    void RunFixedSteps();
    enum class Pass { Frame, Fixed, EndOfFrame };
    void ResumeRoutines(Pass pass);
    void Step(CoroutineRecord* record);
    void RunInvokes();
    void ReleaseFinishedRoutines();
    void CallAll(int list, void (Component::*hook)(), const char* hookName);
    void InsertHook(int list, Component* component);
    void RemoveHook(int list, Component* component);
    void SweepRemoved();

    struct SystemEntry {
        EngineSystem* system;
        int priority;
    };
    struct Invocation {
        Component* owner;
        std::string name;
        double nextAt;
        float period;  // < 0: once
        std::function<void()> call;
        bool cancelled = false;
    };

    std::vector<SystemEntry> systems_;
    std::vector<Component*> scheduled_;  // sorted by (executionOrder, sequence); null = removed
    // Per hook (FixedUpdate, Update, LateUpdate, OnGUI): the scheduled components
    // whose type has it and that are enabled on an active object, in schedule
    // order. A pass walks these instead of every component (most are pooled,
    // inactive or have no such hook); it still checks each one as it comes.
    struct HookEntry {
        int order;      // executionOrder
        uint64_t seq;   // sequence
        Component* c;   // null = removed (swept at the end of the frame)
    };
    static constexpr int kHookLists = 4;
    std::vector<HookEntry> hookLists_[kHookLists];
    int walkingList_ = -1;  // the list a pass walks now, and its position:
    size_t walkAt_ = 0;     // an entry put in at or before it is skipped this pass
    size_t removedEntries_ = 0;  // nulls in scheduled_ and the lists
    std::vector<Component*> pendingAdd_;
    std::vector<Component*> pendingStart_;
    // Weak: an object queued by one OnDestroy may be freed by its parent's
    // immediate destruction before the queue runs.
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::unique_ptr<CoroutineRecord>> routines_;
    std::vector<std::unique_ptr<CoroutineRecord>> newRoutines_;
    std::vector<Invocation> invokes_;
    std::vector<Invocation> newInvokes_;
    uint64_t nextSequence_ = 1;
    uint64_t nextRoutineId_ = 1;
    int iterating_ = 0;
    bool invokesRunning_ = false;
    int64_t fixedPasses_ = 0;
    int64_t endOfFramePasses_ = 0;
    float smoothingWindow_[8] = {};
    int smoothingCount_ = 0;
};

#include <exception>

template <class F>
void Engine::Guard(Component* component, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportException(component, hook, e.what());
    } catch (...) {
        ReportException(component, hook, "unknown exception");
    }
}
