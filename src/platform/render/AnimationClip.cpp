/*
 * Turns keyframes into transform poses. AddCurve sorts the keys and stretches the clip length,
 * WrapTime maps a running time into that length, and Sample evaluates each curve and writes the
 * result to the child it names. Callers wrap the time before sampling.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

Vector3 TransformCurve::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // With keys at 1 s and 3 s, t = 1.5 gives (1.5 - 1) / 2 = 0.25 of the way.
            return Vector3::Lerp(keys[i - 1].value, keys[i].value,
                                 span > 0 ? (t - keys[i - 1].time) / span : 1);
        }
    return keys.back().value;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe3> keys) {
    // A stable sort keeps keys with equal times in the order given, which makes a jump: the first
    // value holds at that time, and the next blend starts from the last.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe3& a, const Keyframe3& b) { return a.time < b.time; });
    if (!keys.empty()) length_ = std::max(length_, keys.back().time);
    curves_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

float AnimationClip::WrapTime(float time) const {
    if (length_ <= 0) return 0;
    switch (wrapMode) {
        case WrapMode::Loop:
            return std::fmod(std::max(time, 0.0f), length_);
        case WrapMode::PingPong: {
            // One period is there and back. With length 2, time 7 leaves 3 after fmod and is
            // mirrored to 4 - 3 = 1.
            float t = std::fmod(std::max(time, 0.0f), 2 * length_);
            return t <= length_ ? t : 2 * length_ - t;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return std::clamp(time, 0.0f, length_);
    }
    return time;
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const TransformCurve& c : curves_) {
        Transform* t = c.path.empty() ? &root : root.Find(c.path);
        if (!t) continue;
        Vector3 v = c.Evaluate(time);
        switch (c.property) {
            case AnimatedProperty::LocalPosition:
                t->SetLocalPosition(v);
                break;
            case AnimatedProperty::LocalEulerAngles:
                t->SetLocalEulerAngles(v);
                break;
            case AnimatedProperty::LocalScale:
                t->SetLocalScale(v);
                break;
        }
    }
}
