#pragma once
// UIGuideTutorial: the walk through a player's first withdrawal. Mode 1 points a balance display's
// player at the withdrawal screen; mode 2 shows an example amount row and a withdraw button over the
// screen. Once its withdraw button gets past the remaining-withdrawals check it marks itself done in the
// session store and hides, and is not opened again.

#include "QelUI/UISwitchChild.h"
#include "cash/UIWithdrawCashItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/graphics/Text.h"
#include "online/records/WithdrawalData.h"

#include <optional>

namespace zeph {

class UIGuideTutorial : public engine::ComponentT<UIGuideTutorial> {
  public:
    static void RegisterMethods(engine::MethodTable<UIGuideTutorial>& t) {
        t.Add("OnBtnClick", &UIGuideTutorial::OnBtnClick);
    }

    engine::Handle<UISwitchChild> grid;
    engine::Handle<engine::GameObject> mask;
    engine::Handle<engine::GameObject> finger_RBWithdraw;
    engine::Handle<UIWithdrawCashItem> goCur;
    engine::Handle<engine::GameObject> withdrawBtn;
    engine::Handle<engine::Text> rnBalanceCoin;
    engine::Handle<engine::Text> rnBalanceMoney;
    int guideMode = 0;
    std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData1;

    void Start() override;

    void Open(int mode);
    void DoGuideAni(int mode);
    void RefreshList(const std::optional<WithdrawalInfoResponseData>& reply, int providerIndex);
    void ClickOItem();
    void BtnWithdrawCash();
    void ClickRBWithDraw();
    void ShowMask(bool show, bool restart);
    void OnBtnClick(const engine::MessageArg& arg);
};

}  // namespace zeph
