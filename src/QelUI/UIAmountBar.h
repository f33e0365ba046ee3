#pragma once
// Count bars and bar helpers: UIAmountBar shows slots and filled slots through two switches and sizes
// itself to the slots; UIAnimateBar fills a raw image by scaling it and cutting its texture rect, and
// scrolls the texture; UISliderPin keeps an object at the moving end of a slider's fill.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

namespace zeph {

class UIAmountBar : public engine::ComponentT<UIAmountBar> {
  public:
    engine::Handle<UISwitchChild> amountSwitchChild;
    engine::Handle<UISwitchChild> indexSwitchChild;
    float minWidth = 100;
    float offsetWidth = 40;
    int maxCountLimit = 10;
    int _maxCount = 10;
    int _curCount = 10;

    [[nodiscard]] int maxCount() const { return _maxCount; }
    void SetMaxCount(int count);
    [[nodiscard]] int curCount() const { return _curCount; }
    void SetCurCount(int count);
    void UpdateMaxCountChange(int count);
    void UpdateCurCountChange(int count);
    [[nodiscard]] engine::Vec3 GetChildPosition(int index) const;
};

class UIAnimateBar : public engine::ComponentT<UIAnimateBar> {
  public:
    engine::Handle<engine::RawImage> m_barUI;
    float m_speed = 0;  // texture units per frame, not scaled by time
    float m_fillAmount = 0;
    float m_initUvRectWidth = 0;
    bool m_isInit = false;

    void Awake() override { Init(); }
    void Update() override;
    void Init();
    [[nodiscard]] float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float value);
};

class UISliderPin : public engine::ComponentT<UISliderPin> {
  public:
    engine::Handle<engine::Slider> slider;
    void Update() override;
};

}  // namespace zeph
