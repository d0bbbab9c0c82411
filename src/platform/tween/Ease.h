#pragma once
// The standard easing equations over t in [0, 1]: every curve starts at 0 and
// ends at 1; Back overshoots by the common 1.70158, Elastic uses period 0.3.
#include <optional>
#include <string_view>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
// What a tween uses unless told otherwise.
inline constexpr Ease kDefault = Ease::OutQuad;
inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float t);
// "OutBack" -> Ease::OutBack, for layouts that name their curves.
std::optional<Ease> Parse(std::string_view name);
std::string_view Name(Ease ease);
}  // namespace Easing
