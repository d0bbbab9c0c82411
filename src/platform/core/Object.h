#pragma once
// Identity and lifetime shared by scene objects and components. A Ref<T> is a
// weak handle: it reads as null once the object is destroyed (or its scene is
// unloaded), which is how "is it still alive" checks are written.
#include <cstdint>
#include <memory>
#include <string>

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool IsAlive() const { return token_->alive; }

protected:
    void MarkDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
    uint64_t instanceId_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : token_(object ? object->lifeToken() : nullptr), ptr_(object) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};
