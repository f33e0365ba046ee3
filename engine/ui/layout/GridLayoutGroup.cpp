/*
 * Works out how many cells go on each axis, then turns each child's index into a column and row
 * and places it there. SetLayout takes the counts from the constraint or the rect, trims them to
 * the cells in use and asks StartOffset where that block begins. Totals answers the size queries
 * from the child count without moving anything. In a flexible grid its height follows from the
 * present width, so the width has to be settled before the height is read.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zeph::engine {

namespace {

// Written without a + b - 1, which overflows when a flexible grid fits "every" cell (INT_MAX).
int CeilDiv(int a, int b) {
    // Rounds up: 7 cells in rows of 3 give 2 full rows plus one for the remainder, so 3.
    return a / b + (a % b != 0 ? 1 : 0);
}

// How many cells of `cell` with `gap` between them fit in `space`; at least one.
int FitCount(float space, float cell, float gap) {
    // Cells that take no room would divide by zero or a negative below, so any number is said to
    // fit. Callers must cope with INT_MAX.
    if (cell + gap <= 0.0f) return INT_MAX;
    // The last cell needs no gap after it, so one gap is added to the space: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps float error from losing a
    // cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

LayoutGroup::Sizes GridLayoutGroup::Totals(int axis) const {
    const int n = RectChildCount();
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    int minCount = 1, preferredCount = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCount = preferredCount = ConstraintCount();
        } else if (constraint == Constraint::FixedRowCount) {
            minCount = preferredCount = n > 0 ? CeilDiv(n, ConstraintCount()) : 0;
        } else {
            // A flexible grid can shrink to one column but prefers a roughly square shape: 10
            // children ask for 4 columns.
            minCount = 1;
            preferredCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        int rows;
        if (constraint == Constraint::FixedColumnCount) {
            rows = n > 0 ? CeilDiv(n, ConstraintCount()) : 0;
        } else if (constraint == Constraint::FixedRowCount) {
            rows = ConstraintCount();
        } else {
            // The row count comes from the width the group has now, found with the same FitCount
            // call that SetLayout uses, so the reported height matches the columns that will be
            // placed.
            const RectTransform* rt = Rect();
            const float width = rt ? rt->rect().width : 0.0f;
            const int columns =
                FitCount(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
            rows = n > 0 ? CeilDiv(n, std::max(1, columns)) : 0;
        }
        minCount = preferredCount = rows;
    }
    // Each cell brings a gap and the last one is taken off: 3 cells of 100 with gaps of 10 and
    // padding 20 give 20 + 330 - 10 = 340. A count of 0 skips this and leaves just the padding.
    const auto span = [&](int count) { return pad + (cell + gap) * static_cast<float>(count) - gap; };
    const float preferred = preferredCount > 0 ? span(preferredCount) : pad;
    const float min = minCount > 0 ? span(minCount) : pad;
    // An empty flexible grid has a minimum of one column but a preferred count of 0, so preferred
    // is raised to the minimum. Flexible is 0: a grid asks for no share of leftover space.
    return {min, std::max(min, preferred), 0.0f};
}

void GridLayoutGroup::CollectSettings(LayoutInputs& out) const {
    out.Add(cellSize.x);
    out.Add(cellSize.y);
    out.Add(spacing.x);
    out.Add(spacing.y);
    out.Add(static_cast<int>(startCorner));
    out.Add(static_cast<int>(startAxis));
    out.Add(static_cast<int>(constraint));
    out.Add(constraintCount);
}

void GridLayoutGroup::SetLayout() {
    const RectTransform* rt = Rect();
    if (rt == nullptr) return;
    std::vector<RectTransform*>& children = children_;
    RectChildren(children);
    const int n = static_cast<int>(children.size());
    // The clamps below use n as their upper bound and 1 as their lower, so they need at least one
    // child.
    if (n == 0) return;
    const UiRect r = rt->rect();

    int countX, countY;
    if (constraint == Constraint::FixedColumnCount) {
        countX = ConstraintCount();
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = ConstraintCount();
        countX = CeilDiv(n, countY);
    } else {
        countX = FitCount(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        countY = FitCount(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    // Relies on the order of Corner: odd values are the right-hand corners, and values from 2 up
    // are the lower ones.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // perMainAxis is how many children go in a line before the next line starts; actualX and
    // actualY are the cells counted for alignment. With 5 children, 4 fixed columns and a vertical
    // start axis, there are 2 rows, so columns hold 2 each and just 3 of the 4 are used.
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = countX;
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMainAxis));
    }

    const float requiredX =
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    const float requiredY =
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);

    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            posX = i % perMainAxis;
            posY = i / perMainAxis;
        } else {
            posX = i / perMainAxis;
            posY = i % perMainAxis;
        }
        // Starting from the right or the bottom mirrors the index inside the used block: with 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          startX + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          startY + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
    }
}

}  // namespace zeph::engine
