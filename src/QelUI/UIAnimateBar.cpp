/*
 * Fill changes go through one setter that sets itself up on first use, so it can be called before
 * Awake.
 */
#include "QelUI/UIAnimateBar.h"

#include <algorithm>

namespace zeph {

void UIAnimateBar::Init() {
    if (m_isInit) return;
    // Set before the nested SetFillAmount, which calls Init again; the flag ends that recursion.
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

}  // namespace zeph
