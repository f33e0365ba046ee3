#pragma once
// A list of many rows (or columns) in a scroll view that keeps only the cells that can be seen: as
// many as fill the viewport plus one, made by the cell factory and filled by the binder with the index
// they show. Scrolling moves cells that leave the view to the indices that come in, so a list of
// thousands runs on a handful of objects. Put it on the ScrollRect's object (or point `scroll` at one);
// it lays the content out itself: cells of cellSize along the scroll axis, spacing between them,
// stretched across the other axis. Vertical lists run top to bottom (or bottom to top with
// `bottomToTop`), horizontal ones left to right.
//
// Items may instead come from named templates: the list keeps its item templates (hidden objects, by
// their names) and the item factory, called with the list and an index whenever that index comes into
// view, takes an item with NewItem(template name) and fills it. An item that leaves the view waits,
// hidden, for the next NewItem of its own template, so items of different templates never mix.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

class ScrollRect;
class RectTransform;

class RecyclingListView : public ComponentT<RecyclingListView> {
  public:
    using CellFactory = std::function<GameObject*(Transform* parent)>;
    using CellBinder = std::function<void(GameObject* cell, int index)>;
    // Makes the item of `index` from NewItem and fills it; returns it.
    using ItemFactory = std::function<GameObject*(RecyclingListView& list, int index)>;

    Handle<ScrollRect> scroll;  // empty: the ScrollRect on this object
    bool verticalList = true;
    float cellSize = 100.0f;
    float spacing = 0.0f;
    bool bottomToTop = false;  // vertical lists only: item 0 at the bottom, scrolling up shows the rest
    // The templates NewItem copies, looked up by their objects' names; they stay hidden.
    std::vector<Handle<GameObject>> itemTemplates;

    RecyclingListView() = default;
    // A copy starts unbuilt: cells belong to the original's content.
    RecyclingListView(const RecyclingListView& other);

    // Starts over with `count` items: existing cells are destroyed, then made as needed.
    void Build(int count, CellFactory factory, CellBinder binder);
    // Starts over with `count` items made by `factory` from the named templates.
    void Build(int count, ItemFactory factory);
    // For the item factory: an item of the named template, a waiting one of that template or a new copy
    // under the content. An unknown name logs a line and gives null.
    GameObject* NewItem(std::string_view templateName);
    // Changes the item count, keeping the cells (and rebinding them all).
    void SetCount(int count);
    [[nodiscard]] int Count() const { return count_; }
    // Binds every visible cell again, in place (the data behind them changed). Items from templates
    // are filled by their factory only as they come into view: walk CellFor(FirstVisible..LastVisible).
    void Refresh();
    // Scrolls so that item `index` is at the start of the view (clamped to the list's end).
    void ScrollToIndex(int index) { MoveToIndex(index, 0.0f); }
    // Scrolls so that item `index` starts `offset` units into the view from its start edge (the top, or
    // the bottom of a bottom-to-top list), as far as the list's ends allow.
    void MoveToIndex(int index, float offset);

    // Places the content and the cells for the current scroll position; runs every LateUpdate.
    void UpdateCells();

    // Cells in existence (visible and spare), and the index shown by a cell (-1 when spare).
    [[nodiscard]] int CellCount() const { return static_cast<int>(cells_.size()); }
    [[nodiscard]] int IndexOf(const GameObject* cell) const;
    // The template an item was made from; empty for cells of the cell factory and for strangers.
    [[nodiscard]] std::string_view TemplateOf(const GameObject* item) const;
    // The cell showing `index`; null when that item is not in view.
    [[nodiscard]] GameObject* CellFor(int index) const;
    // The range of items in view, [first, last]; first > last when there are none.
    [[nodiscard]] int FirstVisible() const { return first_; }
    [[nodiscard]] int LastVisible() const { return last_; }

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // index: the item shown, -1 spare, kClaimed handed out by NewItem and not yet placed.
    struct Cell {
        Handle<GameObject> object;
        int index = -1;
        std::string templateName;  // items from templates only
    };
    static constexpr int kClaimed = -2;
    [[nodiscard]] ScrollRect* Scroll() const;
    [[nodiscard]] float Stride() const { return cellSize + spacing; }
    void LayoutContent();
    void PlaceCell(Cell& cell, int index);
    void DestroyCells();
    [[nodiscard]] float MaxScroll(const RectTransform& content) const;
    // The scrolled distance from the list's start, and the content position for one.
    [[nodiscard]] float Scrolled(const RectTransform& content) const;
    [[nodiscard]] Vec2 PositionFor(const RectTransform& content, float scrolled) const;
    bool MakeItem(int index);

    CellFactory factory_;
    CellBinder binder_;
    ItemFactory itemFactory_;
    std::vector<int> missing_;  // kept between frames, so that a steady scroll does not allocate
    int count_ = 0;
    std::vector<Cell> cells_;
    int first_ = 0;
    int last_ = -1;
};

}  // namespace zeph::engine
