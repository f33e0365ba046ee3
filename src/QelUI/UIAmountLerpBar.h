#pragma once
// Lagging bars: the target progress shows at once on one layer while a second, shown progress follows
// it over time on the other, so a loss leaves a shrinking strip and a gain a strip the bar fills.
// UIAmountLerpBar uses filled images; UISliceLerpBar width-sized bars (UISlicedProgressBar).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

class UIAmountLerpBar : public engine::ComponentT<UIAmountLerpBar> {
  public:
    engine::Handle<engine::Image> mBgBar;
    engine::Handle<engine::Image> mColorBar1;  // back layer, tinted by the change
    engine::Handle<engine::Image> mColorBar2;  // front layer
    engine::UiColor damageColor = engine::UiColor::Clear();
    engine::UiColor healColor = engine::UiColor::Clear();
    engine::UiColor baseColor = engine::UiColor::Clear();
    bool startFillAnimate = false;
    float progress = 1;
    float _progress = 0;
    float lerpSpeed = 2;

    void Awake() override;
    void Update() override;
    void ForceSetProgress(float value);
    // What an edit of the settings shows.
    void OnValidate();
};

// A bar that grows from its left edge to maxWidth · progress, never thinner than minWidthHide unless 0.
class UISlicedProgressBar : public engine::ComponentT<UISlicedProgressBar> {
  public:
    float maxWidth = 256;
    float minWidthHide = 8;
    float _progress = 1;
    engine::Handle<engine::RectTransform> rect;

    void Awake() override;
    [[nodiscard]] float progress() const { return _progress; }
    void SetProgress(float value);
    void Refresh();
};

class UISliceLerpBar : public engine::ComponentT<UISliceLerpBar> {
  public:
    engine::Handle<engine::Image> mBgBar;
    engine::Handle<engine::Image> mImageBar1;
    engine::Handle<engine::Image> mImageBar2;
    engine::Handle<UISlicedProgressBar> mBar1;  // back layer
    engine::Handle<UISlicedProgressBar> mBar2;  // front layer
    engine::UiColor decreaseColor = engine::UiColor::White();
    engine::UiColor increseColor = engine::UiColor::White();
    engine::UiColor baseColor = engine::UiColor::White();
    bool startFillAnimate = false;
    float progress = 1;
    float _progress = 0;
    float lerpSpeed = 2;

    void Awake() override;
    void Update() override;
    void ForceSetProgress(float value);
    void OnValidate();

  private:
    void TakeImages();
};

}  // namespace zeph
