#include "engine/tween/TweenRandom.h"

#include <random>

namespace zeph::engine {
namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void TweenRandom::Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

float TweenRandom::Value() {
    // generate_canonical can return exactly 1 for float; the loop keeps the range half-open.
    for (;;) {
        const float v = std::generate_canonical<float, 24>(Engine());
        if (v < 1.0f) return v;
    }
}

float TweenRandom::Range(float low, float high) {
    return low + (high - low) * Value();
}

}  // namespace zeph::engine
