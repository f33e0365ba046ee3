#pragma once
// The random source behind shakes. Unpredictable by default; Seed() makes every shake after it repeat
// exactly (tests, replays with --seed).

#include <cstdint>

namespace zeph::engine {

class TweenRandom {
  public:
    static void Seed(std::uint32_t seed);
    // Uniform in [0, 1).
    [[nodiscard]] static float Value();
    // Uniform in [low, high).
    [[nodiscard]] static float Range(float low, float high);
};

}  // namespace zeph::engine
