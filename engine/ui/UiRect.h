#pragma once
// An axis-aligned rectangle in some UI space (a rect transform's local space, or screen pixels with the
// origin at the bottom left and y up): x, y is the minimum corner.

#include "engine/core/Math.h"

#include <algorithm>

namespace zeph::engine {

struct UiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    friend bool operator==(const UiRect&, const UiRect&) = default;
    [[nodiscard]] float xMin() const { return x; }
    [[nodiscard]] float yMin() const { return y; }
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vec2 min() const { return {x, y}; }
    [[nodiscard]] Vec2 max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 size() const { return {width, height}; }
    [[nodiscard]] Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a point on the border of two touching rects hits both.
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }

    [[nodiscard]] static UiRect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap of two rects; empty (zero size, at the nearer corner) when they do not meet.
    [[nodiscard]] static UiRect Intersect(const UiRect& a, const UiRect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
        const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace zeph::engine
