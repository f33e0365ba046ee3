/*
 * Lays out one cell per page, works out the scroll position of each page and moves the scroll view
 * between them. InitPage prepares cells, posList and dots, and paging requests wait until it has
 * finished. Both _PageTo and OnEndDrag choose a page, report it through ChangePage and GetIndex,
 * and set a target that Update glides to. The flags isDrag and stopMove decide whether Update may
 * move the view.
 */
#include "QelUI/UIPageView.h"

#include "QelUI/UIPageHandle.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::GameObject;

using engine::Transform;

engine::RectTransform* UIPageView::OwnRect() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

int UIPageView::page() {
    // The 0 is stored, not just returned, so a later ChangePage(0) counts as no change.
    if (currentPageIndex < 0) currentPageIndex = 0;
    return currentPageIndex;
}

void UIPageView::InitPage(int pageIndex, int pageMax) {
    // A pageMax of 0 keeps the count already set in cellTemplateFillCount.
    if (pageMax != 0) cellTemplateFillCount = pageMax;
    const int n = cellTemplateFillCount;
    FillCell();
    rect = gameObject()->GetComponent<engine::ScrollRect>();
    engine::RectTransform* own = OwnRect();
    const float w = own ? own->rect().width : 0;
    const float h = own ? own->rect().height : 0;
    if (content) content->SetSizeDelta({w * static_cast<float>(n), h});
    posList.clear();
    const float contentWidth = w * static_cast<float>(n);
    float divisor = contentWidth - w;
    if (divisor == 0) divisor = 0.1f;
    // Positions are normalized to the scrollable width: 4 pages of width 300 give a divisor of 900
    // and positions 0, 1/3, 2/3 and 1.
    for (int i = 0; i < n; ++i) posList.push_back(w * static_cast<float>(i) / divisor);
    InitPageHandle(n);
    // On the first run _isInitFinished is still false here, so _PageTo cannot get past its wait
    // before the setup is complete.
    StartCoroutine(_PageTo(pageIndex, true));
    _isInitFinished = true;
}

void UIPageView::FillCell() {
    engine::RectTransform* own = OwnRect();
    engine::RectTransform* c = content.Get();
    if (!own || !c) {
        engine::log::Warn("UIPageView on '{}': no rect or content for the cells", gameObject()->Name());
        return;
    }
    const float w = own->rect().width;
    Transform* ct = c->transform();
    const int d = cellTemplateFillCount - ct->ChildCount();
    if (d > 0) {
        if (!cellTemplate) {
            engine::log::Warn("UIPageView on '{}': no cell template", gameObject()->Name());
        } else {
            const Transform* tt = cellTemplate->transform();
            for (int i = 0; i < d; ++i) {
                GameObject* copy = engine::Instantiate(cellTemplate.Get());
                copy->transform()->SetParent(ct, true);
                copy->transform()->SetLocalScale(tt->LocalScale());
                engine::SetLastingLocalPosition(copy->transform(), tt->LocalPosition());
            }
        }
    } else if (d < 0) {
        // Going from the end keeps the remaining indices valid, and immediate destruction keeps
        // removed cells out of the layout loop below.
        for (int i = ct->ChildCount() - 1; i >= cellTemplateFillCount; --i)
            engine::DestroyImmediate(ct->GetChild(i)->gameObject());
    }
    for (int i = 0; i < ct->ChildCount(); ++i) {
        Transform* child = ct->GetChild(i);
        const engine::Vec3 p = child->LocalPosition();
        // The half puts x at the middle of each slot: for a width of 300, cells sit at 150, 450,
        // 750 and so on. Their y and z are kept.
        engine::SetLastingLocalPosition(
            child, {w * (static_cast<float>(child->GetSiblingIndex()) + 0.5f), p.y, p.z});
    }
}

