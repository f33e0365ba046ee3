#pragma once
// UIProgressAmount: a two-layer bar like the lagging bars, whose background pulses toward a danger
// colour while the value is low. UIHeartBar: a row of hearts filled in turn by one progress value.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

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

class UIHeartBar : public engine::ComponentT<UIHeartBar> {
  public:
    int maxCount = 3;
    engine::UiColor heartColor = engine::UiColor::White();
    float _progress = 1;
    bool _refresh_flag = false;

    [[nodiscard]] engine::UiColor HeartColor() const { return heartColor; }
    void SetHeartColor(engine::UiColor c);
    [[nodiscard]] float Progress() const { return _progress; }
    void SetProgress(float p);
    void Update() override;
    void UpdateBarState();
};

}  // namespace zeph
