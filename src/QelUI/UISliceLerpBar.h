#pragma once
// A lagging bar of width-sized layers (UISlicedProgressBar): the target shows at once, the shown
// progress follows it over time.

#include "QelUI/UISlicedProgressBar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"

namespace zeph {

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