void UIPageView::InitPageHandle(int childCount) {
    UIPageHandle* dots = mPageHandle.Get();
    if (!dots) return;
    dots->Init(0, childCount);
    // The dots are a separate component that may outlive this one, so the listener tests the
    // handle first.
    engine::Handle<engine::Component> self(this);
    dots->onTabChange.AddListener([self, this](int index) {
        if (self) OnPageValueChange(index);
    });
}

void UIPageView::PageTo(int index, bool noEffect) {
    StartCoroutine(_PageTo(index, noEffect));
}

engine::Routine UIPageView::_PageTo(int index, bool noEffect) {
    auto ready = [this] { return _isInitFinished; };
    if (!_isInitFinished) co_await engine::WaitUntil{ready};
    // An index outside the page list is ignored, and so is each request while the list is empty.
    if (index < 0 || index >= static_cast<int>(posList.size())) co_return;
    const float target = posList[static_cast<std::size_t>(index)];
    if (noEffect) {
        if (rect) rect->SetHorizontalNormalizedPosition(target);
    } else {
        // Restarting the clock and clearing both flags hands the movement to Update, which starts
        // from wherever the view is now.
        targethorizontal = target;
        isDrag = false;
        startTime = 0;
        stopMove = false;
    }
    ChangePage(index);
    GetIndex(index);
}

void UIPageView::ChangePage(int index) {
    if (index == currentPageIndex) return;
    // Stored before the callback runs, so a callback that asks for page() gets the new page.
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void UIPageView::SetPageIndex(int index) {
    // Records and reports the page only; neither the scroll position nor the dots are touched.
    ChangePage(index);
}

void UIPageView::GetIndex(int index) {
    if (UIPageHandle* dots = mPageHandle.Get()) dots->_OnButtonDown(index);
}

void UIPageView::Update() {
    if (isDrag || stopMove || !rect) return;
    startTime += engine::Time::DeltaTime();
    // The growing fraction t applies to the distance still left. With smooting 4 and 0.05 s
    // frames, t is 0.2, 0.4, 0.6, 0.8 and 1, leaving 0.8, 0.48, 0.192, 0.0384 and 0 of the way. At
    // t = 1 the view lands on the target, and only then does the glide stop.
    const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
    const float p = rect->horizontalNormalizedPosition();
    rect->SetHorizontalNormalizedPosition(p + (targethorizontal - p) * t);
    if (startTime * smooting >= 1) stopMove = true;
}

void UIPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isInitFinished || !rect) return;
    // Keeps Update from pulling the view towards the old target during the drag.
    isDrag = true;
    startDragHorizontal = rect->horizontalNormalizedPosition();
}

void UIPageView::OnEndDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isInitFinished || !rect || posList.empty()) return;
    const float raw = rect->horizontalNormalizedPosition();
    // The view can be pulled past its ends, so the page search uses the clamped value, while the
    // drag distance uses the raw one.
    const float p = std::clamp(raw, 0.0f, 1.0f);
    const float span = 1.0f / static_cast<float>(posList.size());
    const float d = std::abs(raw - startDragHorizontal);
    // With 4 pages span is 0.25, so a drag must exceed 0.0375 to count as a flick. From 0 to 0.1
    // the nearest page is still 0 and the step leads to page 1; a drag to 0.02 returns to page 0.
    int step = 0;
    // A drag of half a page or more needs no step: the nearest page already is the next one.
    if (d / span > sensitivity && d < span * 0.5f) step = raw > startDragHorizontal ? 1 : -1;
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(posList.size()); ++i) {
        if (std::abs(posList[static_cast<std::size_t>(i)] - p) <
            std::abs(posList[static_cast<std::size_t>(nearest)] - p))
            nearest = i;
    }
    // The clamp holds a flick beyond the first or last page on that page.
    const int index = std::clamp(nearest + step, 0, static_cast<int>(posList.size()) - 1);
    ChangePage(index);
    GetIndex(index);
    targethorizontal = posList[static_cast<std::size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

}  // namespace zeph
