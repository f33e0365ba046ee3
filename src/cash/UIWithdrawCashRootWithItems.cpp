/*
 * Shows the withdrawal information and takes the player from a chosen amount to the account form.
 * RefreshBalance keeps the reply and writes its figures to the labels, the data store and the
 * session; RefreshList then builds the provider tabs and the amount rows of one provider, and a
 * tab message repeats only that second step on the kept reply. The selection is not stored apart:
 * it is read from the rows' toggles whenever it is needed. The country list is fetched in the
 * background and cached in the session, so the country button can often open without a request.
 */
#include "cash/UIWithdrawCashRootWithItems.h"

#include "QelUI/ButtonClickBinder.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/CashWindows.h"
#include "cash/CountryCode.h"
#include "cash/UIRBTipsCtr.h"
#include "cash/UIRBWithdraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"

#include <charconv>
#include <climits>

namespace zeph {

namespace log = engine::log;
using engine::GameObject;
using engine::Handle;
using engine::Task;
using engine::Transform;

namespace {

void SetShown(GameObject* go, bool shown) {
    if (go && go->ActiveSelf() != shown) go->SetActive(shown);
}

void Toast(std::string_view key) {
    UIRBTipsCtr::ShowMsg(I18N::Instance().GetValue(key));
}

// Child `i` of `parent`, or a new copy of `templ` under it at scale 1.
GameObject* ChildOrCopy(Transform* parent, int i, const GameObject* templ) {
    // Callers count i up from 0, so a copy is needed only when i has reached the child count, and
    // it then becomes child i.
    if (i < parent->ChildCount()) return parent->GetChild(i)->gameObject();
    // Without a template the result is null: RefreshTabs stops there, RefreshList skips the row.
    if (!templ) return nullptr;
    GameObject* copy = engine::Instantiate(templ, parent);
    copy->transform()->SetLocalScale(engine::Vec3::One());
    return copy;
}

void CacheCountryList(OSGameManager& session, const ChangeCountryListData& list) {
    session.changeCountryListData.detail = list.detail;
    for (const ChangeCountryData& country : list.detail) {
        const std::string code = country.countryCode.value_or("");
        // An entry without a sprite also counts as present and skips the flag here; RefreshBalance
        // downloads such a flag when it has to show it.
        if (session.spList.find(code) == session.spList.end())
            session.StartLoadCountryIcon(country.nationalFlagUrl.value_or(""), code, nullptr)
                .Forget(session.Watch());
        for (const std::string& url : country.paymentProvidersLogoUrl)
            session.StartLoadCountryIconPay(url, code, nullptr).Forget(session.Watch());
    }
}

}  // namespace

void UIWithdrawCashRootWithItems::Start() {
    ButtonClickBinder::Bind(transform());
}

void UIWithdrawCashRootWithItems::Open(bool show) {
    SetShown(gameObject(), show);
    if (!show) return;
    // Both parts stay hidden until RefreshBalance and RefreshList show them again, so figures of
    // an earlier opening are not seen during the fetch.
    SetShown(goContent.Get(), false);
    SetShown(goBalanceRoot.Get(), false);
}

void UIWithdrawCashRootWithItems::RefreshBalance(const WithdrawalInfoResponseData& reply) {
    if (!gameObject()->ActiveSelf()) return;
    SetShown(goBalanceRoot.Get(), true);
    // Locked until ToggleChange finds an option selected that takes a typed amount.
    if (engine::InputField* input = customWithdrawalAmountInput.Get()) input->SetInteractable(false);
    if (UISwitchChild* s = uISwitchChild.Get()) s->SetIndex(0);
    // Kept for later: tab changes redraw from it, and OnWithdrawClick and ShownCountry read the
    // balance and country from it.
    withdrawalInfoResponseData1 = reply;
    static const WithdrawalInfoData kNone;
    // A reply without data is read as a default record, so labels, store and session are
    // overwritten with defaults instead of keeping old values.
    const WithdrawalInfoData& d = reply.data ? *reply.data : kNone;
    const std::string currency = d.currencyCode.value_or("");
    const std::string country = d.countryCode.value_or("");
    if (engine::Text* t = rnBalanceCoin.Get()) t->text = std::to_string(d.udCoin);
    if (engine::Text* t = rnBalanceMoney.Get()) t->text = currency + " " + d.udAmount.ToString();
    if (engine::Text* t = switchCity.Get()) t->text = country + "/" + currency;
    if (engine::Text* t = udAvailableAmount.Get()) t->text = currency + " " + d.udAvailableAmount.ToString();
    if (engine::Text* t = udPendingAmount.Get()) t->text = currency + " " + d.udPendingAmount.ToString();

    OSGameManager* session = OSGameManager::I();
    // Raised on each refresh, even when the flag is cached. A download begun under number 3 that
    // ends after refresh 4 sees the difference and leaves the newer flag alone.
    const int fill = ++flagFill_;
    engine::Image* flag = iconCountry.Get();
    if (flag && session) {
        // The cache may hold the country with its logos only (the start-up prefetch leaves it so): the
        // flag is then downloaded like one never seen.
        const auto entry = session->spList.find(country);
        if (entry != session->spList.end() && entry->second.sprite) {
            flag->sprite = entry->second.sprite;
            flag->SetNativeSize();
        } else if (d.nationalFlagUrl.value_or("").empty()) {
            // Nothing to download, so the previous country's flag is cleared instead of standing
            // beside the new name.
            flag->sprite = nullptr;
        } else {
            Handle<UIWithdrawCashRootWithItems> self(this);
            auto show = [self, fill](bool ok, std::shared_ptr<const engine::Sprite> sprite) {
                UIWithdrawCashRootWithItems* root = self.Get();
                if (!root || root->flagFill_ != fill) return;
                if (engine::Image* image = root->iconCountry.Get()) {
                    // A failed download also clears the image, for the same reason.
                    image->sprite = ok ? std::move(sprite) : nullptr;
                    if (ok) image->SetNativeSize();
                }
            };
            session->StartLoadCountryIcon(*d.nationalFlagUrl, country, show).Forget(session->Watch());
        }
    }
    OSDataManager& store = OSDataManager::Instance();
    // RefreshList reads this coin count back from the store for its guide check, so this method
    // has to run first.
    store.SetUdCoin(d.udCoin);
    store.SetUdAmount(d.udAmount);
    if (session) {
        session->currencyCode = currency;
        session->countrycode = country;
    }
}

void UIWithdrawCashRootWithItems::RefreshTabs(const WithdrawalInfoData& data) {
    Transform* group = countryGroup ? countryGroup->transform() : nullptr;
    if (!group) return;
    const int count = static_cast<int>(data.paymentProviders.size());
    for (int i = 0; i < count; ++i) {
        GameObject* tab = ChildOrCopy(group, i, goCountryItem.Get());
        // If this tab could not be made, the later ones would fail too, as the template stays
        // missing.
        if (!tab) break;
        SetShown(tab, true);
        const PaymentProviders& provider = data.paymentProviders[static_cast<std::size_t>(i)];
        if (auto* code = tab->GetComponent<CountryCode>())
            code->Init(data.countryCode.value_or(""), provider.name.value_or(""),
                       provider.logoUrl.value_or(""), i);
    }
    // Tabs left from a longer list are hidden for reuse: with 5 tabs and 3 providers, tabs 3 and
    // 4.
    for (int i = count; i < group->ChildCount(); ++i) SetShown(group->GetChild(i)->gameObject(), false);
}

// Runs with index 0 after a fetch and with the tapped index after a tab message. An inactive panel
// is left untouched.
void UIWithdrawCashRootWithItems::RefreshList(const WithdrawalInfoResponseData& reply, int index) {
    if (!gameObject()->ActiveSelf()) return;
    SetShown(goContent.Get(), true);
    static const WithdrawalInfoData kNone;
    const WithdrawalInfoData& d = reply.data ? *reply.data : kNone;
    RefreshTabs(d);
    Transform* rows = goContent_trans ? goContent_trans->transform() : nullptr;
    if (!d.paymentProviders.empty()) {
        // The index can come from a message, so it is checked before it is used as a subscript.
        if (index < 0 || index >= static_cast<int>(d.paymentProviders.size())) {
            log::Warn("UIWithdrawCashRootWithItems: provider {} of {} does not exist; the first is shown",
                      index, d.paymentProviders.size());
            index = 0;
        }
        const PaymentProviders& provider = d.paymentProviders[static_cast<std::size_t>(index)];
        const int items = static_cast<int>(provider.items.size());
        if (rows) {
            // The first pass makes sure enough rows exist and are shown; the second fills them and
            // hides the surplus.
            for (int j = 0; j < items; ++j) {
                if (GameObject* row = ChildOrCopy(rows, j, goItem.Get())) SetShown(row, true);
            }
            for (int j = 0; j < rows->ChildCount(); ++j) {
                GameObject* row = rows->GetChild(j)->gameObject();
                if (j >= items) {
                    SetShown(row, false);
                    continue;
                }
                if (auto* item = row->GetComponent<UIWithdrawCashItem>()) {
                    item->Init(provider, provider.items[static_cast<std::size_t>(j)]);
                    // Switched off after the refill, so an amount picked under one provider does
                    // not stay selected as another provider's option in the same row.
                    if (engine::Toggle* toggle = item->toggle.Get()) toggle->SetIsOn(false);
                }
            }
        }
        OSGameManager* session = OSGameManager::I();
        // Stored before the event below goes out, so its listeners find this reply in the session.
        if (session) session->WithdrawalInfoResponseData = reply;
        GlobalEvent::Dispatcher("OnFreshWithdrawTips");
        // An empty first option list counts as none: there is no first option to reach.
        const auto& firstItems = d.paymentProviders.front().items;
        const OSDataManager& store = OSDataManager::Instance();
        // Looks at the first provider's first option, whichever tab is shown. Having exactly its
        // cost is enough: 500 coins against a cost of 500 opens the guide, unless the tutorial is
        // already marked done.
        if (!firstItems.empty() && store.GetUdCoin() >= firstItems.front().coin &&
            !store.GetIsTutorialWithDraw())
            CashWindows::OpenGuide(2);
    } else if (rows) {
        for (int j = 0; j < rows->ChildCount(); ++j) SetShown(rows->GetChild(j)->gameObject(), false);
    }
    // Started on each refill, tab changes included; it fills the cache that OnButtonClickSwitch
    // looks in first.
    PrefetchCountryList().Forget(Watch());
}

void UIWithdrawCashRootWithItems::ReceiveMessage(const engine::MessageArg& arg) {
    if (const int* index = arg.Get<int>()) ReceiveMessageRefreshList(*index);
}

void UIWithdrawCashRootWithItems::ReceiveMessageRefreshList(int index) {
    log::Info("ReceiveMessageRefreshList {}", index);
    providerIndex = index;
    // Before the first reply there is nothing to draw, and only the index is remembered.
    if (withdrawalInfoResponseData1) RefreshList(*withdrawalInfoResponseData1, index);
}

// Three cases: no selection shows child 0; type 1 shows child 1 with its fixed amount; other types
// show child 0 and unlock the input for a typed amount.
void UIWithdrawCashRootWithItems::ToggleChange() {
    log::Info("***********");
    const PaymentProviderItem* item = GetSelectWithDrawPaymentProviderItemData();
    if (!item) {
        if (UISwitchChild* s = uISwitchChild.Get()) s->SetIndex(0);
    } else if (item->type == 1) {
        if (UISwitchChild* s = uISwitchChild.Get()) s->SetIndex(1);
        if (engine::Text* t = curAmount.Get()) t->text = item->amount.ToString();
    } else {
        if (engine::InputField* input = customWithdrawalAmountInput.Get()) input->SetInteractable(true);
        if (UISwitchChild* s = uISwitchChild.Get()) s->SetIndex(0);
    }
    log::Info("Toggle");
}

// Returns the first row in child order whose toggle is on, or null. The row stays owned by the
// scene.
UIWithdrawCashItem* UIWithdrawCashRootWithItems::GetSelectedItem() const {
    const Transform* rows = goContent_trans ? goContent_trans->transform() : nullptr;
    if (!rows) return nullptr;
    for (int j = 0; j < rows->ChildCount(); ++j) {
        auto* item = rows->GetChild(j)->gameObject()->GetComponent<UIWithdrawCashItem>();
        if (item && item->toggle && item->toggle->isOn()) return item;
    }
    return nullptr;
}

// Points into the row's own copy, whose contents change when the row is refilled; use it at once
// instead of keeping it.
const PaymentProviderItem* UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProviderItemData() const {
    const UIWithdrawCashItem* item = GetSelectedItem();
    return item ? &item->data : nullptr;
}

const PaymentProviders* UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProvidersData() const {
    const UIWithdrawCashItem* item = GetSelectedItem();
    return item ? &item->paymentProviders : nullptr;
}

std::string UIWithdrawCashRootWithItems::ShownCountry() const {
    if (!withdrawalInfoResponseData1 || !withdrawalInfoResponseData1->data) return {};
    return withdrawalInfoResponseData1->data->countryCode.value_or("");
}

// After the wait this touches the session and no member of the panel. A failed or empty reply
// leaves the cached list as it was.
Task<> UIWithdrawCashRootWithItems::PrefetchCountryList() {
    const Reply<ChangeCountryResponseListData> reply =
        co_await ServerApiLocator::Instance().GetChangeCountryList();
    OSGameManager* session = OSGameManager::I();
    if (!session || !session->HandlePublicResponse(reply, false)) co_return;
    if (reply->data) CacheCountryList(*session, *reply->data);
}

void UIWithdrawCashRootWithItems::OnButtonClickSwitch() {
    OSGameManager* session = OSGameManager::I();
    // A second tap during the fetch is ignored; otherwise each reply would open the country
    // window.
    if (!session || switchInFlight_) return;
    if (!session->changeCountryListData.detail.empty()) {
        log::Info("切换国家已有数据");
        CashWindows::OpenSwitchRegion(session->changeCountryListData, ShownCountry());
        return;
    }
    FetchCountrySwitch().Forget(Watch());
}

Task<> UIWithdrawCashRootWithItems::FetchCountrySwitch() {
    switchInFlight_ = true;
    OSGameManager* session = OSGameManager::I();
    if (session) session->OpenLoading();
    const Reply<ChangeCountryResponseListData> reply =
        co_await ServerApiLocator::Instance().GetChangeCountryList();
    // Lowered before the early exits, so the button works again after a failure.
    switchInFlight_ = false;
    session = OSGameManager::I();
    if (!session || !session->HandlePublicResponse(reply, true)) co_return;
    // A reply without data opens the window with an empty list. The cache is then empty too, so
    // the next tap asks the server again.
    const ChangeCountryListData list = reply->data.value_or(ChangeCountryListData{});
    CacheCountryList(*session, list);
    CashWindows::OpenSwitchRegion(list, ShownCountry());
}

// Accepts a whole number from 1 to INT_MAX with blanks around it: " 50 " gives 50, while "12.5",
// "-5", "0" and an empty text give nullopt.
std::optional<int> UIWithdrawCashRootWithItems::ParseTypedAmount(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // Ten characters are enough for 2147483647, the largest 32-bit int. Leading zeros count, so an
    // eleven-character "00000000005" is refused.
    if (text.empty() || text.size() > 10) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // At most ten digits reach this point, which a long long holds, so the conversion cannot
    // overflow. 2147483648 passes the length check and is refused by the range check below.
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < 1 || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

void UIWithdrawCashRootWithItems::OnBtnClick(const engine::MessageArg& arg) {
    const std::string_view name = ButtonClickBinder::ClickedName(arg);
    if (name == "btnWithdrawCash") OnWithdrawClick();
}

// Checks run in the order selection, remaining count, balance, typed amount; the first that fails
// shows its toast and ends the tap. The form is opened only after all have passed.
void UIWithdrawCashRootWithItems::OnWithdrawClick() {
    UIWithdrawCashItem* row = GetSelectedItem();
    if (!row) {
        Toast(text_keys::Withdrawal_items);
        return;
    }
    const PaymentProviderItem& item = row->data;
    log::Info("withdrawal option {} of provider {}", item.id, row->paymentProviders.id);
    if (item.remainTimes <= 0) {
        Toast(text_keys::withdraw_count);
        return;
    }
    // The commission counts only while its switch is 1. An amount of 10 with commission 0.5 needs
    // a balance of 10.5, and exactly 10.5 passes.
    const Money commission = item.commissionSwitch == 1 ? item.commissionAmount : Money();
    // Taken from the kept reply, not from the label's text; without data it is a default Money.
    const Money balance = withdrawalInfoResponseData1 && withdrawalInfoResponseData1->data
                              ? withdrawalInfoResponseData1->data->udAmount
                              : Money();
    // Exact: both sides are whole micro-units, so 0.6 + 0.1 is 0.7.
    if (balance < item.amount + commission) {
        Toast(text_keys::no_coins);
        return;
    }
    // Stays 0 for options other than type 2, whose amount comes from the option itself.
    int typed = 0;
    if (item.type == 2) {
        // A missing input field reads as empty text, which the parser refuses, so the player gets
        // the whole-amount toast.
        const std::string text = customWithdrawalAmountInput ? customWithdrawalAmountInput->text() : "";
        const std::optional<int> amount = ParseTypedAmount(text);
        if (!amount) {
            Toast(text_keys::withdraw_amount_whole);
            return;
        }
        typed = *amount;
    }
    log::Info("money {}", balance.ToString());
    UIRBWithdraw* form = CashWindows::OpenWithdrawForm();
    if (!form) return;
    // The form receives the balance texts exactly as displayed here, so both screens show the same
    // figures.
    form->Init(rnBalanceMoney ? rnBalanceMoney->text : std::string(),
               rnBalanceCoin ? rnBalanceCoin->text : std::string(), row->paymentProviders, item,
               ShownCountry(), typed);
}

}  // namespace zeph
