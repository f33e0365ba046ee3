#pragma once
// A start value of a particle, picked when it is emitted: a constant, a random value between two
// constants, or a curve over the system's duration (keys on 0..1, scaled by a multiplier). MinMaxColor is
// the same idea for colours.

#include "engine/particles/ParticleColor.h"
#include "engine/tween/AnimationCurve.h"

namespace zeph::engine {

struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants, Curve };

    Mode mode = Mode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    AnimationCurve curve;
    float curveMultiplier = 1.0f;

    [[nodiscard]] static MinMaxCurve Constant(float value);
    [[nodiscard]] static MinMaxCurve Between(float min, float max);
    [[nodiscard]] static MinMaxCurve OverDuration(AnimationCurve curve, float multiplier = 1.0f);

    // `systemTime01` is how far the system is through its duration; `random01` is drawn by the caller
    // (only TwoConstants uses it, see NeedsRandom).
    [[nodiscard]] float Evaluate(float systemTime01, float random01) const;
    [[nodiscard]] bool NeedsRandom() const { return mode == Mode::TwoConstants; }
    // The largest value it can give, for callers that wait out the longest possible lifetime.
    [[nodiscard]] float Max() const;
};

struct MinMaxColor {
    enum class Mode { Constant, TwoColors };

    Mode mode = Mode::Constant;
    ParticleColor color;
    ParticleColor colorMin;
    ParticleColor colorMax;

    [[nodiscard]] static MinMaxColor Constant(ParticleColor color);
    [[nodiscard]] static MinMaxColor Between(ParticleColor min, ParticleColor max);

    [[nodiscard]] ParticleColor Evaluate(float random01) const;
    [[nodiscard]] bool NeedsRandom() const { return mode == Mode::TwoColors; }
};

}  // namespace zeph::engine
