#include "engine/tween/TweenMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeph::engine {
namespace {

// Amplitude of the punch at key k of n (keys 0 and n are at rest).
float PunchKey(int k, int n, float elasticity) {
    if (k <= 0 || k >= n) return 0.0f;
    const float decay = static_cast<float>(n - k) / static_cast<float>(n - 1);
    return (k % 2 == 1) ? decay : -decay * elasticity;
}

}  // namespace

TweenVec3 TweenMotion::Punch(const TweenVec3& punch, float t, const PunchSettings& settings) {
    t = std::clamp(std::isnan(t) ? 1.0f : t, 0.0f, 1.0f);
    const int n = std::max(1, settings.vibrato) + 1;
    const float elasticity = std::clamp(settings.elasticity, 0.0f, 1.0f);
    const float at = t * static_cast<float>(n);
    const int k = std::min(n - 1, static_cast<int>(at));
    const float u = at - static_cast<float>(k);
    // Sine in-out between keys: each swing slows at its turning points like a spring.
    const float s = 0.5f - 0.5f * std::cos(u * std::numbers::pi_v<float>);
    const float a = PunchKey(k, n, elasticity);
    const float b = PunchKey(k + 1, n, elasticity);
    return punch * (a + (b - a) * s);
}

TweenVec3 TweenMotion::Jump(const TweenVec3& from, const TweenVec3& to, float t,
                            const JumpSettings& settings) {
    t = std::clamp(std::isnan(t) ? 1.0f : t, 0.0f, 1.0f);
    const int jumps = std::max(1, settings.jumps);
    TweenVec3 p = from + (to - from) * t;
    const float phase = t * static_cast<float>(jumps);
    const float u = t >= 1.0f ? 0.0f : phase - std::floor(phase);
    p.y += settings.power * 4.0f * u * (1.0f - u);
    return p;
}

}  // namespace zeph::engine
