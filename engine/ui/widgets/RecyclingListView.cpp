#include "engine/ui/widgets/RecyclingListView.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace zeph::engine {

RecyclingListView::RecyclingListView(const RecyclingListView& other)
    : ComponentT(other),
      scroll(other.scroll),
      verticalList(other.verticalList),
      cellSize(other.cellSize),
      spacing(other.spacing) {}

ScrollRect* RecyclingListView::Scroll() const {
    if (ScrollRect* s = scroll.Get()) return s;
    return GetComponent<ScrollRect>();
}

void RecyclingListView::Build(int count, CellFactory factory, CellBinder binder) {
    DestroyCells();
    factory_ = std::move(factory);
    binder_ = std::move(binder);
    if (!factory_)
        log::Warn("RecyclingListView '{}': no cell factory; nothing will show", gameObject()->Name());
    count_ = std::max(0, count);
    if (ScrollRect* s = Scroll()) s->StopMovement();
    UpdateCells();
}

void RecyclingListView::SetCount(int count) {
    count_ = std::max(0, count);
    for (Cell& c : cells_) c.index = -1;  // every cell binds again
    // A shorter list may end above the view: bring its end back into view rather than show nothing.
    ScrollRect* s = Scroll();
    if (RectTransform* content = s ? s->content.Get() : nullptr) {
        LayoutContent();
        const UiRect view = s->ViewBounds();
        const float viewLength = verticalList ? view.height : view.width;
        const float contentLength = verticalList ? content->rect().height : content->rect().width;
        const float maxScroll = std::max(0.0f, contentLength - viewLength);
        Vec2 p = content->anchoredPosition();
        if (verticalList && p.y > maxScroll) p.y = maxScroll;
        if (!verticalList && -p.x > maxScroll) p.x = -maxScroll;
        content->SetAnchoredPosition(p);
    }
    UpdateCells();
}

void RecyclingListView::Refresh() {
    for (Cell& c : cells_) {
        if (c.index >= 0 && binder_ && c.object) binder_(c.object.Get(), c.index);
    }
}

void RecyclingListView::ScrollToIndex(int index) {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (content == nullptr) return;
    LayoutContent();
    const UiRect view = s->ViewBounds();
    const float viewLength = verticalList ? view.height : view.width;
    const float contentLength = verticalList ? content->rect().height : content->rect().width;
    const float maxScroll = std::max(0.0f, contentLength - viewLength);
    const float at = std::clamp(Stride() * static_cast<float>(std::clamp(index, 0, std::max(0, count_ - 1))),
                                0.0f, maxScroll);
    s->StopMovement();
    Vec2 p = content->anchoredPosition();
    // Content runs down from the top (vertical: positive y scrolls down) or right from the left edge.
    if (verticalList)
        p.y = at;
    else
        p.x = -at;
    content->SetAnchoredPosition(p);
    UpdateCells();
}

void RecyclingListView::LayoutContent() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (content == nullptr) return;
    const float length =
        count_ > 0 ? cellSize * static_cast<float>(count_) + spacing * static_cast<float>(count_ - 1) : 0.0f;
    const Vec2 pos = content->anchoredPosition();
    if (verticalList) {
        if (!(content->anchorMin() == Vec2{0, 1}) || !(content->anchorMax() == Vec2{1, 1}) ||
            !(content->pivot() == Vec2{0.5f, 1}) || content->sizeDelta().y != length) {
            content->SetPivot({0.5f, 1});
            content->Set({0, 1}, {1, 1}, {0, pos.y}, {0, length});
        }
    } else if (!(content->anchorMin() == Vec2{0, 0}) || !(content->anchorMax() == Vec2{0, 1}) ||
               !(content->pivot() == Vec2{0, 0.5f}) || content->sizeDelta().x != length) {
        content->SetPivot({0, 0.5f});
        content->Set({0, 0}, {0, 1}, {pos.x, 0}, {length, 0});
    }
}

void RecyclingListView::PlaceCell(Cell& cell, int index) {
    GameObject* go = cell.object.Get();
    if (go == nullptr) return;
    RectTransform* rt = EnsureRectTransform(go);
    const float at = Stride() * static_cast<float>(index);
    if (verticalList) {
        rt->SetPivot({0.5f, 1});
        rt->Set({0, 1}, {1, 1}, {0, -at}, {0, cellSize});
    } else {
        rt->SetPivot({0, 0.5f});
        rt->Set({0, 0}, {0, 1}, {at, 0}, {cellSize, 0});
    }
    if (!go->ActiveSelf()) go->SetActive(true);
    if (cell.index != index) {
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
    const float scrolled = verticalList ? content->anchoredPosition().y : -content->anchoredPosition().x;
    const float stride = Stride();
    if (count_ == 0 || stride <= 0.0f) {
        first_ = 0;
        last_ = -1;
    } else {
        first_ = std::clamp(static_cast<int>(std::floor(scrolled / stride)), 0, count_ - 1);
        last_ = std::clamp(static_cast<int>(std::floor((scrolled + viewLength) / stride)), 0, count_ - 1);
        // The view may stop exactly on a cell boundary: that next cell is not in view.
        if (last_ > first_ && std::fabs(static_cast<float>(last_) * stride - (scrolled + viewLength)) < 1e-3f)
            --last_;
    }
    // Cells whose item left the view become spare; spares take the items that came in.
    std::vector<int> missing;
    for (int i = first_; i <= last_; ++i) {
        const bool shown =
            std::any_of(cells_.begin(), cells_.end(), [i](const Cell& c) { return c.index == i; });
        if (!shown) missing.push_back(i);
    }
    for (Cell& c : cells_) {
        if (c.index >= 0 && (c.index < first_ || c.index > last_)) c.index = -1;
    }
    for (int index : missing) {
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
            cells_.push_back({made, -1});
            spare = cells_.end() - 1;
        }
        PlaceCell(*spare, index);
    }
    for (Cell& c : cells_) {
        if (c.index >= 0) {
            PlaceCell(c, c.index);
        } else if (GameObject* go = c.object.Get(); go != nullptr && go->ActiveSelf()) {
            go->SetActive(false);
        }
    }
}

int RecyclingListView::IndexOf(const GameObject* cell) const {
    for (const Cell& c : cells_) {
        if (c.object.Get() == cell) return c.index;
    }
    return -1;
}

GameObject* RecyclingListView::CellFor(int index) const {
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
            go->SetActive(false);
            Destroy(go);
        }
    }
    cells_.clear();
    first_ = 0;
    last_ = -1;
}

void RecyclingListView::OnDestroy() {
    cells_.clear();
}

}  // namespace zeph::engine
