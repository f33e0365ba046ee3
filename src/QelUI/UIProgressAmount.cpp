/*
 * Eases _progress toward progress, then draws the pair as two fills and tints the background.
 * Start makes the two equal, so the bar opens without a sweep. In Update the easing comes first,
 * because UpdateBarState compares the two values to pick fills and colours.
 */
#include "QelUI/UIProgressAmount.h"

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
        // A 0.1 s frame closes 20% of the gap; the clamp keeps a long frame from passing the
        // target.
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
        // After a drop from 0.8 to 0.5, top shows 0.5 at once while bottom shrinks behind it.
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
        // Triangle wave: f of 0.25, 0.5 and 0.75 gives 0.5, 1 and 0.5.
        const float w = 2 * (f > 0.5f ? 1 - f : f);
        if (bg) bg->color = UiColor::Lerp(colorBg, colorDanger, w);
    } else if (bg) {
        // Unclamped on purpose: a long frame overshoots, as the pulse always has.
        bg->color = UiColor::Lerp(bg->color, colorBg, 10 * dt);
    }
}

}  // namespace zeph
