#pragma once
// Lagging bars: the target progress shows at once on one layer while a second, shown progress follows
// it over time on the other, so a loss leaves a shrinking strip and a gain a strip the bar fills.
// UIAmountLerpBar uses filled images; UISliceLerpBar is the width-sized form.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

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

}  // namespace zeph
