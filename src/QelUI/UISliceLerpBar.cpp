/*
 * Drives two stacked bars from a target and a value that eases after it. Each Update moves
 * _progress, then decides which bar shows which value and tints the back one by direction.
 * ForceSetProgress sets both values together, so nothing is left to ease.
 */
#include "QelUI/UISliceLerpBar.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace zeph {

namespace {

void Tint(engine::Image* image, engine::UiColor c) {
    if (image) image->color = c;
}

}  // namespace

void UISliceLerpBar::TakeImages() {
    // Fills only empty handles, so images assigned beforehand are kept.
    if (mBar1 && !mImageBar1) mImageBar1 = mBar1->gameObject()->GetComponent<engine::Image>();
    if (mBar2 && !mImageBar2) mImageBar2 = mBar2->gameObject()->GetComponent<engine::Image>();
}

void UISliceLerpBar::Awake() {
    TakeImages();
    // When startFillAnimate is set, this is skipped and Update eases from the stored _progress.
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
    // Going from 0.2 to 0.7, the back bar shows 0.7 and the front climbs from 0.2; on the way down
    // the roles swap.
    if (mBar1) mBar1->SetProgress(rising ? progress : _progress);
    if (mBar2) mBar2->SetProgress(rising ? _progress : progress);
}

void UISliceLerpBar::OnValidate() {
    TakeImages();
    Tint(mImageBar2.Get(), baseColor);
    ForceSetProgress(progress);
}

}  // namespace zeph
