#pragma once
// UIRBWithdrawCash: the withdrawal screen's window. It is made hidden, fetches the withdrawal information
// of the player's country and shows itself with its pop-in when the first information has come; a
// country change or a withdrawal ("ChangeCountryRefresh") fetches it again in place. Only the latest
// fetch's reply is shown and mirrored, and none after the window was closed.

#include "QelUI/UIPopAnimate.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/task/Task.h"

#include <functional>

namespace zeph {

class UIRBWithdrawCash : public engine::ComponentT<UIRBWithdrawCash> {
  public:
    static void RegisterMethods(engine::MethodTable<UIRBWithdrawCash>& t) {
        t.Add("OnBtnClick", &UIRBWithdrawCash::OnBtnClick);
    }

    engine::Handle<UIWithdrawCashRootWithItems> uIWithdrawCashRootWithItems;
    engine::Handle<UIPopAnimate> pop;
    std::function<void()> onClose;
    std::function<void()> onLoaded;
    bool isFirstShow = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Open(std::function<void()> onCloseAction, std::function<void()> onLoadedAction);
    void Close();
    void OnBtnClick(const engine::MessageArg& arg);
    engine::Task<> FetchWithdrawalInfo();

  private:
    void OnChangeCountryRefresh();

    int fetch_ = 0;       // the latest fetch's number; an older reply is not shown
    bool closed_ = true;  // between Close and the next Open, replies change nothing
};

}  // namespace zeph
