/*
 * Guides the player through a withdrawal, with the first option of the first payment provider as
 * the example. Open takes a snapshot of the session's withdrawal information and picks a page by
 * mode; the example row and BtnWithdrawCash both read that snapshot, so they agree even if the
 * session's data changes meanwhile. A button click arrives by name and leads to the row step, the
 * withdrawal check or the withdrawal screen.
 */
#include "cash/UIGuideTutorial.h"

#include "QelUI/ButtonClickBinder.h"
#include "cash/CashWindows.h"
#include "cash/UIRBTipsCtr.h"
#include "cash/UIRBWithdraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

namespace zeph {

namespace log = engine::log;

void UIGuideTutorial::Start() {
    if (engine::GameObject* m = mask.Get()) m->SetActive(false);
    ButtonClickBinder::Bind(transform());
}

void UIGuideTutorial::Open(int mode) {
    transform()->SetAsLastSibling();
    const OSGameManager* session = OSGameManager::I();
    // Without a session the snapshot is emptied, and RefreshList and BtnWithdrawCash then return
    // early.
    withdrawalInfoResponseData1 = session ? session->WithdrawalInfoResponseData : std::nullopt;
    DoGuideAni(mode);
}

void UIGuideTutorial::DoGuideAni(int mode) {
    guideMode = mode;
    // Mode 2 fills the row before its page is shown. A mode other than 0, 1 or 2 is stored but
    // changes no page.
    if (mode == 2) {
        RefreshList(withdrawalInfoResponseData1, 0);
        if (UISwitchChild* g = grid.Get()) g->SetIndex(2);
    } else if (mode == 1 || mode == 0) {
        if (UISwitchChild* g = grid.Get()) g->SetIndex(mode);
    }
}

void UIGuideTutorial::RefreshList(const std::optional<WithdrawalInfoResponseData>& reply, int providerIndex) {
    log::Info("yindao ");
    if (!reply || !reply->data || reply->data->paymentProviders.empty()) return;
    const auto& providers = reply->data->paymentProviders;
    if (providerIndex < 0 || providerIndex >= static_cast<int>(providers.size())) return;
    const PaymentProviders& provider = providers[static_cast<std::size_t>(providerIndex)];
    log::Info("yindao {}", provider.name.value_or(""));
    // A provider without options has no example to show.
    if (provider.items.empty()) return;
    // The toggle is cleared after Init, so the example starts unselected whatever Init left.
    if (UIWithdrawCashItem* row = goCur.Get()) {
        row->Init(provider, provider.items.front());
        if (engine::Toggle* toggle = row->toggle.Get()) toggle->SetIsOn(false);
    }
}

void UIGuideTutorial::ClickOItem() {
    if (engine::GameObject* f = finger_RBWithdraw.Get()) f->SetActive(false);
    if (engine::GameObject* b = withdrawBtn.Get()) b->SetActive(true);
}

void UIGuideTutorial::BtnWithdrawCash() {
    if (!withdrawalInfoResponseData1 || !withdrawalInfoResponseData1->data) return;
    const WithdrawalInfoData& d = *withdrawalInfoResponseData1->data;
    // An empty list has no first entry: the same as none.
    if (d.paymentProviders.empty() || d.paymentProviders.front().items.empty()) return;
    // These refer into the snapshot, so it must not be replaced before form->Init has been called
    // with them.
    const PaymentProviders& provider = d.paymentProviders.front();
    const PaymentProviderItem& option = provider.items.front();
    // The guide stays open here and is not marked done, unlike the two outcomes below.
    if (option.remainTimes <= 0) {
        UIRBTipsCtr::ShowMsg(I18N::Instance().GetValue(text_keys::withdraw_count));
        return;
    }
    // No commission here, unlike the screen's own check: the server checks the balance again.
    if (d.udAmount >= option.amount) {
        const std::string coinText = std::to_string(d.udCoin);
        const std::string moneyText = d.currencyCode.value_or("") + " " + d.udAmount.ToString();
        if (engine::Text* t = rnBalanceCoin.Get()) t->text = coinText;
        if (engine::Text* t = rnBalanceMoney.Get()) t->text = moneyText;
        if (UIRBWithdraw* form = CashWindows::OpenWithdrawForm())
            form->Init(moneyText, coinText, provider, option, d.countryCode.value_or(""), 0);
    } else {
        UIRBTipsCtr::ShowMsg(I18N::Instance().GetValue(text_keys::no_coins));
    }
    // Reached with or without enough balance: with 5 against an option of 10 the player sees the
    // message, and the guide still ends.
    OSDataManager::Instance().SetIsTutorialWithDraw(true);
    gameObject()->SetActive(false);
}

void UIGuideTutorial::ClickRBWithDraw() {
    // The screen is opened as its other openers do: hidden until its information has come.
    CashWindows::OpenWithdraw();
}

// Moves the guide to the front even when the mask is being hidden. A restart returns to page 0 and
// keeps the snapshot of the last Open.
void UIGuideTutorial::ShowMask(bool show, bool restart) {
    if (engine::GameObject* m = mask.Get()) m->SetActive(show);
    transform()->SetAsLastSibling();
    if (restart) DoGuideAni(0);
}

void UIGuideTutorial::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view clicked = ButtonClickBinder::ClickedName(arg);
    if (clicked == "btnItem") {
        ClickOItem();
    } else if (clicked == "withdrawBtn") {
        BtnWithdrawCash();
    } else if (clicked == "btnRBWithdraw") {
        ClickRBWithDraw();
    }
}

}  // namespace zeph
