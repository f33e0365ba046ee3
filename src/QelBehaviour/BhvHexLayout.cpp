/*
 * Generates hexagonal cell centres ring by ring, optionally sorts them into rows, and assigns them
 * to children by sibling index. The static functions do the maths in two dimensions; UpdateLayout
 * stores their result and moves or hides the children. Nothing here runs by itself when a field or
 * the child list changes, so UpdateLayout has to be called again.
 */
#include "QelBehaviour/BhvHexLayout.h"

#include "QelUtils/GizmosExtension.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::Vec2;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
const float kSqrt3 = std::sqrt(3.0f);

std::vector<Vec2>& HexTiles() {
    static std::vector<Vec2> tiles;
    return tiles;
}

Vec2 Polar(float distance, float degrees) {
    return {std::cos(degrees * kDegToRad) * distance, std::sin(degrees * kDegToRad) * distance};
}

}  // namespace

int BhvHexLayout::GetHexLayoutWidth(int childCount) {
    if (childCount <= 0) return 0;
    // Tries ring counts until the board is large enough: 8 children do not fit the 7 cells of two
    // rings, so the answer is 3, which has 19.
    int rings = 1;
    while (1 + 3 * rings * (rings - 1) < childCount) ++rings;
    return rings;
}

void BhvHexLayout::GetHexLayoutPositions(int childCount, float innerRadius, std::vector<Vec2>& cellPosArr,
                                         float& cellSize) {
    GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2.0f * innerRadius, innerRadius, true, cellPosArr,
                          cellSize);
}

void BhvHexLayout::GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop,
                                         std::vector<Vec2>& cellPosArr, float& cellSize) {
    const float r = innerRadius;
    // The min picks the largest hexagon side that fits both ways, and a side times the root of 3
    // is the distance between neighbours. Width 3 and innerRadius 2 give 0.6 and 0.577, so d is 1
    // and cellSize 0.5.
    const float d = kSqrt3 * std::min(width / (3.0f * r - 1.0f), (width / (4.0f * r - 2.0f)) * 2.0f / kSqrt3);
    cellSize = d / 2.0f;
    std::vector<Vec2>& tiles = HexTiles();
    tiles.clear();
    tiles.push_back({0, 0});
    for (int i = 1; i < boardRadius; ++i) {
        for (int j = 1; j <= 6; ++j) {
            const Vec2 corner = Polar(d * static_cast<float>(i), static_cast<float>(j) * 60.0f + 30.0f);
            tiles.push_back(corner);
            // The direction 120 degrees on from a corner leads to the next corner; the i - 1 cells
            // between them bring ring i to 6 * i cells.
            const Vec2 step = Polar(d, static_cast<float>(j + 2) * 60.0f + 30.0f);
            for (int k = 1; k < i; ++k) tiles.push_back(corner + step * static_cast<float>(k));
        }
    }
    if (sortTop) {
        std::stable_sort(tiles.begin(), tiles.end(), [](Vec2 a, Vec2 b) {
            // The factor 100 lets the row outweigh the sideways distance: (0, 1) scores -100,
            // (0.87, 0.5) about -49 and the centre 0, in that order.
            return std::fabs(a.x) - 100.0f * a.y < std::fabs(b.x) - 100.0f * b.y;
        });
    }
    // Copied out because the next call, from whichever layout, clears the shared list.
    cellPosArr.assign(tiles.begin(), tiles.end());
}

void BhvHexLayout::UpdateLayout() {
    GetHexLayoutPositions(boardRadius, width, innerRadius, true, _posArr, _cellSize);
    engine::Transform* t = transform();
    for (int k = 0; k < t->ChildCount(); ++k) {
        engine::Transform* child = t->GetChild(k);
        const int index = child->GetSiblingIndex();
        if (index < static_cast<int>(_posArr.size())) {
            child->gameObject()->SetActive(true);
            const Vec2 cell = _posArr[static_cast<std::size_t>(index)];
            child->SetLocalPosition({cell.x, 0, cell.y});
        } else {
            child->gameObject()->SetActive(false);
        }
    }
}

void BhvHexLayout::OnDrawGizmosSelected() const {
    const engine::Transform* t = transform();
    const Color white{1, 1, 1, 1};
    const Vector3 up = t->Forward();
    GizmosExtension::DrawCircle(t->Position(), up, white, width);
    for (int k = 0; k < t->ChildCount(); ++k) {
        const engine::Transform* child = t->GetChild(k);
        if (!child->gameObject()->ActiveSelf()) continue;
        GizmosExtension::DrawCircle(child->Position(), up, white, _cellSize);
    }
}

}  // namespace zeph
