#pragma once
// Fills a raw image by scaling it and cutting its texture rect, and scrolls the texture.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/RawImage.h"

namespace zeph {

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

}  // namespace zeph
