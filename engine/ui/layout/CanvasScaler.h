#pragma once
// Chooses the scale factor of the root canvas on its object. With ScaleWithScreenSize the UI is laid
// out for a reference resolution and scaled by a blend, in log space, of the width ratio and the height
// ratio: match 0 follows the width, 1 the height, 0.5 the geometric mean of the two.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph::engine {

class CanvasScaler : public ComponentT<CanvasScaler> {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;  // 0..1
    float referencePixelsPerUnit = 100.0f;

    [[nodiscard]] float ComputeScaleFactor(Vec2 screen) const;
    // The ScaleWithScreenSize factor. `match` is clamped to 0..1; a zero or negative resolution on
    // either side gives 1 (and one log line), never a zero or infinite scale.
    [[nodiscard]] static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace zeph::engine
