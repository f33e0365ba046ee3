#include "QelUI/UIPageView.h"
#include "QelUI/UIDisplayList.h"
#include "QelUI/UIDropList.h"
#include "QelUI/UIPageHandle.h"
#include "QelUI/UIScrollImage.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::GameObject;
using engine::Transform;

// ---- UIPageHandle

void UIPageHandle::Init(int page, int pageMax) {
    (void)page;  // the dots show curIndex
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(true);
    if (t->ChildCount() < pageMax) {
        if (t->ChildCount() == 0) {
            engine::log::Warn("UIPageHandle on '{}': no dot to copy", gameObject()->Name());
        } else {
            GameObject* source = t->GetChild(0)->gameObject();
            while (t->ChildCount() < pageMax) {
                GameObject* copy = engine::Instantiate(source);
                copy->transform()->SetParent(t, true);
                copy->transform()->SetLocalScale(engine::Vec3::One());
                copy->transform()->SetLocalRotation(engine::Quat::Identity());
            }
        }
    } else {
        for (int i = pageMax; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    }
    _UpdateTab(curIndex);
    UpdateBindEvent();
}

void UIPageHandle::UpdateTabState(GameObject* handle, bool selected) {
    Transform* t = handle->transform();
    auto* graphic = t->ChildCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::Graphic>()
                                        : handle->GetComponent<engine::Graphic>();
    if (graphic) graphic->color = engine::UiColor{1, 1, 1, selected ? 1.0f : 0.6f};
}

void UIPageHandle::OnButtonDown(int index) {
    if (index < 0 || index >= transform()->ChildCount()) return;
    engine::TweenFx::DOPunchScale(transform()->GetChild(index), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1)
        .SetEase(engine::Ease::Linear);
}

// ---- UIPageView

engine::RectTransform* UIPageView::OwnRect() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

int UIPageView::page() {
    if (currentPageIndex < 0) currentPageIndex = 0;
    return currentPageIndex;
}

void UIPageView::InitPage(int pageIndex, int pageMax) {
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
    for (int i = 0; i < n; ++i) posList.push_back(w * static_cast<float>(i) / divisor);
    InitPageHandle(n);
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
        for (int i = ct->ChildCount() - 1; i >= cellTemplateFillCount; --i)
            engine::DestroyImmediate(ct->GetChild(i)->gameObject());
    }
    for (int i = 0; i < ct->ChildCount(); ++i) {
        Transform* child = ct->GetChild(i);
        const engine::Vec3 p = child->LocalPosition();
        engine::SetLastingLocalPosition(
            child, {w * (static_cast<float>(child->GetSiblingIndex()) + 0.5f), p.y, p.z});
    }
}

void UIPageView::InitPageHandle(int childCount) {
    UIPageHandle* dots = mPageHandle.Get();
    if (!dots) return;
    dots->Init(0, childCount);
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
    if (index < 0 || index >= static_cast<int>(posList.size())) co_return;
    const float target = posList[static_cast<std::size_t>(index)];
    if (noEffect) {
        if (rect) rect->SetHorizontalNormalizedPosition(target);
    } else {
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
    currentPageIndex = index;
    if (OnPageChanged) OnPageChanged(index);
}

void UIPageView::SetPageIndex(int index) {
    ChangePage(index);
}

void UIPageView::GetIndex(int index) {
    if (UIPageHandle* dots = mPageHandle.Get()) dots->_OnButtonDown(index);
}

void UIPageView::Update() {
    if (isDrag || stopMove || !rect) return;
    startTime += engine::Time::DeltaTime();
    const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
    const float p = rect->horizontalNormalizedPosition();
    rect->SetHorizontalNormalizedPosition(p + (targethorizontal - p) * t);
    if (startTime * smooting >= 1) stopMove = true;
}

void UIPageView::OnBeginDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isInitFinished || !rect) return;
    isDrag = true;
    startDragHorizontal = rect->horizontalNormalizedPosition();
}

void UIPageView::OnEndDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!_isInitFinished || !rect || posList.empty()) return;
    const float raw = rect->horizontalNormalizedPosition();
    const float p = std::clamp(raw, 0.0f, 1.0f);
    const float span = 1.0f / static_cast<float>(posList.size());
    const float d = std::abs(raw - startDragHorizontal);
    int step = 0;
    // A drag of half a page or more needs no step: the nearest page already is the next one.
    if (d / span > sensitivity && d < span * 0.5f) step = raw > startDragHorizontal ? 1 : -1;
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(posList.size()); ++i) {
        if (std::abs(posList[static_cast<std::size_t>(i)] - p) <
            std::abs(posList[static_cast<std::size_t>(nearest)] - p))
            nearest = i;
    }
    const int index = std::clamp(nearest + step, 0, static_cast<int>(posList.size()) - 1);
    ChangePage(index);
    GetIndex(index);
    targethorizontal = posList[static_cast<std::size_t>(index)];
    isDrag = false;
    startTime = 0;
    stopMove = false;
}

// ---- UIDropList

void UIDropList::Awake() {
    if (engine::RectTransform* area = contentArea.Get()) {
        _dropListSize = area->rect().size();
        area->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, minSize);
    }
    if (engine::Button* b = m_Button.Get()) {
        engine::Handle<engine::Component> self(this);
        b->onClick.AddListener([self, this] {
            if (self) OnClick();
        });
    }
    isShow_ = false;
}

void UIDropList::OnClick() {
    if (isMoving) return;
    onChangeDisplay.Invoke(isShow_);
    engine::RectTransform* area = contentArea.Get();
    if (!area) return;
    isMoving = true;
    const bool opening = !isShow_;
    const float to = opening ? _dropListSize.y : minSize;
    engine::Handle<engine::Component> self(this);
    engine::Tween::To(
        [area] { return area->rect().height; },
        [area](float h) { area->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h); }, to,
        0.4f)
        .SetId(gameObject())
        .SetLink(area->Watch())
        .OnComplete([self, this, opening] {
            if (!self) return;
            isShow_ = opening;
            isMoving = false;
        });
}

void UIDropList::OnDestroy() {
    engine::Tweens::Kill(gameObject());
}

// ---- UIDisplayList

void UIDisplayList::SetDisplay(const std::vector<std::string>& names) {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        go->SetActive(std::find(names.begin(), names.end(), go->Name()) != names.end());
    }
}

void UIDisplayList::SetDisplay(const std::vector<int>& indexes) {
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        child->gameObject()->SetActive(std::find(indexes.begin(), indexes.end(), child->GetSiblingIndex()) !=
                                       indexes.end());
    }
}

std::vector<GameObject*> UIDisplayList::GetDisplayObjects() const {
    std::vector<GameObject*> out;
    ForEachDisplayChild([&](Transform* child) { out.push_back(child->gameObject()); });
    return out;
}

GameObject* UIDisplayList::GetDisplayFirst() const {
    const auto shown = GetDisplayObjects();
    return shown.empty() ? nullptr : shown.front();
}

void UIDisplayList::ForEachDisplayChild(const std::function<void(Transform*)>& action) const {
    const Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->ActiveSelf() && action) action(child);
    }
}

// ---- UIScrollImage

void UIScrollImage::Awake() {
    // The engine's raw image carries its own texture rect, so no material of its own is needed.
    image = gameObject()->GetComponent<engine::RawImage>();
}

void UIScrollImage::Update() {
    offset -= velocity * engine::Time::DeltaTime();
    if (engine::RawImage* raw = image.Get()) {
        raw->uvRect.x = offset.x;
        raw->uvRect.y = offset.y;
    }
}

}  // namespace zeph
