#pragma once
// Reads a draw list back quad by quad (texts and particles draw four vertices per quad), in draw order,
// so a test can find the quads of one colour and where they landed.

#include "engine/render/DrawList.h"

#include <cmath>
#include <vector>

namespace zeph::engine::testing {

struct DrawnQuad {
    Colour colour;  // of its first vertex
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    int item = 0;  // index into the sorted items
};

inline std::vector<DrawnQuad> Quads(const DrawList& list) {
    std::vector<DrawnQuad> out;
    const auto& sorted = list.SortedItems();
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const DrawItem& item = *sorted[k];
        for (int q = 0; q + 4 <= item.vertexCount; q += 4) {
            DrawnQuad quad;
            quad.item = static_cast<int>(k);
            for (int i = 0; i < 4; ++i) {
                const Vertex& v = list.Vertices()[static_cast<std::size_t>(item.firstVertex + q + i)];
                if (i == 0) {
                    quad.colour = v.colour;
                    quad.minX = quad.maxX = v.position.x;
                    quad.minY = quad.maxY = v.position.y;
                }
                quad.minX = std::min(quad.minX, v.position.x);
                quad.maxX = std::max(quad.maxX, v.position.x);
                quad.minY = std::min(quad.minY, v.position.y);
                quad.maxY = std::max(quad.maxY, v.position.y);
            }
            out.push_back(quad);
        }
    }
    return out;
}

inline bool SameColour(Colour a, Colour b, float tolerance = 1e-4f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace zeph::engine::testing
