/*
 * Shows a long list through a small pool of cells by working out which indices the scroll position
 * brings into view. UpdateCells does the main work: it sizes the content, finds the visible range,
 * frees the cells that left it and fills the indices that came in, through either the cell factory
 * and binder or the item factory. A cell's index doubles as its state: shown, spare, or claimed by
 * NewItem until MakeItem settles it. Nothing appears before one of the Build calls, and each of
 * them clears the functions of the other mode.
 */
#include "engine/ui/widgets/RecyclingListView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

// The count and the factories stay at their defaults, so a copy shows nothing until it gets its
// own Build. A new setting has to be added to this list by hand to be copied.
RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : ComponentT(other),
      scroll(other.scroll),
      verticalList(other.verticalList),
      cellSize(other.cellSize),
      spacing(other.spacing),
      bottomToTop(other.bottomToTop),
      itemTemplates(other.itemTemplates) {}

// May return null when no handle is set and the object has no ScrollRect, so callers check before
// reaching for the content.
ScrollRect* RecyclingListView::Scroll() const {
    if (ScrollRect* s = scroll.Get()) return s;
    return GetComponent<ScrollRect>();
}

void RecyclingListView::Build(int count, CellFactory factory, CellBinder binder) {
    DestroyCells();
    itemFactory_ = nullptr;
    factory_ = std::move(factory);
    binder_ = std::move(binder);
    if (!factory_)
        log::Warn("RecyclingListView '{}': no cell factory; nothing will show", gameObject()->Name());
    count_ = std::max(0, count);
    // Momentum left from the previous list must not carry the new one along.
    if (ScrollRect* s = Scroll()) s->StopMovement();
    UpdateCells();
}

void RecyclingListView::Build(int count, ItemFactory factory) {
    DestroyCells();
    factory_ = nullptr;
    binder_ = nullptr;
    itemFactory_ = std::move(factory);
    if (!itemFactory_)
        log::Warn("RecyclingListView '{}': no item factory; nothing will show", gameObject()->Name());
    for (const Handle<GameObject>& t : itemTemplates) {
        // Templates serve only as sources for copies, so any that are active are hidden. PlaceCell
        // turns each placed item on.
        if (GameObject* go = t.Get(); go != nullptr && go->ActiveSelf()) go->SetActive(false);
    }
    count_ = std::max(0, count);
    if (ScrollRect* s = Scroll()) s->StopMovement();
    UpdateCells();
}

// Reuses a waiting item before copying the template. A reused item still carries what its last
// index put there, so the item factory has to set everything that can differ.
GameObject* RecyclingListView::NewItem(std::string_view templateName) {
    for (Cell& c : cells_) {
        if (c.index == -1 && c.object && c.templateName == templateName) {
            // Claiming takes the item out of the waiting ones, so a second NewItem in the same
            // factory call gets another object.
            c.index = kClaimed;
            return c.object.Get();
        }
    }
    const GameObject* source = nullptr;
    for (const Handle<GameObject>& t : itemTemplates) {
        if (const GameObject* go = t.Get(); go != nullptr && go->Name() == templateName) {
            source = go;
            break;
        }
    }
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (source == nullptr || content == nullptr) {
        log::Warn("RecyclingListView '{}': no item template '{}'", gameObject()->Name(), templateName);
        return nullptr;
    }
    GameObject* made = Instantiate(source, content->transform());
    made->SetName(std::string(templateName));
    // This can reallocate cells_, so no reference or iterator to a cell may be held across a call
    // to NewItem.
    cells_.push_back({made, kClaimed, std::string(templateName)});
    return made;
}

