#pragma once
// Bhv3DShapeLayout: stacks its children as a tower of rings, a heap of rows or a flat plane of rows,
// each row smaller than the one below it. The position maths is offered without a component too.
// The static operations share one scratch list: main thread only, not reentrant.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace zeph {

class Bhv3DShapeLayout : public engine::ComponentT<Bhv3DShapeLayout> {
  public:
    enum class Shape { Tower = 0, Heap = 1, Plane = 2 };

    struct TowerInfo {
        // The bottom row's size; with autoSize, the largest bottom row allowed.
        int bottomCount = 0;
        float bottomRadius = 0.0f;
        // How many fewer cells each row has than the row below.
        int offsetCount = 0;
        float offsetRadius = 0.0f;
        // Degrees each size step of a tower is turned.
        float offsetTowerSpin = 0.0f;
        bool autoSize = false;
    };

    TowerInfo towerInfo;
    engine::Vec3 cellSize;
    Shape shape = Shape::Tower;
    std::vector<engine::Vec3> _sortPosition;

    // The settings-changed hook: recompute the positions and lay the children out.
    void OnValidate();
    // Parks every child at (999, 999, 999) in the world, then places the first ones on the positions.
    void UpdateLayout();

    [[nodiscard]] static std::vector<engine::Vec3> GetTowerPositions(engine::Vec3 cellSize, int childCount,
                                                                     Shape shape, const TowerInfo& towerInfo);
    // Row sizes, bottom first. Extra rows go at the bottom; the top row may have empty places.
    [[nodiscard]] static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
    [[nodiscard]] static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount,
                                                    int topCount = 2);
    [[nodiscard]] static float GetRadiusScaleByCount(int height);
    [[nodiscard]] static std::vector<engine::Vec3> GetLinePositions(float width, int count,
                                                                    float offsetZ = 0.0f);
    [[nodiscard]] static std::vector<engine::Vec3> GetRingPositions(float radius, int count,
                                                                    float offsetAngle = 0.0f);
};

}  // namespace zeph
