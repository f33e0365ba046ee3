#pragma once
// Pulses a graphic's colour between currentColor and targetColor with the periodic wave of SineBase.

#include "QelBehaviour/SineBase.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace zeph {

class UISineColor : public engine::ComponentT<UISineColor, SineBase> {
  public:
    engine::UiColor targetColor{1, 0, 0, 1};
    engine::UiColor currentColor = engine::UiColor::White();
    engine::Handle<engine::Graphic> graphic;

    // Its own creation step replaces the wave's start step: no random start phase, the phase starts at 0.
    void Awake() override {
        AfterInit();
        graphic = gameObject()->GetComponent<engine::Graphic>();
    }
    void Start() override {}

  protected:
    void AfterInit() override { magnitude(1); }
    void UpdateFromPhase(float v) override {
        const float t = std::clamp((v + 1) / 2, 0.0f, 1.0f);
        if (graphic) graphic->color = engine::UiColor::Lerp(currentColor, targetColor, t);
    }
};

}  // namespace zeph
