#pragma once
// Shakes a transform's local position around where it stood: `vibrato` moves per
// second, each turning away from the last by up to `randomness` degrees, fading
// to nothing when `fadeOut`, and ending exactly at the start.
#include <vector>

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

class ShakeTween final : public Tween {
public:
    ShakeTween(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
               bool fadeOut);

protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

private:
    float NextRandom();  // [0, 1), from the tween's own generator

    Transform* transform_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector3 origin_;
    std::vector<Vector3> points_;  // offsets from origin; the first and last are zero
    uint64_t state_;
};
