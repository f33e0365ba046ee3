#pragma once
// Conversions between UI values and the render bridge's plain structs.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/internal/RenderBridge.h"

namespace zeph::engine::ui_detail {

inline ui_bridge::Box ToBox(const UiRect& r) {
    return {r.x, r.y, r.width, r.height};
}

inline ui_bridge::Rgba ToRgba(UiColor c) {
    return {c.r, c.g, c.b, c.a};
}

// The 2D part of a transform's world matrix: UI world space is screen pixels.
inline ui_bridge::Affine ToScreen(const Transform& t) {
    const Mat4& m = t.LocalToWorldMatrix();
    return {m.At(0, 0), m.At(1, 0), m.At(0, 1), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}

}  // namespace zeph::engine::ui_detail
