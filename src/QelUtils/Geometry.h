#pragma once
// 2-D/3-D vectors (the engine's own), an axis-aligned rectangle and an RGBA colour: the value types the
// foundation library's maths, random and colour helpers work on.

#include "engine/core/Math.h"

#include <cmath>

namespace zeph {

// The engine's vectors, so that values pass between the library and scene objects without conversion.
using Vector2 = engine::Vec2;
using Vector3 = engine::Vec3;

// x and y are the minimum corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    // Rectangles that only touch along an edge do not overlap.
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace zeph
