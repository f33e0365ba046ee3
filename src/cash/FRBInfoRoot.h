#pragma once
// FRBInfoRoot: the practice balance's widget in scene "Game": "$" and the balance, a bar toward 10000, a
// flying "+n" and a money burst when the shown balance changes, and a withdraw button that opens
// UIFRBWithdraw. It shows only while the server's earning switch is on and listens for "FRB_Refresh"
// (practice money landing) only while shown.

#include "audio_fx/RBBhvParticle.h"
#include "cash/UIFlyTipRoot.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class FRBInfoRoot : public engine::ComponentT<FRBInfoRoot> {
  public:
    static constexpr int kGoal = 10000;  // the balance the bar fills toward

    engine::Handle<engine::Transform> trsFRedBagRoot;  // where practice money flies to
    engine::Handle<engine::Text> txtFRB;
    engine::Handle<engine::Image> bar;
    engine::Handle<RBBhvParticle> goMoneyBomb;
    engine::Handle<UIFlyTipRoot> goFlyTipRoot;
    engine::Handle<engine::Text> txtWithdrawTip;       // not written here
    engine::Handle<engine::GameObject> goWithdrawTip;  // not written here

    static void RegisterMethods(engine::MethodTable<FRBInfoRoot>& t) {
        t.Add("OnBtnClick", &FRBInfoRoot::OnBtnClick);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshBalance();
    void OnBtnClick(const engine::MessageArg& arg);
    [[nodiscard]] int LastShown() const { return lastShown_; }

  private:
    void ShowGain(int delta);

    int lastShown_ = 0;
};

}  // namespace zeph
