#pragma once
// UIProgressAmount: a two-layer bar like the lagging bars, whose background pulses toward a danger
// colour while the value is low.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"

namespace zeph {

class UIProgressAmount : public engine::ComponentT<UIProgressAmount> {
  public:
    engine::Handle<engine::Image> imageBg;
    engine::Handle<engine::Image> imageBottom;
    engine::Handle<engine::Image> imageTop;
    engine::UiColor colorBg = engine::UiColor::Clear();
    engine::UiColor colorHeal = engine::UiColor::Clear();
    engine::UiColor colorDanger = engine::UiColor::Clear();
    engine::UiColor colorReduce = engine::UiColor::Clear();
    engine::UiColor colorIncrease = engine::UiColor::Clear();
    float dangerRange = 0.2f;
    float progress = 0;
    float _progress = 0;
    float _dangerFadeTime = 0;

    void Start() override;
    void Update() override;
    void UpdateBarState();
    void CheckLessHpFade();
};

}  // namespace zeph