void RecyclingListView::SetCount(int count) {
    count_ = std::max(0, count);
    for (Cell& c : cells_) c.index = -1;  // every cell binds again
    // A shorter list may end above the view: bring its end back into view rather than show nothing.
    ScrollRect* s = Scroll();
    if (RectTransform* content = s ? s->content.Get() : nullptr) {
        // The content must have its new length before it is measured. With cells of 100, no
        // spacing and a view of 500, going from 100 items scrolled to 9500 down to 20 gives a
        // length of 2000, and the position is pulled back to 1500.
        LayoutContent();
        const UiRect view = s->ViewBounds();
        const float viewLength = verticalList ? view.height : view.width;
        const float contentLength = verticalList ? content->rect().height : content->rect().width;
        const float maxScroll = std::max(0.0f, contentLength - viewLength);
        if (Scrolled(*content) > maxScroll) content->SetAnchoredPosition(PositionFor(*content, maxScroll));
    }
    UpdateCells();
}

// Touches only cells that are showing an index, and neither moves nor creates any. Without a
// binder, as in item factory mode, it does nothing.
void RecyclingListView::Refresh() {
    for (Cell& c : cells_) {
        if (c.index >= 0 && binder_ && c.object) binder_(c.object.Get(), c.index);
    }
}

// Expects a scroll view to exist; MoveToIndex has checked that. Content shorter than the view
// gives 0, which also keeps the bounds of its clamp in order.
float RecyclingListView::MaxScroll(const RectTransform& content) const {
    ScrollRect* s = Scroll();
    const UiRect view = s->ViewBounds();
    const float viewLength = verticalList ? view.height : view.width;
    const float contentLength = verticalList ? content.rect().height : content.rect().width;
    return std::max(0.0f, contentLength - viewLength);
}

float RecyclingListView::Scrolled(const RectTransform& content) const {
    const Vec2 p = content.anchoredPosition();
    // Top-down content scrolls with positive y, bottom-up content with negative y, rows with negative x.
    if (verticalList) return bottomToTop ? -p.y : p.y;
    return -p.x;
}

// The inverse of Scrolled, leaving the other axis as it is: 300 in a bottom-to-top list gives y =
// -300, which Scrolled reads back as 300.
Vec2 RecyclingListView::PositionFor(const RectTransform& content, float scrolled) const {
    Vec2 p = content.anchoredPosition();
    if (verticalList)
        p.y = bottomToTop ? -scrolled : scrolled;
    else
        p.x = -scrolled;
    return p;
}

void RecyclingListView::MoveToIndex(int index, float offset) {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (content == nullptr) return;
    LayoutContent();
    // The inner max keeps the clamp range valid for an empty list.
    const float item = Stride() * static_cast<float>(std::clamp(index, 0, std::max(0, count_ - 1)));
    // With cells of 100, spacing 10, 50 items and a view of 500, the content is 5490 long and
    // scrolls to 4990 at most. Index 5 with offset 20 lands at 530, while index 48 would need 5280
    // and stops at 4990.
    const float at = std::clamp(item - offset, 0.0f, MaxScroll(*content));
    s->StopMovement();
    content->SetAnchoredPosition(PositionFor(*content, at));
    // Updating at once lets a caller use CellFor right after the move instead of waiting for
    // LateUpdate.
    UpdateCells();
}

// Pins the content's pivot and anchors to the edge where item 0 sits, so that a change of length
// moves only the far end and the scroll position keeps its meaning.
void RecyclingListView::LayoutContent() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (content == nullptr) return;
    // Spacing lies only between cells: three of 100 with spacing 10 make 320, not 330.
    const float length =
        count_ > 0 ? cellSize * static_cast<float>(count_) + spacing * static_cast<float>(count_ - 1) : 0.0f;
    const Vec2 pos = content->anchoredPosition();
    if (verticalList) {
        const float edge = bottomToTop ? 0.0f : 1.0f;
        // This runs every frame, so the rect is written only when something differs. The position
        // along the scroll axis is carried over; the one across it is set to 0.
        if (!(content->anchorMin() == Vec2{0, edge}) || !(content->anchorMax() == Vec2{1, edge}) ||
            !(content->pivot() == Vec2{0.5f, edge}) || content->sizeDelta().y != length) {
            content->SetPivot({0.5f, edge});
            content->Set({0, edge}, {1, edge}, {0, pos.y}, {0, length});
        }
    } else if (!(content->anchorMin() == Vec2{0, 0}) || !(content->anchorMax() == Vec2{0, 1}) ||
               !(content->pivot() == Vec2{0, 0.5f}) || content->sizeDelta().x != length) {
        content->SetPivot({0, 0.5f});
        content->Set({0, 0}, {0, 1}, {pos.x, 0}, {length, 0});
    }
}

