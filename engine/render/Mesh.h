#pragma once
// A small triangle list in some local space: what the geometry helpers (sprites, sliced and filled
// images, lines, text) build and a DrawList takes in. Callers keep one and Clear it between uses so
// steady frames reuse its storage.

#include "engine/render/Math.h"

#include <vector>

namespace zeph::engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;  // texture coordinates, 0..1 with v running down the image
    Colour colour;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle, into vertices

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] bool Empty() const { return indices.empty(); }
    // Corners in the order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vertex& bl, const Vertex& br, const Vertex& tr, const Vertex& tl) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {bl, br, tr, tl});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // An axis-aligned quad; uv is given as a rect with y at the top of the image.
    void AddRect(Rect pos, Rect uv, Colour colour) {
        AddQuad({{pos.x, pos.y}, {uv.x, uv.YMax()}, colour},
                {{pos.XMax(), pos.y}, {uv.XMax(), uv.YMax()}, colour},
                {{pos.XMax(), pos.YMax()}, {uv.XMax(), uv.y}, colour},
                {{pos.x, pos.YMax()}, {uv.x, uv.y}, colour});
    }
};

}  // namespace zeph::engine
