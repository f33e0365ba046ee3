#pragma once
// A list of many rows (or columns) in a scroll view that keeps only the cells that can be seen: as
// many as fill the viewport plus one, made by the cell factory and filled by the binder with the index
// they show. Scrolling moves cells that leave the view to the indices that come in, so a list of
// thousands runs on a handful of objects. Put it on the ScrollRect's object (or point `scroll` at one);
// it lays the content out itself: cells of cellSize along the scroll axis, spacing between them,
// stretched across the other axis. Vertical lists run top to bottom, horizontal ones left to right.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

namespace zeph::engine {

class ScrollRect;
class RectTransform;

class RecyclingListView : public ComponentT<RecyclingListView> {
  public:
    using CellFactory = std::function<GameObject*(Transform* parent)>;
    using CellBinder = std::function<void(GameObject* cell, int index)>;

    Handle<ScrollRect> scroll;  // empty: the ScrollRect on this object
    bool verticalList = true;
    float cellSize = 100.0f;
    float spacing = 0.0f;

    RecyclingListView() = default;
    // A copy starts unbuilt: cells belong to the original's content.
    RecyclingListView(const RecyclingListView& other);

    // Starts over with `count` items: existing cells are destroyed, then made as needed.
    void Build(int count, CellFactory factory, CellBinder binder);
    // Changes the item count, keeping the cells (and rebinding them all).
    void SetCount(int count);
    [[nodiscard]] int Count() const { return count_; }
    // Binds every visible cell again, in place (the data behind them changed).
    void Refresh();
    // Scrolls so that item `index` is at the start of the view (clamped to the list's end).
    void ScrollToIndex(int index);

    // Places the content and the cells for the current scroll position; runs every LateUpdate.
    void UpdateCells();

    // Cells in existence (visible and spare), and the index shown by a cell (-1 when spare).
    [[nodiscard]] int CellCount() const { return static_cast<int>(cells_.size()); }
    [[nodiscard]] int IndexOf(const GameObject* cell) const;
    // The cell showing `index`; null when that item is not in view.
    [[nodiscard]] GameObject* CellFor(int index) const;
    // The range of items in view, [first, last]; first > last when there are none.
    [[nodiscard]] int FirstVisible() const { return first_; }
    [[nodiscard]] int LastVisible() const { return last_; }

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    struct Cell {
        Handle<GameObject> object;
        int index = -1;
    };
    [[nodiscard]] ScrollRect* Scroll() const;
    [[nodiscard]] float Stride() const { return cellSize + spacing; }
    void LayoutContent();
    void PlaceCell(Cell& cell, int index);
    void DestroyCells();

    CellFactory factory_;
    CellBinder binder_;
    int count_ = 0;
    std::vector<Cell> cells_;
    int first_ = 0;
    int last_ = -1;
};

}  // namespace zeph::engine
