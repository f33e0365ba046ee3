#pragma once
// UICombo: the combo banner of the level. Combo() pops one of its pictures, chosen at random, with a light
// burst and a shine, and hides the banner 700 ms later; a second call while one runs shows it again, and
// the first call's hide still comes 700 ms after the first call. The board's combo counter plays it.

#include "QelUI/UIFrameIndex.h"
#include "board/IComboBanner.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/ShineSweep.h"

namespace zeph {

class UICombo : public engine::ComponentT<UICombo>, public IComboBanner {
  public:
    static constexpr int kHideMilliseconds = 700;

    engine::Handle<UIFrameIndex> uIFrameIndex;       // the combo pictures
    engine::Handle<engine::ParticleSystem> psLight;  // the light burst, drawn in the interface

    static void RegisterMethods(engine::MethodTable<UICombo>& t) { t.Add("Combo", &UICombo::Combo); }

    void Awake() override;
    void Combo() override;

  private:
    engine::Task<> PopAndHide();
    bool shown_ = false;  // Combo ran: the first wake, which Combo itself may cause, does not hide it
};

}  // namespace zeph
