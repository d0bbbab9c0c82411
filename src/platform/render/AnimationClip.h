#pragma once
// A procedural transform animation: keyframed local position, Euler rotation or
// scale of named child paths ("" is the animated object itself). Keys blend
// linearly; Euler keys blend per axis, so 0 -> 360 is one full turn.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class GameObject;
class Transform;

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };
enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct Keyframe3 {
    float time = 0;  // seconds
    Vector3 value;
};

struct TransformCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe3> keys;  // ascending time
    Vector3 Evaluate(float time) const;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string clipName = "Clip", WrapMode wrap = WrapMode::Once)
        : name(std::move(clipName)), wrapMode(wrap) {}

    std::string name;
    WrapMode wrapMode;
    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    // Adds a curve; keys are sorted by time. Returns *this for chaining.
    AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe3> keys);
    const std::vector<TransformCurve>& curves() const { return curves_; }
    // The last key's time (0 for an empty clip).
    float length() const { return length_; }

    // Clip time after the wrap mode: looping clips repeat, others hold the end.
    float WrapTime(float time) const;
    // Poses the paths under `root` at `time` (already wrapped). Missing paths are skipped.
    void Sample(Transform& root, float time) const;

private:
    std::vector<TransformCurve> curves_;
    float length_ = 0;
};
