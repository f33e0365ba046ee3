#pragma once
// RpInfoRoot: a red-bag balance display. It shows the coin balance, plays the gain effect (a burst and
// "+N") when the balance grows, opens the withdrawal screen from "btnWithdraw", may open the withdrawal
// guide once the coins reach the first withdrawal option, and after the guide alternates the withdrawal
// tip every 10 s.

#include "audio_fx/RBBhvParticle.h"
#include "cash/UIFlyTipRoot.h"
#include "cash/WithdrawTips.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class RpInfoRoot : public engine::ComponentT<RpInfoRoot> {
  public:
    static constexpr float kTipPeriod = 10;

    static void RegisterMethods(engine::MethodTable<RpInfoRoot>& t) {
        t.Add("OnBtnClick", &RpInfoRoot::OnBtnClick);
    }

    bool isRefWithdraw = false;
    engine::Handle<engine::Transform> trsFRedBagRoot;
    engine::Handle<engine::Text> txtFRB;
    engine::Handle<engine::Text> txtWithdrawTip;
    engine::Handle<RBBhvParticle> goMoneyBomb;
    engine::Handle<UIFlyTipRoot> goFlyTipRoot;
    engine::Handle<engine::Text> moneyStyleTex;
    engine::Handle<WithdrawTips> goWithdrawTip;
    bool isPos = false;
    double lastCoin = 0;
    float tipTimer = 0;
    int tipToggleCount = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RefreshBalance();
    void RequestWithDrawState();
    // True when the withdrawal information cannot be used: none, no data, no provider or no option.
    [[nodiscard]] static bool CheckWithdrawalInfoResponseData();
    void OnBtnClick(const engine::MessageArg& arg);
    void RefreshIbu();
    void TickTip(float deltaTime);

  private:
    bool started_ = false;
};

}  // namespace zeph
