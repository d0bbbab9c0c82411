/*
 * Blends a value from its start to its end and hands the result to the setter, with the arithmetic
 * for each type kept in a TweenValue specialisation. Startup has to run before Apply: it reads the
 * getter once and fixes the start, the end and the change between them. Apply then works from
 * those stored values and does not read the getter again.
 */
#pragma once
// A tween of one value of type T read and written through a getter and a setter
// (a position, a scale, a colour, a rotation, a plain number).
#include <cmath>
#include <functional>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

// How each value type blends, offsets and measures.
template <class T>
struct TweenValue;

// The primary template has no body, so a Tweener of a type without a specialisation does not
// compile.
template <>
struct TweenValue<float> {
    // The fraction is not clamped: an ease that returns 1.1 takes a blend from 0 to 10 up to 11.
    static float Blend(float a, float b, float t) { return a + (b - a) * t; }
    static float Offset(float start, float by) { return start + by; }
    static float Change(float a, float b) { return b - a; }
    static float Magnitude(float a, float b) { return std::fabs(b - a); }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Blend(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Vector3 Offset(Vector3 start, Vector3 by) { return start + by; }
    static Vector3 Change(Vector3 a, Vector3 b) { return b - a; }
    static float Magnitude(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

template <>
struct TweenValue<Color> {
    static Color Blend(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Offset(Color start, Color by) { return start + by; }
    static Color Change(Color a, Color b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
    static float Magnitude(Color a, Color b) { return std::fabs(b.a - a.a) + std::fabs(b.r - a.r); }
};

// Rotations take the shortest way; an overshooting ease overshoots the arc.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Blend(Quaternion a, Quaternion b, float t) {
        return Quaternion(glm::slerp(a.glm(), b.glm(), t)).normalized();
    }
    static Quaternion Offset(Quaternion start, Quaternion by) { return start * by; }
    // The inverse goes on the left to match Offset, which multiplies on the right: a * (inverse(a)
    // * b) gives b. Changing the order in one of the two alone would break the end value.
    static Quaternion Change(Quaternion a, Quaternion b) { return Quaternion::Inverse(a) * b; }
    static float Magnitude(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
};

template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // The end is kept as given, because SetRelative may still be called after construction;
    // Startup decides whether it is absolute or an offset.
    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& startValue() const { return start_; }
    // A default T until Startup has run, not the end passed to the constructor.
    const T& endValue() const { return to_; }

protected:
    void Startup() override {
        start_ = getter_();
        to_ = relative() ? TweenValue<T>::Offset(start_, end_) : end_;
        change_ = TweenValue<T>::Change(start_, to_);
        from_ = start_;
        loop_ = 0;
    }
    void Apply(float eased, int loop) override {
        // The accessors may hold a raw pointer to the target, so the setter must not run once it
        // is gone.
        if (TargetGone()) return;
        // Incremental loops carry on from the previous loop's end.
        const int increments = loopType() == LoopType::Incremental ? loop : 0;
        // loop_ remembers how many changes from_ already contains, so each is added once. For 0 to
        // 10, loop 2 moves from_ to 10 and then 20, and the blend runs from 20 to 30.
        while (loop_ < increments) {
            from_ = TweenValue<T>::Offset(from_, change_);
            ++loop_;
        }
        setter_(TweenValue<T>::Blend(from_, TweenValue<T>::Offset(from_, change_), eased));
    }
    // Meaningful only after Startup, which fills both values.
    float ChangeMagnitude() const override { return TweenValue<T>::Magnitude(start_, to_); }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T to_{};
    T change_{};
    T from_{};
    int loop_ = 0;
};
