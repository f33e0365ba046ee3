#pragma once
// MapScrollView: the background of the level map's scroll area, in pooled pages 1920 units tall placed
// upward from the content's bottom. Only the pages in view exist: on every scroll the pages that left the
// view go back to the pool and the ones that came in are taken from it. What is in view is reckoned with
// the screen's height (the root canvas's, in its units), at least one page, from the scroll position.

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <utility>
#include <vector>

namespace zeph {

class MapScrollView : public engine::ComponentT<MapScrollView> {
  public:
    struct PageRange {
        int first = 0;
        int end = 0;  // one past the last
    };

    engine::Handle<engine::ScrollRect> scrollView;  // empty: the scroll view on this object
    float pageHeight = 1920;
    engine::Handle<BhvEasyPool> _pool;
    // Pages in place by page index, kept sorted (a small flat map: a scroll does not allocate).
    std::vector<std::pair<int, engine::Handle<engine::Transform>>> placedPages;
    float lastScrollY = -1;

    MapScrollView() = default;
    // A copy places no pages of its own yet.
    MapScrollView(const MapScrollView& other);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] PageRange GetVisiblePages() const;
    void OnScroll(engine::Vec2 position);
    void RecyclePages(PageRange visible);
    [[nodiscard]] engine::Transform* PlacedPage(int page) const;

  private:
    [[nodiscard]] engine::ScrollRect* Scroll() const;
    [[nodiscard]] float ScreenHeight() const;
    engine::UiListenerId listener_{};
    bool listening_ = false;
};

}  // namespace zeph
