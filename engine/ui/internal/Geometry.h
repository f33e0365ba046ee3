#pragma once
// Conversions from UI values to the renderer's, for the graphics that fill the draw list.

#include "engine/core/Transform.h"
#include "engine/render/Math.h"
#include "engine/ui/UiRect.h"

namespace zeph::engine::ui_detail {

inline Rect ToRect(const UiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The 2D part of a transform's world matrix: UI world space is screen pixels.
inline Affine2 ToScreen(const Transform& t) {
    const Mat4& m = t.LocalToWorldMatrix();
    return {m.At(0, 0), m.At(1, 0), m.At(0, 1), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}

}  // namespace zeph::engine::ui_detail
