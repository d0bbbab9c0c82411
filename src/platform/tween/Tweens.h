#pragma once
// The tween factory and the global controls. Every factory call starts a tween
// at once (it first plays at the next tween run, after its delay) and returns it
// for chaining: Tweens::LocalMove(t, to, 0.3f)->SetEase(Ease::OutBack)->SetId("Show" + name).
// Transform tweens take the transform's object as their target.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweener.h"

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // Euler angles blended as numbers: 0 to 720 turns twice
};

class Tweens {
public:
    static std::shared_ptr<Tween> Move(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform* transform, float to, float duration) {
        return Scale(transform, Vector3{to, to, to}, duration);
    }
    static std::shared_ptr<Tween> Rotate(Transform* transform, Vector3 eulerTo, float duration,
                                         RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tween> LocalRotate(Transform* transform, Vector3 eulerTo, float duration,
                                              RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tween> ShakePosition(Transform* transform, float duration, Vector3 strength,
                                                int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // A colour (or only its alpha) read and written through accessors, e.g. a sprite's.
    static std::shared_ptr<Tween> ColorTo(std::function<Color()> get, std::function<void(Color)> set,
                                          Color to, float duration, Object* target = nullptr);
    static std::shared_ptr<Tween> FadeTo(std::function<Color()> get, std::function<void(Color)> set,
                                         float alpha, float duration, Object* target = nullptr);
    // A number from `from` to `to`, handed to `onValue` at every step.
    static std::shared_ptr<Tween> Value(float from, float to, float duration,
                                        std::function<void(float)> onValue, Object* target = nullptr);
    template <class T>
    static std::shared_ptr<Tween> To(std::function<T()> get, std::function<void(const T&)> set, T to,
                                     float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(get), std::move(set), to, duration);
        TweenSystem::Get().Add(tween);
        return tween;
    }
    static std::shared_ptr<Sequence> NewSequence();

    static int Kill(std::string_view id, bool complete = false) {
        return TweenSystem::Get().Kill(id, complete);
    }
    static int KillTarget(const Object* target, bool complete = false) {
        return TweenSystem::Get().KillTarget(target, complete);
    }
    static int KillTarget(const Transform* transform, bool complete = false);
    static int KillAll(bool complete = false) { return TweenSystem::Get().KillAll(complete); }
    static int PauseAll() { return TweenSystem::Get().PauseAll(); }
    static int PlayAll() { return TweenSystem::Get().PlayAll(); }
    static bool IsTweening(std::string_view id) { return TweenSystem::Get().IsTweening(id); }
};
