/*
 * Moves a transform along a random path of offsets around its starting position. Startup records
 * that position and prepares the whole path once; Apply then only interpolates between
 * neighbouring points, so the same progress gives the same place. The path begins and ends at zero
 * offset, which lets loops join without a jump.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace {
// Advanced by each constructor, so successive tweens start from different generator states.
uint64_t g_shakeSeed = 0x9E3779B97F4A7C15ull;
}

ShakeTween::ShakeTween(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut)
    : Tween(duration),
      transform_(transform),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      // A generator of its own, so shaking never shifts the game's random sequence.
      state_(g_shakeSeed += 0x9E3779B97F4A7C15ull) {
    // Linear easing gives every move the same share of the duration.
    SetEase(Ease::Linear);
    if (transform) SetTarget(transform->gameObject());
}

float ShakeTween::NextRandom() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The shift keeps 24 bits, which a float holds exactly, so the quotient stays below 1.
    return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
}

void ShakeTween::Startup() {
    origin_ = transform_->localPosition();
    // A vibrato of 10 over 0.5 seconds gives 5 moves. The minimum of 2 keeps the fade's divisor
    // above zero.
    const int moves = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration())));
    points_.assign(1, Vector3::zero());
    float yaw = NextRandom() * 360.0f;
    float pitch = NextRandom() * 360.0f;
    for (int i = 1; i < moves; ++i) {
        // Turn back roughly the way we came, within the randomness allowed.
        yaw += 180.0f + (NextRandom() * 2 - 1) * randomness_;
        pitch += 180.0f + (NextRandom() * 2 - 1) * randomness_;
        // With 5 moves the four offsets are scaled by 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut_ ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(moves - 1) : 1.0f;
        const float y = yaw * Mathf::Deg2Rad;
        const float p = pitch * Mathf::Deg2Rad;
        const Vector3 dir{std::cos(y) * std::cos(p), std::sin(p), std::sin(y) * std::cos(p)};
        points_.push_back(Vector3::Scale(dir, strength_) * fade);
    }
    points_.push_back(Vector3::zero());
}

void ShakeTween::Apply(float eased, int /*loop*/) {
    if (TargetGone() || points_.size() < 2) return;
    if (eased >= 1) {
        transform_->SetLocalPosition(origin_);
        return;
    }
    const float segments = static_cast<float>(points_.size() - 1);
    const float x = Mathf::Clamp01(eased) * segments;
    // With 6 points, eased 0.5 gives x = 2.5: segment 2, halfway along. The limit keeps i + 1
    // inside the array if x rounds up to the last point.
    const size_t i = std::min(static_cast<size_t>(x), points_.size() - 2);
    const float t = x - static_cast<float>(i);
    transform_->SetLocalPosition(origin_ + Vector3::LerpUnclamped(points_[i], points_[i + 1], t));
}
