#pragma once
// A plain, lazily created process-wide singleton (not attached to a scene).
// Derive as `class PlayerData : public SingletonBase<PlayerData>`; T's default
// constructor may be private if T befriends SingletonBase<T>.
#include <memory>

template <class T>
class SingletonBase {
public:
    // Created on first use; lives for the rest of the process.
    static T& Instance() {
        // Not make_unique: it could not reach a constructor only this class may call.
        if (!instance_) instance_ = std::unique_ptr<T>(new T());
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }
    // The game never resets a singleton; tests start from a fresh one with this.
    static void DestroyInstanceForTests() { instance_.reset(); }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;

private:
    static inline std::unique_ptr<T> instance_;
};
