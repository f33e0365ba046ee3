#include "engine/ui/graphics/Outline.h"

#include "engine/core/Rounding.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/internal/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

void Shadow::ApplyTo(TextSettings& settings) const {
    settings.shadow.enabled = true;
    settings.shadow.colour = effectColor;
    settings.shadow.distance = effectDistance;
}

void Outline::ApplyTo(TextSettings& settings) const {
    // The glyph rasteriser strokes whole pixels. A distance that is not a number draws no ring, and a
    // huge one is capped so that a bad value cannot make every glyph a giant bitmap.
    const float reach = std::max(std::abs(effectDistance.x), std::abs(effectDistance.y));
    const float width =
        std::isfinite(reach) ? std::min(static_cast<float>(RoundHalfEven(reach)), 64.0f) : 0.0f;
    settings.outline.enabled = width > 0.0f;
    // Its alpha is applied when drawing (Text::OutlineAlpha), so that a fading outline is not laid out
    // again every frame.
    settings.outline.colour = effectColor.WithAlpha(1.0f);
    settings.outline.width = static_cast<int>(width);
}

}  // namespace zeph::engine
