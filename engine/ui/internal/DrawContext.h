#pragma once
// What a canvas hands each graphic when it fills the draw list: where the graphic's local space lands
// on the screen, its sorting, its clip rect and the alpha of the canvas groups above it.

#include "engine/ui/internal/RenderBridge.h"

namespace zeph::engine::ui_detail {

struct DrawContext {
    DrawList* list = nullptr;
    ui_bridge::Placement placement;
    float groupAlpha = 1.0f;
};

}  // namespace zeph::engine::ui_detail
