/*
 * Builds each tween from a pair of accessors, gives it a target and hands it to TweenSystem, which
 * runs it. The transform lambdas capture a raw Transform pointer, so the target taken from
 * ObjectOf is what stops them when the object goes away. TweenSystem holds its own shared_ptr, so
 * dropping the returned one does not stop the tween.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/GameObject.h"

namespace {
// With a null target the tween is tied to no object, and whatever its accessors capture must then
// outlive it.
std::shared_ptr<Tween> Start(std::shared_ptr<Tween> tween, Object* target) {
    if (target) tween->SetTarget(target);
    TweenSystem::Get().Add(tween);
    return tween;
}

GameObject* ObjectOf(const Transform* t) {
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// The start position is read when the tween first plays, not in this call, so a delayed move
// begins from wherever the transform is by then.
std::shared_ptr<Tween> Tweens::Move(Transform* t, Vector3 to, float duration) {
    return Start(
        std::make_shared<Tweener<Vector3>>([t] { return t->position(); },
                                           [t](const Vector3& v) { t->SetPosition(v); }, to, duration),
        ObjectOf(t));
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return Start(
        std::make_shared<Tweener<Vector3>>([t] { return t->localPosition(); },
                                           [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration),
        ObjectOf(t));
}

std::shared_ptr<Tween> Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return Start(
        std::make_shared<Tweener<Vector3>>([t] { return t->localScale(); },
                                           [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration),
        ObjectOf(t));
}

// In the default mode the angles become a single rotation: from 0, a target of 270 turns back by
// 90 and one of 720 does not turn at all. FastBeyond360 blends the three angles as plain numbers,
// so 270 goes forward through 180.
std::shared_ptr<Tween> Tweens::Rotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return Start(std::make_shared<Tweener<Vector3>>([t] { return t->eulerAngles(); },
                                                        [t](const Vector3& e) { t->SetEulerAngles(e); },
                                                        eulerTo, duration),
                     ObjectOf(t));
    return Start(std::make_shared<Tweener<Quaternion>>([t] { return t->rotation(); },
                                                       [t](const Quaternion& q) { t->SetRotation(q); },
                                                       Quaternion::Euler(eulerTo), duration),
                 ObjectOf(t));
}

// Follows the same two paths as Rotate, on the local rotation. With SetRelative the quaternion
// path multiplies rotations, while the Euler path adds angles.
std::shared_ptr<Tween> Tweens::LocalRotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360)
        return Start(std::make_shared<Tweener<Vector3>>([t] { return t->localEulerAngles(); },
                                                        [t](const Vector3& e) { t->SetLocalEulerAngles(e); },
                                                        eulerTo, duration),
                     ObjectOf(t));
    return Start(std::make_shared<Tweener<Quaternion>>([t] { return t->localRotation(); },
                                                       [t](const Quaternion& q) { t->SetLocalRotation(q); },
                                                       Quaternion::Euler(eulerTo), duration),
                 ObjectOf(t));
}

std::shared_ptr<Tween> Tweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                             float randomness, bool fadeOut) {
    return Start(std::make_shared<ShakeTween>(t, duration, strength, vibrato, randomness, fadeOut),
                 ObjectOf(t));
}

// Both accessors must be set, since calling an empty std::function throws. Pass a target when they
// capture something owned by an object, so that the tween ends with it.
std::shared_ptr<Tween> Tweens::ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color to,
                                       float duration, Object* target) {
    return Start(std::make_shared<Tweener<Color>>(
                     std::move(get), [set](const Color& c) { set(c); }, to, duration),
                 target);
}

std::shared_ptr<Tween> Tweens::FadeTo(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                                      float duration, Object* target) {
    // Only alpha moves; the colour channels stay whatever they are at each step.
    auto tween = std::make_shared<Tweener<float>>([get] { return get().a; },
                                                  [get, set](const float& a) {
                                                      // The colour is read again at each step, so a change
                                                      // that other code makes to red, green or blue during
                                                      // the fade survives. This is why both lambdas hold a
                                                      // copy of get.
                                                      Color c = get();
                                                      c.a = a;
                                                      set(c);
                                                  },
                                                  alpha, duration);
    return Start(tween, target);
}

// The getter returns the captured number, so the start is fixed at this call, unlike in the
// transform tweens. With a linear ease, 0 to 100 over 2 seconds hands out 50 after 1 second.
std::shared_ptr<Tween> Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue,
                                     Object* target) {
    return Start(std::make_shared<Tweener<float>>([from] { return from; },
                                                  [onValue](const float& v) {
                                                      // An empty callback is allowed; the tween then works
                                                      // as a plain timer for its OnComplete.
                                                      if (onValue) onValue(v);
                                                  },
                                                  to, duration),
                 target);
}

// The sequence is registered while still empty. TweenSystem advances the sequence itself and skips
// the tweens nested in it.
std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    TweenSystem::Get().Add(sequence);
    return sequence;
}

// Transform tweens are filed under their GameObject, so the transform is translated before
// matching. This also reaches tweens that other code tied to the same object; a null transform
// kills none and returns 0.
int Tweens::KillTarget(const Transform* transform, bool complete) {
    return TweenSystem::Get().KillTarget(ObjectOf(transform), complete);
}
