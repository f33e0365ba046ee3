/*
 * Computes the canvas scale, either the fixed factor or a blend of the screen-to-reference ratios,
 * and falls back to 1 with a warning when the input can't give a usable scale.
 */
#include "engine/ui/layout/CanvasScaler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize)
        return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
    // The negated comparison also catches NaN, which `<= 0` would let through.
    if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor)) {
        log::Warn("CanvasScaler: scale factor {} is not positive; using 1", scaleFactor);
        return 1.0f;
    }
    return scaleFactor;
}

float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) {
        log::Warn("CanvasScaler: screen {}x{} or reference {}x{} is not positive; using scale 1", screen.x,
                  screen.y, reference.x, reference.y);
        return 1.0f;
    }
    // NaN would pass through the clamp, so a non-finite match becomes 0 first.
    const float m = std::clamp(std::isfinite(match) ? match : 0.0f, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // Screen 1600x600 on reference 800x600 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace zeph::engine
