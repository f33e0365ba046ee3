/*
 * Holds the paging state shared by the setup, the drag handlers and the per-frame glide. Start
 * runs InitPage unless manualInit is set, in which case the owner must call it, since paging and
 * drags have no effect before that.
 */
#pragma once
// A pager over a horizontal scroll view: one cell per page laid one view-width apart, settling on a page
// after every drag and moving one page further on a short flick. UIPageHandle shows its dots.

#include "QelUI/UIBaseTab.h"
#include "QelUI/UIPageHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class UIPageView : public engine::ComponentT<UIPageView>,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
  public:
    engine::Handle<engine::ScrollRect> rect;
    float targethorizontal = 0;
    bool isDrag = false;
    // Normalized scroll position of each page, indexed by page and rebuilt by InitPage.
    std::vector<float> posList;
    // Stays -1 until a page is chosen, so that the first choice of page 0 is reported as a change.
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    engine::Handle<engine::RectTransform> content;
    bool stopMove = true;
    // Glide speed: a glide ends after 1 / smooting seconds, 0.25 s for 4.
    float smooting = 4;
    // Smallest flick, as a share of 1 / page count.
    float sensitivity = 0.15f;
    // Seconds since the current glide began, not a point in time.
    float startTime = 0;
    bool _isInitFinished = false;
    bool manualInit = false;
    engine::Handle<engine::GameObject> cellTemplate;
    // The number of pages; InitPage overwrites it unless it is given a pageMax of 0.
    int cellTemplateFillCount = 0;
    float startDragHorizontal = 0;
    engine::Handle<UIPageHandle> mPageHandle;

    void Start() override {
        if (!manualInit) InitPage(0, 0);
    }
    void Update() override;

    [[nodiscard]] int page();
    void InitPage(int pageIndex, int pageMax);
    void FillCell();
    void InitPageHandle(int childCount);
    void PageTo(int index) { PageTo(index, false); }
    void PageTo(int index, bool noEffect);
    engine::Routine _PageTo(int index, bool noEffect);
    void SetPageIndex(int index);
    void GetIndex(int index);
    void OnPageValueChange(int index) { PageTo(index, false); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    void ChangePage(int index);
    [[nodiscard]] engine::RectTransform* OwnRect() const;
};

}  // namespace zeph
