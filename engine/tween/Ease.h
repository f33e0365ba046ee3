#pragma once
// The standard ease set that every tween maps its normalised time through. Formulas are the classic
// Penner curves; Back takes an overshoot (1.70158 by default, about a 10% overshoot).

namespace zeph::engine {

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

// What a tween uses when no ease is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// `t` is clamped to 0..1. Every ease gives 0 at 0 and 1 at 1; Back and Elastic leave 0..1 in between.
[[nodiscard]] float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace zeph::engine
