#include "QelUI/UIAmountBar.h"
#include "QelUI/UIAnimateBar.h"
#include "QelUI/UISliderPin.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

void UIAmountBar::SetMaxCount(int count) {
    count = std::clamp(count, 0, maxCountLimit);
    if (count == _maxCount) return;
    _maxCount = count;
    UpdateMaxCountChange(count);
}

void UIAmountBar::UpdateMaxCountChange(int count) {
    if (amountSwitchChild) amountSwitchChild->SetIndex(count);
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        minWidth + offsetWidth * static_cast<float>(count));
    }
}

void UIAmountBar::SetCurCount(int count) {
    count = std::clamp(count, 0, _maxCount);
    if (count == _curCount) return;
    _curCount = count;
    if (indexSwitchChild) indexSwitchChild->SetIndex(count);
}

void UIAmountBar::UpdateCurCountChange(int count) {
    if (indexSwitchChild) indexSwitchChild->SetIndex(count);
}

engine::Vec3 UIAmountBar::GetChildPosition(int index) const {
    return amountSwitchChild ? amountSwitchChild->GetChildPosition(index) : engine::Vec3{};
}

void UIAnimateBar::Init() {
    if (m_isInit) return;
    m_isInit = true;
    if (m_barUI) m_initUvRectWidth = m_barUI->uvRect.width;
    SetFillAmount(m_fillAmount);
}

void UIAnimateBar::SetFillAmount(float value) {
    Init();
    m_fillAmount = std::clamp(value, 0.0f, 1.0f);
    engine::RawImage* bar = m_barUI.Get();
    if (!bar) return;
    engine::Vec3 s = bar->transform()->LocalScale();
    s.x = m_fillAmount;
    bar->transform()->SetLocalScale(s);
    bar->uvRect.width = m_initUvRectWidth * m_fillAmount;
}

void UIAnimateBar::Update() {
    if (m_barUI) m_barUI->uvRect.x -= m_speed;
}

void UISliderPin::Update() {
    engine::Slider* s = slider.Get();
    if (!s || !s->fillRect) return;
    engine::RectTransform* fill = s->fillRect.Get();
    const engine::Vec3 fillPos = fill->transform()->Position();
    const engine::UiRect r = fill->rect();
    engine::Vec3 p = transform()->Position();
    switch (s->direction) {
        case engine::Slider::Direction::LeftToRight:
            p.x = fillPos.x + r.width * 0.5f;
            break;
        case engine::Slider::Direction::RightToLeft:
            p.x = fillPos.x - r.width * 0.5f;
            break;
        case engine::Slider::Direction::BottomToTop:
            p.y = fillPos.y + r.height * 0.5f;
            break;
        case engine::Slider::Direction::TopToBottom:
            p.y = fillPos.y - r.height * 0.5f;
            break;
    }
    engine::SetLastingPosition(transform(), p);
}

}  // namespace zeph
