#pragma once
// A colour gradient over a particle's life: colour keys and alpha keys on 0..1, each blended linearly
// between its neighbours and held flat beyond the first and last key. No keys reads as opaque white.

#include "engine/particles/ParticleColor.h"

#include <vector>

namespace zeph::engine {

struct GradientColorKey {
    float time = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f;
};

struct GradientAlphaKey {
    float time = 0.0f;
    float alpha = 1.0f;
};

struct ColorGradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    // Keys may be in any order; evaluating allocates nothing.
    [[nodiscard]] ParticleColor Evaluate(float t) const;
};

}  // namespace zeph::engine
