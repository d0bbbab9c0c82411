#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle, as the loop calls it:
//   Awake        once, when the object is first active in the hierarchy (at once
//                for a component added to an active object). All Awakes of a scene
//                build run before any Start of it.
//   OnEnable     on every activation (object or component), pool spawns included.
//   Start        once, before the component's first FixedUpdate/Update; components
//                created mid-frame are started at the next start point.
//   FixedUpdate  once per physics step (0 or more per frame).
//   OnTrigger*   after the physics of each step.
//   Update       once per frame, then the timed steps and invokes resume.
//   LateUpdate   once per frame after all Updates.
//   OnGUI        last in the frame, for immediate-mode overlays.
//   OnDisable    on deactivation, despawn, destroy and scene unload.
//   OnDestroy    when the component or its object is really destroyed (end of frame).
// Within one callback kind, components run in ascending executionOrder, then in
// creation order. An exception escaping a callback is logged with the object and
// the hook and ends only that callback.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lower runs first within each callback kind; set before the component is added
    // (in the constructor) to take effect.
    int executionOrder = 0;

    template <class T>
    T* GetComponent() const;

    // Timed steps.
    CoroutineHandle StartCoroutine(Coroutine routine);
    CoroutineHandle StartCoroutine(std::string_view name, Coroutine routine);
    // Stops the steps started under `name` (only those started by name).
    void StopCoroutine(std::string_view name);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();
    int RunningCoroutineCount() const;

    // Delayed and repeating calls; they keep running while the object is inactive
    // and end when the component is destroyed.
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // A readable type name for logs and "(Singleton)" objects.
    virtual std::string TypeName() const;

    // The per-frame hooks the loop walks; a component type that keeps the base's
    // empty one is never visited for it.
    enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8, kEveryHook = 15 };
    // The hooks type T declares itself or through a base between it and
    // Component (a hook it cannot name from here counts as declared).
    template <class T>
    static constexpr uint8_t HooksOf();

private:
    friend class GameObject;
    friend class Engine;
    void SetEnabledCalled(bool called);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    bool scheduled_ = false;
    bool merged_ = false;           // in the loop's schedule (no longer waiting to be merged)
    uint8_t hooks_ = kEveryHook;    // HooksOf<its type>, set when added to an object
    uint8_t hookLists_ = 0;         // the hook lists it is in now
    uint64_t sequence_ = 0;
    int coroutineCount_ = 0;
    int invokeCount_ = 0;
};

namespace component_detail {
// &T::Hook names Component's own member (type void (Component::*)()) unless some
// class from T up declares the hook.
template <class T>
concept KeepsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept KeepsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept KeepsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept KeepsOnGUI = std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
}  // namespace component_detail

template <class T>
constexpr uint8_t Component::HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!component_detail::KeepsFixedUpdate<T>) hooks |= kFixedUpdate;
    if constexpr (!component_detail::KeepsUpdate<T>) hooks |= kUpdate;
    if constexpr (!component_detail::KeepsLateUpdate<T>) hooks |= kLateUpdate;
    if constexpr (!component_detail::KeepsOnGUI<T>) hooks |= kOnGUI;
    return hooks;
}
