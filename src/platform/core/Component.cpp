/*
 * Carries out a component's enable changes, coroutines and delayed calls, handing the scheduling
 * to the Engine with this component as the owner. enabled_ holds what was asked for, while
 * enabledCalled_ records whether OnEnable still awaits its OnDisable; SetEnabled compares both to
 * keep the two hooks paired. A component may have no GameObject yet, so the methods that read it
 * check for null.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, so the reference returned for a component without an object stays valid.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, only the wish is stored and no hook runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        // Set before the hook runs, so a SetEnabled(false) from inside OnEnable finds it true and
        // still reaches OnDisable.
        SetEnabledCalled(true);
        Engine::Guard(this, "OnEnable", [this] { OnEnable(); });
        Engine::Get().QueueStart(this);
    } else if (!enabled && enabledCalled_) {
        SetEnabledCalled(false);
        Engine::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

// Changes to the flag go through here so that the Engine's hook lists are synced with it.
void Component::SetEnabledCalled(bool called) {
    enabledCalled_ = called;
    Engine::Get().SyncHooks(this);
}

std::string Component::TypeName() const {
    int status = 0;
    // typeid on a polymorphic object gives the derived type, but inside a constructor or
    // destructor only the class being built or torn down.
    const char* mangled = typeid(*this).name();
    // __cxa_demangle allocates with malloc, hence std::free. If it fails, the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

CoroutineHandle Component::StartCoroutine(Coroutine routine) { return StartCoroutine("", std::move(routine)); }

CoroutineHandle Component::StartCoroutine(std::string_view name, Coroutine routine) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Engine", "timed step '" + std::string(name) + "' couldn't be started because the object '" +
                                   (gameObject_ ? gameObject_->Path() : std::string("?")) + "' is inactive");
        return {};
    }
    // Released only after the checks, so a refused routine still belongs to the parameter.
    Coroutine::Handle h = routine.Release();
    return CoroutineHandle(Engine::Get().StartRoutine(this, std::string(name), h));
}

void Component::StopCoroutine(std::string_view name) {
    std::string key(name);
    Engine::Get().StopRoutines(this, &key);
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
    // A handle to another component's routine is ignored.
    if (CoroutineRecord* r = handle.record(); r && r->owner == this) Engine::Get().StopRoutine(r);
}

void Component::StopAllCoroutines() { Engine::Get().StopRoutines(this, nullptr); }

int Component::RunningCoroutineCount() const { return coroutineCount_; }

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
    // The period of -1 marks a single call; InvokeRepeating passes its real period to the same
    // AddInvoke. Unlike StartCoroutine, neither checks that the object is active.
    Engine::Get().AddInvoke(this, std::string(name), delaySeconds, -1.0f, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delaySeconds, float periodSeconds,
                                std::function<void()> call) {
    Engine::Get().AddInvoke(this, std::string(name), delaySeconds, periodSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    std::string key(name);
    Engine::Get().CancelInvokes(this, &key);
}

// A null key stands for no name filter, as in StopAllCoroutines and the IsInvoking without a name.
void Component::CancelInvoke() { Engine::Get().CancelInvokes(this, nullptr); }

bool Component::IsInvoking(std::string_view name) const {
    std::string key(name);
    return Engine::Get().HasInvoke(this, &key);
}

bool Component::IsInvoking() const { return Engine::Get().HasInvoke(this, nullptr); }
