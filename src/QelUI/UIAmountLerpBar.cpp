#include "QelUI/UIAmountLerpBar.h"
#include "QelUI/UISliceLerpBar.h"
#include "QelUI/UISlicedProgressBar.h"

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

// ---- UIAmountLerpBar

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

// ---- UISlicedProgressBar

void UISlicedProgressBar::Awake() {
    rect = gameObject()->GetComponent<engine::RectTransform>();
    if (rect) rect->SetPivot({0, 0.5f});
}

void UISlicedProgressBar::SetProgress(float value) {
    _progress = std::clamp(value, 0.0f, 1.0f);
    Refresh();
}

void UISlicedProgressBar::Refresh() {
    float width = maxWidth * _progress;
    if (width > 0 && width < minWidthHide) width = minWidthHide;
    if (engine::RectTransform* r = rect.Get())
        r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

// ---- UISliceLerpBar

void UISliceLerpBar::TakeImages() {
    if (mBar1 && !mImageBar1) mImageBar1 = mBar1->gameObject()->GetComponent<engine::Image>();
    if (mBar2 && !mImageBar2) mImageBar2 = mBar2->gameObject()->GetComponent<engine::Image>();
}

void UISliceLerpBar::Awake() {
    TakeImages();
    if (!startFillAnimate) ForceSetProgress(1);
}

void UISliceLerpBar::ForceSetProgress(float value) {
    progress = _progress = value;
    if (mBar1) mBar1->SetProgress(value);
    if (mBar2) mBar2->SetProgress(value);
}

void UISliceLerpBar::Update() {
    _progress += (progress - _progress) * std::clamp(lerpSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const bool rising = progress > _progress;
    Tint(mImageBar1.Get(), rising ? increseColor : decreaseColor);
    Tint(mImageBar2.Get(), baseColor);
    if (mBar1) mBar1->SetProgress(rising ? progress : _progress);
    if (mBar2) mBar2->SetProgress(rising ? _progress : progress);
}

void UISliceLerpBar::OnValidate() {
    TakeImages();
    Tint(mImageBar2.Get(), baseColor);
    ForceSetProgress(progress);
}

}  // namespace zeph
