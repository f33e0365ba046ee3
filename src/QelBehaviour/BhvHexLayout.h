#pragma once
// BhvHexLayout: puts its children on the cells of a hexagonal board of boardRadius rings (the centre
// cell is the first ring), fitted into `width`; children beyond the cell count are hidden. The cell
// maths is offered without a component too, over one shared scratch list (main thread only).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace zeph {

class BhvHexLayout : public engine::ComponentT<BhvHexLayout> {
  public:
    // The span the board must fit into.
    float width = 3.0f;
    // The ring count the fit is computed for.
    float innerRadius = 2.0f;
    // Rings generated, the centre cell counting as the first: 1 + 3R(R - 1) cells.
    int boardRadius = 2;
    // Half the distance between neighbouring centres, as last computed.
    float _cellSize = 1.0f;
    std::vector<engine::Vec2> _posArr;

    void UpdateLayout();
    // The editing aid: a circle of `width` about the layout and one of the cell size about each active
    // child, as debug lines.
    void OnDrawGizmosSelected() const;

    // Rings needed to hold `childCount` cells; 0 for none.
    [[nodiscard]] static int GetHexLayoutWidth(int childCount);
    static void GetHexLayoutPositions(int childCount, float innerRadius,
                                      std::vector<engine::Vec2>& cellPosArr, float& cellSize);
    // With sortTop the upper rows come first and, within a row, the cells nearest the centre line.
    static void GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop,
                                      std::vector<engine::Vec2>& cellPosArr, float& cellSize);
};

}  // namespace zeph
