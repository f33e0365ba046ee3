#include "QelUI/UIAmountLerpBar.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace zeph {

namespace {

void Fill(engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

void Tint(engine::Image* image, engine::UiColor c) {
    if (image) image->color = c;
}

}  // namespace

void UIAmountLerpBar::Awake() {
    if (!startFillAnimate) ForceSetProgress(1);
}

void UIAmountLerpBar::ForceSetProgress(float value) {
    progress = _progress = value;
    Fill(mColorBar1.Get(), value);
    Fill(mColorBar2.Get(), value);
}

void UIAmountLerpBar::Update() {
    _progress += (progress - _progress) * std::clamp(lerpSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    if (progress > _progress) {
        // Rising: the back layer jumps to the new value and the front layer catches up.
        Tint(mColorBar1.Get(), healColor);
        Tint(mColorBar2.Get(), baseColor);
        Fill(mColorBar2.Get(), _progress);
        Fill(mColorBar1.Get(), progress);
    } else {
        // Falling: the front layer drops at once and the back layer shrinks after it.
        Tint(mColorBar1.Get(), damageColor);
        Tint(mColorBar2.Get(), baseColor);
        Fill(mColorBar1.Get(), _progress);
        Fill(mColorBar2.Get(), progress);
    }
}

void UIAmountLerpBar::OnValidate() {
    Tint(mColorBar2.Get(), baseColor);
    ForceSetProgress(progress);
}

}  // namespace zeph
