/*
 * Turns a child count into row sizes, the row sizes into local positions, and the positions into
 * child placements. OnValidate drives the whole path: GetTowerPositions picks a bottom row,
 * GetTowerHeights splits the children into rows, and the line or ring helper spreads each row
 * before it is raised or shifted to its level. UpdateLayout then applies the stored _sortPosition,
 * and can be called alone to reapply it. The line and ring helpers refill one static list and
 * return copies of it, so a result stays valid after the next call.
 */
#include "QelBehaviour/Bhv3DShapeLayout.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::Vec3;

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// One scratch list for every layout: the operations clear and refill it and return a fresh array.
std::vector<Vec3>& TempList() {
    static std::vector<Vec3> list;
    return list;
}

// Puts the new row beside its equals, so equal sizes stay together; with no equal row it goes at
// the end.
void InsertBeforeFirst(std::vector<int>& rows, int size) {
    auto at = std::find(rows.begin(), rows.end(), size);
    rows.insert(at, size);
}

}  // namespace

void Bhv3DShapeLayout::OnValidate() {
    if (shape == Shape::Tower || shape == Shape::Heap || shape == Shape::Plane) {
        _sortPosition = GetTowerPositions(cellSize, transform()->ChildCount(), shape, towerInfo);
    }
    UpdateLayout();
}

void Bhv3DShapeLayout::UpdateLayout() {
    engine::Transform* t = transform();
    const int children = t->ChildCount();
    // Children beyond the number of positions stay parked here, out of the layout. Parking uses
    // world space, while the positions are local.
    for (int k = 0; k < children; ++k) t->GetChild(k)->SetPosition({999, 999, 999});
    const int n = std::min(static_cast<int>(_sortPosition.size()), children);
    for (int k = 0; k < n; ++k) t->GetChild(k)->SetLocalPosition(_sortPosition[static_cast<std::size_t>(k)]);
}

// Builds shrinking rows first, then widens the base with repeats of the largest size for whatever
// is left. With a bottom of 4 and an offset of 1, 10 children give {4, 3, 2, 1}. With 20, 10 are
// left over: two more rows of 4 take 8, and a third covers the last 2, giving {4, 4, 4, 4, 3, 2,
// 1} with 22 places. The places can therefore outnumber the children. A bottomCount of 0 counts as
// 1.
std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount, int offsetCount) {
    int a = bottomCount != 0 ? bottomCount : 1;
    std::vector<int> rows;
    int left = childCount;
    int size = a;
    while (left > 0) {
        rows.push_back(size);
        left -= size;
        const int next = size - offsetCount;
        a = std::max(a, next);
        if (next < 1) break;
        size = next;
    }
    const std::vector<int> snapshot = rows;
    if (a > 0 && left >= a) {
        const int extra = left / a;
        for (int k = 0; k < extra; ++k) InsertBeforeFirst(rows, a);
        left %= a;
    }
    while (left > 0) {
        const int largest = snapshot.empty() ? 0 : *std::max_element(snapshot.begin(), snapshot.end());
        // A negative bottomCount leaves no positive row; subtracting it would only raise `left`,
        // and the loop would not end.
        if (largest <= 0) break;
        left -= largest;
        InsertBeforeFirst(rows, largest);
    }
    return rows;
}

// Grows a stack downward from the top row until it holds every child. For 10 children, offset 1
// and top 1, the rows 1, 2, 3, 4 hold 1, 3, 6, 10, so the bottom is 4, or maxBottom if that is
// smaller. An offset of 0 puts all children in one row, under the same cap.
int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount) {
    if (childCount <= 0) return std::min(maxBottom, 1);
    if (offsetCount == 0) return std::min(maxBottom, childCount);
    int row = topCount;
    int held = row;
    // Rows that shrink downward never reach the count; the top row is then the whole stack.
    while (held < childCount && offsetCount > 0) {
        row += offsetCount;
        held += row;
    }
    const int bottom = std::min(row, maxBottom);
    return bottom < 1 ? 1 : bottom;
}

