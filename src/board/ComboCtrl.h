#pragma once
// ComboCtrl: counts the syntheses that follow each other within a second and, from the second one on,
// plays the animated combo banner (the IComboBanner on `uiCombo`, hidden or not).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class ComboCtrl : public engine::ComponentT<ComboCtrl> {
  public:
    static inline ComboCtrl* I = nullptr;

    float checkTime = 1.0f;
    int comboCounter = 0;
    engine::Handle<engine::GameObject> uiCombo;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Synthesis();
};

}  // namespace zeph
