#pragma once
// Places children in cells of cellSize, row by row (startAxis Horizontal) or column by column, from a
// start corner. The number of columns is fixed (FixedColumnCount), or of rows (FixedRowCount), or as
// many as fit the group's width (Flexible).

#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace zeph::engine {

class GridLayoutGroup : public ComponentT<GridLayoutGroup, LayoutGroup> {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // values below 1 count as 1

    void SetLayout() override;

  protected:
    [[nodiscard]] Sizes Totals(int axis) const override;
    void CollectSettings(LayoutInputs& out) const override;

  private:
    [[nodiscard]] int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace zeph::engine
