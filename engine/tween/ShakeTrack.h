#pragma once
// A shake: a track of random offsets made once (from TweenRandom, so a seed repeats it) and sampled
// by the shake's tween progress. Offsets swing roughly back and forth, and come back to rest at t = 1.

#include <vector>

#include "engine/tween/TweenValues.h"

namespace zeph::engine {

struct ShakeSettings {
    TweenVec3 strength{1.0f, 1.0f, 0.0f};  // largest offset on each axis
    float duration = 1.0f;                 // seconds, with vibrato sets how many shakes there are
    int vibrato = 10;                      // shakes per second (at least 2 shakes in all)
    float randomness = 90.0f;              // 0..180 degrees off the exact opposite of the last shake
    bool fadeOut = true;                   // shakes shrink to nothing by the end
};

class ShakeTrack {
  public:
    ShakeTrack() = default;
    explicit ShakeTrack(const ShakeSettings& settings);

    // Offset from the resting value at progress t in 0..1.
    [[nodiscard]] TweenVec3 Sample(float t) const;
    [[nodiscard]] const std::vector<TweenVec3>& Keys() const { return keys_; }

  private:
    std::vector<TweenVec3> keys_;  // evenly spaced in time, the first and last at rest
};

}  // namespace zeph::engine
