/*
 * Turns the content's scroll offset into a range of page indices and brings placedPages into line
 * with it. Awake hooks OnScroll to the scroll rect and Start calls it once by hand; each call then
 * runs GetVisiblePages, RecyclePages and the loop that fills the gaps. The position handed to
 * OnScroll is ignored, since the offset is read from the content itself.
 */
#include "screens/MapScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>

namespace zeph {

// listener_ and listening_ keep their defaults, so a copy that has not run Awake cannot remove a
// listener in OnDestroy.
MapScrollView::MapScrollView(const MapScrollView& other)
    : ComponentT(other), scrollView(other.scrollView), pageHeight(other.pageHeight), _pool(other._pool) {}

engine::ScrollRect* MapScrollView::Scroll() const {
    if (engine::ScrollRect* s = scrollView.Get()) return s;
    return GetComponent<engine::ScrollRect>();
}

void MapScrollView::Awake() {
    placedPages.reserve(8);
    engine::ScrollRect* s = Scroll();
    if (s == nullptr) return;
    scrollView = s;
    engine::Handle<MapScrollView> self(this);
    listener_ = s->onValueChanged.AddListener([self](engine::Vec2 position) {
        if (MapScrollView* view = self.Get()) view->OnScroll(position);
    });
    listening_ = true;
}

void MapScrollView::Start() {
    // The first pages, before anything has scrolled.
    OnScroll({});
}

void MapScrollView::OnDestroy() {
    if (engine::ScrollRect* s = scrollView.Get(); s && listening_)
        s->onValueChanged.RemoveListener(listener_);
    listening_ = false;
}

float MapScrollView::ScreenHeight() const {
    if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>())
        if (const engine::Canvas* root = canvas->rootCanvas())
            if (const auto* rt = root->GetComponent<engine::RectTransform>()) return rt->rect().height;
    return engine::UI::ScreenSize().y;
}

MapScrollView::PageRange MapScrollView::GetVisiblePages() const {
    engine::ScrollRect* s = Scroll();
    engine::RectTransform* content = s ? s->content.Get() : nullptr;
    // The empty range makes OnScroll recycle all placed pages and place none; the height test also
    // guards the divisions below.
    if (content == nullptr || pageHeight <= 0) return {};
    const float y = std::fabs(content->anchoredPosition().y);
    const float screen = std::max(ScreenHeight(), pageHeight);
    // An offset of 2500 with a screen of 2400 and pages of 1920 gives floor(1.30) = 1 and
    // ceil(2.55) = 3: pages 1 and 2.
    return {static_cast<int>(std::floor(y / pageHeight)),
            static_cast<int>(std::ceil((y + screen) / pageHeight))};
}

void MapScrollView::OnScroll(engine::Vec2) {
    const PageRange visible = GetVisiblePages();
    RecyclePages(visible);
    BhvEasyPool* pool = _pool.Get();
    for (int page = visible.first; page < visible.end && pool; ++page) {
        auto at = std::lower_bound(placedPages.begin(), placedPages.end(), page,
                                   [](const auto& placed, int p) { return placed.first < p; });
        if (at != placedPages.end() && at->first == page) continue;
        engine::GameObject* made = pool->Get();
        // Pages not made now stay out of placedPages, so the next scroll asks for them again.
        if (made == nullptr) break;
        engine::RectTransform* rt = engine::EnsureRectTransform(made);
        rt->SetAnchoredPosition({0, pageHeight * static_cast<float>(page)});
        rt->SetSizeDelta({0, pageHeight});
        // Inserting at the lower_bound position keeps the vector sorted, which the next search
        // depends on.
        placedPages.insert(at, {page, made->transform()});
    }
    if (engine::ScrollRect* s = Scroll(); s && s->content)
        lastScrollY = std::fabs(s->content->anchoredPosition().y);
}

void MapScrollView::RecyclePages(PageRange visible) {
    BhvEasyPool* pool = _pool.Get();
    // Walks backwards: erase returns the element after the removed one, and the decrement then
    // steps to the one before it.
    for (auto it = placedPages.end(); it != placedPages.begin();) {
        --it;
        if (it->first >= visible.first && it->first < visible.end) continue;
        if (engine::Transform* page = it->second.Get(); page && pool) pool->Put(page->gameObject());
        it = placedPages.erase(it);
    }
}

engine::Transform* MapScrollView::PlacedPage(int page) const {
    for (const auto& [index, t] : placedPages)
        if (index == page) return t.Get();
    return nullptr;
}

}  // namespace zeph