// Positions a cell, turns it on, and binds it only if its index changed, so placing a cell again
// where it already shows the same item is cheap. In a top-down list with a stride of 110, item 3
// sits at y = -330.
void RecyclingListView::PlaceCell(Cell& cell, int index) {
    GameObject* go = cell.object.Get();
    if (go == nullptr) return;
    RectTransform* rt = EnsureRectTransform(go);
    const float at = Stride() * static_cast<float>(index);
    if (verticalList) {
        const float edge = bottomToTop ? 0.0f : 1.0f;
        rt->SetPivot({0.5f, edge});
        rt->Set({0, edge}, {1, edge}, {0, bottomToTop ? at : -at}, {0, cellSize});
    } else {
        rt->SetPivot({0, 0.5f});
        rt->Set({0, 0}, {0, 1}, {at, 0}, {cellSize, 0});
    }
    if (!go->ActiveSelf()) go->SetActive(true);
    if (cell.index != index) {
        // Stored before binding, so that IndexOf already gives the new index inside the binder.
        // The binder runs while cells_ is in use and must not rebuild or resize this list.
        cell.index = index;
        if (binder_) binder_(go, index);
    }
}

void RecyclingListView::UpdateCells() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (content == nullptr) return;
    LayoutContent();
    std::erase_if(cells_, [](const Cell& c) { return !c.object; });  // destroyed from outside

    const UiRect view = s->ViewBounds();
    const float viewLength = std::max(0.0f, verticalList ? view.height : view.width);
    const float scrolled = Scrolled(*content);
    const float stride = Stride();
    // A stride of zero or less cannot be divided by; like an empty list it gives the range 0 to
    // -1, for which the loops below do nothing.
    if (count_ == 0 || stride <= 0.0f) {
        first_ = 0;
        last_ = -1;
    } else {
        // With a stride of 110, a scroll of 250 and a view of 500, the range is 2 to 6. Spacing
        // counts with the cell before it. The clamp handles content pulled past its ends: a scroll
        // of -40 gives -1, taken as 0.
        first_ = std::clamp(static_cast<int>(std::floor(scrolled / stride)), 0, count_ - 1);
        last_ = std::clamp(static_cast<int>(std::floor((scrolled + viewLength) / stride)), 0, count_ - 1);
        // The view may stop exactly on a cell boundary: that next cell is not in view.
        if (last_ > first_ && std::fabs(static_cast<float>(last_) * stride - (scrolled + viewLength)) < 1e-3f)
            --last_;
    }
    // Cells whose item left the view become spare; spares take the items that came in.
    missing_.clear();
    for (int i = first_; i <= last_; ++i) {
        const bool shown =
            std::any_of(cells_.begin(), cells_.end(), [i](const Cell& c) { return c.index == i; });
        if (!shown) missing_.push_back(i);
    }
    // Freed before the missing indices are filled, so that moving from 2..6 to 3..7 can hand the
    // cell of 2 to 7 instead of making another.
    for (Cell& c : cells_) {
        if (c.index >= 0 && (c.index < first_ || c.index > last_)) c.index = -1;
    }
    for (int index : missing_) {
        if (itemFactory_) {
            // A failed item ends the pass; the indices still missing are tried again at the next
            // update.
            if (!MakeItem(index)) break;
            continue;
        }
        auto spare = std::find_if(cells_.begin(), cells_.end(), [](const Cell& c) { return c.index < 0; });
        if (spare == cells_.end()) {
            if (!factory_) break;
            GameObject* made = factory_(content->transform());
            if (made == nullptr) {
                log::Warn("RecyclingListView '{}': the cell factory made nothing", gameObject()->Name());
                break;
            }
            if (made->transform()->Parent() != content->transform())
                made->transform()->SetParent(content->transform(), false);
            // Added as spare, so that PlaceCell sees a new index and calls the binder. The
            // iterator is taken again because push_back may have moved the cells.
            cells_.push_back({made, -1, {}});
            spare = cells_.end() - 1;
        }
        PlaceCell(*spare, index);
    }
    // Placing shown cells again picks up changes to cellSize, spacing or direction without
    // rebinding. Spares are hidden only now, so a cell reused in this pass is not switched off and
    // on.
    for (Cell& c : cells_) {
        if (c.index >= 0) {
            PlaceCell(c, c.index);
        } else if (GameObject* go = c.object.Get(); go != nullptr && go->ActiveSelf()) {
            go->SetActive(false);
        }
    }
    if (itemFactory_) {
        // An item the factory made on its own has no template to wait for: it goes once it leaves.
        std::erase_if(cells_, [](Cell& c) {
            // Limited to item factory mode because cells of the cell factory have no template name
            // either, yet must survive as spares.
            if (c.index >= 0 || !c.templateName.empty()) return false;
            if (GameObject* go = c.object.Get()) Destroy(go);
            return true;
        });
    }
}

