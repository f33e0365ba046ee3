#include "QelUI/UIProgressAmount.h"
#include "QelUI/UIHeartBar.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::UiColor;

void UIProgressAmount::Start() {
    if (imageTop) imageTop->color = colorHeal;
    _progress = progress;
    UpdateBarState();
}

void UIProgressAmount::Update() {
    if (std::abs(progress - _progress) < 0.01f) {
        _progress = progress;
    } else {
        _progress += (progress - _progress) * std::clamp(2 * engine::Time::DeltaTime(), 0.0f, 1.0f);
    }
    UpdateBarState();
    CheckLessHpFade();
}

void UIProgressAmount::UpdateBarState() {
    engine::Image* bottom = imageBottom.Get();
    engine::Image* top = imageTop.Get();
    if (progress >= _progress) {
        if (bottom) {
            bottom->SetFillAmount(progress);
            bottom->color = colorIncrease;
        }
        if (top) top->SetFillAmount(_progress);
    } else {
        if (bottom) {
            bottom->SetFillAmount(_progress);
            bottom->color = colorReduce;
        }
        if (top) top->SetFillAmount(progress);
    }
}

void UIProgressAmount::CheckLessHpFade() {
    engine::Image* bg = imageBg.Get();
    const float dt = engine::Time::DeltaTime();
    if (progress <= dangerRange) {
        _dangerFadeTime += 2 * dt;
        const float f = std::fmod(_dangerFadeTime, 1.0f);
        const float w = 2 * (f > 0.5f ? 1 - f : f);
        if (bg) bg->color = UiColor::Lerp(colorBg, colorDanger, w);
    } else if (bg) {
        // Unclamped on purpose: a long frame overshoots, as the pulse always has.
        bg->color = UiColor::Lerp(bg->color, colorBg, 10 * dt);
    }
}

void UIHeartBar::SetHeartColor(UiColor c) {
    if (c == heartColor) return;
    heartColor = c;
    _refresh_flag = true;
}

void UIHeartBar::SetProgress(float p) {
    if (p == _progress) return;
    _progress = p;
    _refresh_flag = true;
}

void UIHeartBar::Update() {
    if (!_refresh_flag) return;
    _refresh_flag = false;
    UpdateBarState();
}

void UIHeartBar::UpdateBarState() {
    if (maxCount == 0) maxCount = 1;
    const float s = 1.0f / static_cast<float>(maxCount);
    engine::Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* heart = t->GetChild(i)->gameObject();
        if (i >= maxCount) {
            heart->SetActive(false);
            continue;
        }
        heart->SetActive(true);
        engine::Image* fill =
            heart->transform()->ChildCount() > 0
                ? heart->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()
                : nullptr;
        if (!fill) {
            engine::log::Warn("子节点必须是Image 套 Image");
            continue;
        }
        fill->color = heartColor;
        const float base = static_cast<float>(i) * s;
        fill->SetFillAmount(_progress > base ? (_progress - base) / s : 0.0f);
    }
}

}  // namespace zeph
