#pragma once
// A scene-component singleton. `Instance()` returns the stored component while it
// lives; otherwise the first live T in the loaded scenes, or, when there is none,
// a new object named "(Singleton)" + the type name carrying a new T. A destroyed
// instance is replaced on the next call. `Init()` runs once per component, in Awake,
// so a found or created instance is set up before anyone uses it.
#include <string>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

template <class T>
class MonoSingletonBase : public Component {
public:
    static T* Instance() {
        if (T* alive = instance_.get()) return alive;
        if (T* found = FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        GameObject* holder = GameObject::Create("(Singleton)" + TypeNameOf());
        T* created = holder->AddComponent<T>();
        instance_ = created;
        return created;
    }
    static bool HasInstance() { return instance_.get() != nullptr; }

    void Awake() override {
        if (!instance_.get()) instance_ = static_cast<T*>(this);
        if (!initialised_) {
            initialised_ = true;
            Init();
        }
    }

    // Each derived singleton's own set-up.
    virtual void Init() {}

private:
    static std::string TypeNameOf();

    static inline Ref<T> instance_;
    bool initialised_ = false;
};

namespace foundation_detail {
std::string Demangle(const char* mangled);
}

template <class T>
std::string MonoSingletonBase<T>::TypeNameOf() {
    return foundation_detail::Demangle(typeid(T).name());
}