// Finds which claimed cell the factory returned by comparing objects, places that one and releases
// the others. This happens before the null check, so nothing stays claimed when the factory fails.
bool RecyclingListView::MakeItem(int index) {
    GameObject* made = itemFactory_(*this, index);
    // Items the factory took and did not hand back wait again; cells_ may have grown meanwhile.
    bool placed = false;
    for (Cell& c : cells_) {
        if (c.index != kClaimed) continue;
        c.index = -1;
        if (c.object.Get() == made && !placed) {
            PlaceCell(c, index);
            placed = true;
        }
    }
    if (made == nullptr) {
        log::Warn("RecyclingListView '{}': the item factory made nothing for item {}", gameObject()->Name(),
                  index);
        return false;
    }
    if (!placed) {
        // Not from NewItem: the list keeps it for this index only and destroys it once it leaves.
        if (ScrollRect* s = Scroll();
            s && s->content && made->transform()->Parent() != s->content->transform())
            made->transform()->SetParent(s->content->transform(), false);
        cells_.push_back({made, -1, {}});
        PlaceCell(cells_.back(), index);
    }
    return true;
}

int RecyclingListView::IndexOf(const GameObject* cell) const {
    for (const Cell& c : cells_) {
        if (c.object.Get() == cell) return c.index;
    }
    return -1;
}

std::string_view RecyclingListView::TemplateOf(const GameObject* item) const {
    for (const Cell& c : cells_) {
        // The null test matters because the handle of a destroyed cell also gives null. The
        // returned view points into the cell, so it holds only until cells_ changes.
        if (item != nullptr && c.object.Get() == item) return c.templateName;
    }
    return {};
}

GameObject* RecyclingListView::CellFor(int index) const {
    // Without this, -1 would match a spare cell and -2 a claimed one.
    if (index < 0) return nullptr;
    for (const Cell& c : cells_) {
        if (c.index == index) return c.object.Get();
    }
    return nullptr;
}

void RecyclingListView::LateUpdate() {
    UpdateCells();
}

void RecyclingListView::DestroyCells() {
    for (Cell& c : cells_) {
        if (GameObject* go = c.object.Get()) {
            // Hidden first, so the old cells are out of sight whenever Destroy takes effect.
            go->SetActive(false);
            Destroy(go);
        }
    }
    cells_.clear();
    first_ = 0;
    last_ = -1;
}

void RecyclingListView::OnDestroy() {
    // Only forgets the handles; the cell objects belong to the content and are not destroyed here.
    cells_.clear();
}

}  // namespace zeph::engine
