/*
 * Builds a shake as a list of offsets between two resting keys, then reads it by linear
 * interpolation. All random draws happen in the constructor, so sampling is repeatable and may go
 * in any order. The number and order of those draws decide what a given seed produces.
 */
#include "engine/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Rounding.h"
#include "engine/tween/TweenRandom.h"

namespace zeph::engine {

ShakeTrack::ShakeTrack(const ShakeSettings& settings) {
    const float duration = std::isfinite(settings.duration) ? std::max(0.0f, settings.duration) : 0.0f;
    const float shakes = std::max(0.0f, static_cast<float>(settings.vibrato)) * duration;
    // 10 shakes per second for 1 s gives 10; a zero or invalid duration still gives 2.
    const int count = std::clamp(RoundToInt(shakes), 2, 100000);
    const float randomness =
        std::clamp(std::isnan(settings.randomness) ? 0.0f : settings.randomness, 0.0f, 180.0f);
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

    keys_.reserve(static_cast<std::size_t>(count) + 2);
    keys_.push_back({});
    float angle = TweenRandom::Range(0.0f, 360.0f);
    for (int k = 0; k < count; ++k) {
        // Turns half a circle from the last direction, give or take the randomness; at 0 the shake
        // runs along one line.
        if (k > 0) angle += 180.0f + TweenRandom::Range(-randomness, randomness);
        // Depth swings by up to half the randomness, so a flat strength stays flat.
        const float tilt = TweenRandom::Range(-randomness, randomness) * 0.5f;
        // With 10 shakes the factor falls from 1.0 to 0.1, and the closing rest key brings it to
        // 0.
        const float amplitude =
            settings.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count) : 1.0f;
        const TweenVec3 dir{std::cos(angle * kDeg) * std::cos(tilt * kDeg),
                            std::sin(angle * kDeg) * std::cos(tilt * kDeg), std::sin(tilt * kDeg)};
        keys_.push_back({dir.x * settings.strength.x * amplitude, dir.y * settings.strength.y * amplitude,
                         dir.z * settings.strength.z * amplitude});
    }
    keys_.push_back({});
}

TweenVec3 ShakeTrack::Sample(float t) const {
    if (keys_.size() < 2) return {};
    t = std::clamp(std::isnan(t) ? 1.0f : t, 0.0f, 1.0f);
    const float at = t * static_cast<float>(keys_.size() - 1);
    // The cap keeps k + 1 in range at t = 1. With 12 keys, t = 0.5 lands at 5.5, midway between
    // keys 5 and 6.
    const std::size_t k = std::min(keys_.size() - 2, static_cast<std::size_t>(at));
    const float u = at - static_cast<float>(k);
    return keys_[k] + (keys_[k + 1] - keys_[k]) * u;
}

}  // namespace zeph::engine