// GetTowerPositions passes a ring's cell count as `height`. Above 6 the scale grows by 0.14 a
// cell: 8 gives 2 * 0.14 + 1.15 = 1.43.
float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
    static constexpr float kScale[] = {0.0f, 0.0f, 0.5f, 0.67f, 1.0f, 1.05f, 1.15f};
    if (height >= 0 && height <= 6) return kScale[height];
    return static_cast<float>(height - 6) * 0.14f + 1.15f;
}

std::vector<Vec3> Bhv3DShapeLayout::GetLinePositions(float width, int count, float offsetZ) {
    std::vector<Vec3>& list = TempList();
    list.clear();
    if (count <= 1) {
        list.push_back({0, 0, offsetZ});
    } else {
        for (int k = 0; k < count; ++k) {
            // Centres each point in its own equal slot: width 4 and count 4 give -1.5, -0.5, 0.5
            // and 1.5.
            const float x = ((static_cast<float>(k) + 0.5f) / static_cast<float>(count) - 0.5f) * width;
            list.push_back({x, 0, offsetZ});
        }
    }
    return list;
}

std::vector<Vec3> Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
    std::vector<Vec3>& list = TempList();
    list.clear();
    if (count <= 1) {
        list.push_back({0, 0, 0});
    } else {
        for (int k = 0; k < count; ++k) {
            const float a =
                (static_cast<float>(k) * 360.0f / static_cast<float>(count) + offsetAngle) * kDegToRad;
            list.push_back({std::cos(a) * radius, 0, std::sin(a) * radius});
        }
    }
    return list;
}

std::vector<Vec3> Bhv3DShapeLayout::GetTowerPositions(Vec3 cellSize, int childCount, Shape shape,
                                                      const TowerInfo& info) {
    const int bottom = info.autoSize
                           ? GetFitTowerBottomCount(childCount, info.bottomCount, info.offsetCount, 1)
                           : info.bottomCount;
    const std::vector<int> rows = GetTowerHeights(childCount, bottom, info.offsetCount);

    std::vector<int> sizes;  // distinct row sizes in order of first appearance: a row's step index
    for (int n : rows) {
        if (std::find(sizes.begin(), sizes.end(), n) == sizes.end()) sizes.push_back(n);
    }
    float bottomRadius = info.bottomRadius;
    float offsetRadius = info.offsetRadius;
    if (info.autoSize && shape != Shape::Tower) {
        // The row width shrinks by one cell per size step, so with an offsetCount of 1 neighbours
        // stay cellSize.x apart: 4 cells over 4 widths, then 3 over 3.
        bottomRadius = cellSize.x * static_cast<float>(bottom);
        offsetRadius = cellSize.x;
    }

    std::vector<Vec3> out;
    const float rowCount = static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = rows[i];
        // Counts size steps, not rows: {4, 4, 3, 2} gives 0, 0, 1, 2, so equal rows share one
        // width and one spin.
        const float s = static_cast<float>(std::find(sizes.begin(), sizes.end(), n) - sizes.begin());
        const float fi = static_cast<float>(i);
        std::vector<Vec3> row;
        switch (shape) {
            case Shape::Plane: {
                const float width = std::max(bottomRadius - offsetRadius * s, cellSize.z);
                row = GetLinePositions(width, n);
                // Centres the rows on z = 0: three rows with cellSize.z 2 lie at -2, 0 and 2.
                for (Vec3& p : row) p = {p.x, 0, cellSize.z * (fi - (rowCount - 1) / 2)};
                break;
            }
            case Shape::Heap: {
                const float width = std::max(bottomRadius - offsetRadius * s, cellSize.x);
                row = GetLinePositions(width, n);
                for (Vec3& p : row) p.y = cellSize.y * fi;
                break;
            }
            case Shape::Tower: {
                const float radius = info.autoSize
                                         ? std::min(cellSize.x * GetRadiusScaleByCount(n) * 0.5f, cellSize.x)
                                         : std::max(bottomRadius - offsetRadius * s, cellSize.x);
                row = GetRingPositions(radius, n, -info.offsetTowerSpin * s);
                for (Vec3& p : row) p.y = cellSize.y * fi;
                break;
            }
        }
        // Rows are appended bottom first, so children fill from the bottom and unused places fall
        // at the end of the top row.
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace zeph
