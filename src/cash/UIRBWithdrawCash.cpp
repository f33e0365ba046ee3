/*
 * Drives one opening of the withdrawal window, from the first request to the close callback. Open
 * resets the state of the opening and starts a fetch; the fetch hands its reply to the root panel
 * and then reveals the window. Because both a newer fetch and a close can happen during the wait,
 * the fetch number and closed_ are compared only after it.
 */
#include "cash/UIRBWithdrawCash.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/CashWindows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"

namespace zeph {

namespace log = engine::log;
using engine::Task;

void UIRBWithdrawCash::Start() {
    ButtonClickBinder::Bind(transform());
}

void UIRBWithdrawCash::OnEnable() {
    GlobalEvent::AddListener("ChangeCountryRefresh", this, &UIRBWithdrawCash::OnChangeCountryRefresh);
}

void UIRBWithdrawCash::OnDisable() {
    GlobalEvent::RemoveListener("ChangeCountryRefresh", this, &UIRBWithdrawCash::OnChangeCountryRefresh);
}

void UIRBWithdrawCash::Open(std::function<void()> onCloseAction, std::function<void()> onLoadedAction) {
    isFirstShow = true;
    closed_ = false;
    if (engine::Prefs::GetInt("realWithdrawTip", 0) == 0) {
        engine::Prefs::SetInt("realWithdrawTip", 1);
        engine::Prefs::Save();
    }
    onClose = std::move(onCloseAction);
    onLoaded = std::move(onLoadedAction);
    transform()->SetAsLastSibling();
    if (UIWithdrawCashRootWithItems* root = uIWithdrawCashRootWithItems.Get()) root->Open(true);
    FetchWithdrawalInfo().Forget(Watch());
}

void UIRBWithdrawCash::OnChangeCountryRefresh() {
    if (!closed_) FetchWithdrawalInfo().Forget(Watch());
}

Task<> UIRBWithdrawCash::FetchWithdrawalInfo() {
    // Taken before the wait: if fetches 1 and 2 overlap, reply 1 finds fetch_ at 2 and is dropped,
    // whichever lands first.
    const int fetch = ++fetch_;
    OSGameManager* session = OSGameManager::I();
    if (session) {
        session->OpenLoading();
        // An older prefetch landing after this one must not overwrite what this one brings.
        session->BeginWithdrawInfoRequest();
    }
    const Reply<WithdrawalInfoResponseData> reply = co_await ServerApiLocator::Instance().WithdrawalInfo();
    // Looked up again, as the session may have gone during the wait.
    session = OSGameManager::I();
    // The reply's code and notice are handled whatever happens to the window meanwhile.
    if (!session || !session->HandlePublicResponse(reply, true)) co_return;
    if (fetch != fetch_ || closed_) {
        log::Info("UIRBWithdrawCash: a withdrawal-information reply that is no longer wanted is not shown");
        co_return;
    }
    if (UIWithdrawCashRootWithItems* root = uIWithdrawCashRootWithItems.Get()) {
        // Balance before list: RefreshBalance stores the coin count that RefreshList compares for
        // the guide.
        root->RefreshBalance(*reply);
        root->RefreshList(*reply, 0);
    }
    if (onLoaded) onLoaded();
    if (isFirstShow) {
        isFirstShow = false;
        gameObject()->SetActive(true);
        if (UIPopAnimate* p = pop.Get()) p->PopStart();
    }
}

void UIRBWithdrawCash::Close() {
    // Set before the pop-out starts, so a reply landing during the animation is already unwanted.
    closed_ = true;
    // The handle is tested before onClose is read, since onClose is a member and the pop-out may
    // outlast this object.
    auto done = [this, self = engine::Handle<UIRBWithdrawCash>(this)] {
        if (self.Get() && onClose) onClose();
    };
    if (UIPopAnimate* p = pop.Get()) {
        p->PopEnd(done);
    } else {
        gameObject()->SetActive(false);
        done();
    }
}

void UIRBWithdrawCash::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = ButtonClickBinder::ClickedName(arg);
    if (name == "BtnClose") {
        Close();
        GlobalEvent::Dispatcher("OnFreshRealMoneyNum");
    } else if (name == "BtnRecord") {
        CashWindows::OpenWithdrawRecord();
    }
}

}  // namespace zeph
