/*
 * Builds and samples the start values of particles. Each factory sets only the fields its mode
 * reads; Evaluate and Max then switch on that mode and ignore the rest. Time and random numbers
 * come from the caller, so equal inputs give equal results.
 */
#include "engine/particles/MinMaxCurve.h"

#include <algorithm>

namespace zeph::engine {

MinMaxCurve MinMaxCurve::Constant(float value) {
    MinMaxCurve c;
    c.constant = value;
    return c;
}

MinMaxCurve MinMaxCurve::Between(float min, float max) {
    MinMaxCurve c;
    c.mode = Mode::TwoConstants;
    c.constantMin = min;
    c.constantMax = max;
    return c;
}

MinMaxCurve MinMaxCurve::OverDuration(AnimationCurve curve, float multiplier) {
    MinMaxCurve c;
    c.mode = Mode::Curve;
    c.curve = std::move(curve);
    c.curveMultiplier = multiplier;
    return c;
}

float MinMaxCurve::Evaluate(float systemTime01, float random01) const {
    switch (mode) {
        case Mode::Constant:
            return constant;
        case Mode::TwoConstants:
            // The bounds may come in either order: Between(2, 6) and Between(6, 2) at 0.25 give 3
            // and 5.
            return constantMin + (constantMax - constantMin) * random01;
        case Mode::Curve:
            return curve.Evaluate(std::clamp(systemTime01, 0.0f, 1.0f)) * curveMultiplier;
    }
    return constant;
}

float MinMaxCurve::Max() const {
    switch (mode) {
        case Mode::Constant:
            return constant;
        case Mode::TwoConstants:
            return std::max(constantMin, constantMax);
        case Mode::Curve: {
            // Between keys a Hermite segment can overshoot; the keys are what a template author sees.
            float best = curve.Keys().empty() ? 0.0f : curve.Keys().front().value * curveMultiplier;
            // Scaling comes before comparing because a negative multiplier reverses the order:
            // keys 1 and 4 times -2 give -2, not -8. Starting from the first key lets an
            // all-negative curve return a negative maximum.
            for (const CurveKey& k : curve.Keys()) best = std::max(best, k.value * curveMultiplier);
            return best;
        }
    }
    return constant;
}

MinMaxColor MinMaxColor::Constant(ParticleColor color) {
    MinMaxColor c;
    c.color = color;
    return c;
}

MinMaxColor MinMaxColor::Between(ParticleColor min, ParticleColor max) {
    MinMaxColor c;
    c.mode = Mode::TwoColors;
    c.colorMin = min;
    c.colorMax = max;
    return c;
}

ParticleColor MinMaxColor::Evaluate(float random01) const {
    // One random number drives all four channels, so the result lies on the straight line between
    // the two colours.
    return mode == Mode::TwoColors ? ParticleColor::Lerp(colorMin, colorMax, random01) : color;
}

}  // namespace zeph::engine
