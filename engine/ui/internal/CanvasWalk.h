#pragma once
// The walk over every canvas that drawing and pointer hits share, so both see the same order, clips
// and canvas-group effects.

#include "engine/ui/UiRect.h"

#include <cstdint>
#include <vector>

namespace zeph::engine {
class Canvas;
class Graphic;
}  // namespace zeph::engine

namespace zeph::engine::ui_detail {

struct GraphicEntry {
    Graphic* graphic = nullptr;
    bool clipped = false;
    UiRect clip;  // screen pixels
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool drawn = true;  // false for a mask graphic that is hidden
};

// One sorting unit: a root canvas, or a nested canvas that sorts on its own.
struct CanvasUnit {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::uint64_t sequence = 0;
    std::vector<GraphicEntry> graphics;  // draw order, back to front
};

// Units in draw order (lowest sortingOrder first). Reuses `units`' storage.
void CollectUnits(std::vector<CanvasUnit>& units);

}  // namespace zeph::engine::ui_detail
