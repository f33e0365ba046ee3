#include "engine/random/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace zeph::engine {
namespace {

// mt19937's sequence is fixed by the standard; the conversions below are our own, so a seed gives the
// same values with every compiler and library.
std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    Engine().seed(seq);
}

void Random::SeedFromSystem() {
    std::random_device device;
    Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

std::uint32_t Random::Bits() {
    return static_cast<std::uint32_t>(Engine()());
}

float Random::Value() {
    // 24 bits over 2^24 - 1, so both 0 and 1 can come out, as the bounds are inclusive.
    return static_cast<float>(Bits() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw unbiased for spans that don't divide 2^32.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = Bits();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

void Random::InsideUnitCircle(float& x, float& y) {
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    x = radius * std::cos(angle);
    y = radius * std::sin(angle);
}

}  // namespace zeph::engine
