#pragma once
// What a canvas hands each graphic when it fills the draw list: where the graphic's local space lands
// on the screen, its sorting and clip rect, the alpha of the canvas groups above it, and a scratch mesh
// shared by every graphic so that a steady frame allocates nothing.

#include "engine/render/DrawList.h"
#include "engine/render/Math.h"
#include "engine/render/Mesh.h"

namespace zeph::engine::ui_detail {

struct DrawContext {
    DrawList* list = nullptr;
    Mesh* scratch = nullptr;
    DrawState state;
    Affine2 toScreen;
    float groupAlpha = 1.0f;
};

}  // namespace zeph::engine::ui_detail
