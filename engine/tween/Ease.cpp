/*
 * Turns a tween's progress into eased progress with one closed formula per ease. EaseValue clamps
 * the input, then picks the formula; the power and bounce families share small helpers, where the
 * Out and InOut forms are mirrored or halved copies of one base shape. Nothing is stored between
 * calls, so equal arguments give equal results. The overshoot argument matters to the Back eases
 * alone.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeph::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each shifted in time and raised so that neighbours meet at
// 1. Since n equals d * d, the first reaches 1 exactly at t = 1 / d. For t = 0.5 the second arc
// applies: t becomes about -0.045 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float PowIn(float t, int power) {
    float r = 1.0f;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}

// PowIn turned half a revolution about the centre: quick at first, slow at the end.
float PowOut(float t, int power) {
    return 1.0f - PowIn(1.0f - t, power);
}

// Each half runs the power curve at double speed and half height, meeting at 0.5. With power 2, t
// = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float PowInOut(float t, int power) {
    return t < 0.5f ? PowIn(2.0f * t, power) / 2.0f : 1.0f - PowIn(2.0f - 2.0f * t, power) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // The circular eases rely on this clamp: beyond 0..1 their square roots would take negative
    // numbers.
    t = std::clamp(t, 0.0f, 1.0f);
    // Expo and Elastic never reach their ends exactly by formula; pinning them keeps every tween landing
    // on its end value.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return PowIn(t, 2);
        case Ease::OutQuad:
            return PowOut(t, 2);
        case Ease::InOutQuad:
            return PowInOut(t, 2);
        case Ease::InCubic:
            return PowIn(t, 3);
        case Ease::OutCubic:
            return PowOut(t, 3);
        case Ease::InOutCubic:
            return PowInOut(t, 3);
        case Ease::InQuart:
            return PowIn(t, 4);
        case Ease::OutQuart:
            return PowOut(t, 4);
        case Ease::InOutQuart:
            return PowInOut(t, 4);
        case Ease::InQuint:
            return PowIn(t, 5);
        case Ease::OutQuint:
            return PowOut(t, 5);
        case Ease::InOutQuint:
            return PowInOut(t, 5);
        case Ease::InExpo:
            // Unpinned, the formula would start at 2^-10, about 0.001, instead of 0.
            return t <= 0.0f ? 0.0f : (t >= 1.0f ? 1.0f : std::exp2(10.0f * t - 10.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : (t <= 0.0f ? 0.0f : 1.0f - std::exp2(-10.0f * t));
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // The squared term pulls the curve below 0 before the cubic one wins. At the default
            // overshoot, t = 0.5 gives about -0.088; OutBack mirrors that to about 1.088.
            return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
        }
        case Ease::InOutBack: {
            // Both halves use this same scaled overshoot and give 0.5 at the middle whatever its
            // value, so the curve has no jump there.
            const float s = overshoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((s + 1.0f) * u - s) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case Ease::OutElastic:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        case Ease::InOutElastic: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                            : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            // The bounce helper is written for the Out direction; flipping time and value gives
            // the In form, and the InOut case joins a half-size copy of each.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace zeph::engine
