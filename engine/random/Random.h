#pragma once
// The engine's own uniform random source (the one behaviour components draw from where they don't use
// the game's seedable generator). Seeded by --seed for replays and tests, from the system otherwise.
// Main thread only.

#include <cstdint>

namespace zeph::engine {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    static void SeedFromSystem();

    // Uniform in [0, 1].
    [[nodiscard]] static float Value();
    // Uniform in [min, max]; the bounds may come in either order.
    [[nodiscard]] static float Range(float min, float max);
    // Uniform in [min, max), or min when max <= min.
    [[nodiscard]] static int Range(int min, int max);
    // A point inside the unit circle, uniform by area.
    static void InsideUnitCircle(float& x, float& y);
    // Raw 32 random bits (for sources that need their own seed, e.g. shake randomness).
    [[nodiscard]] static std::uint32_t Bits();
};

}  // namespace zeph::engine
