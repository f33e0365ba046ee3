#pragma once
// UIWithdrawCashRootWithItems: the content of the withdrawal screen: the balances, one tab per payment
// provider, one amount row per option of the chosen provider, and the checks of the withdraw button
// before the account form opens. Tabs and rows are made on demand and then reused, never destroyed.

#include "QelUI/UISwitchChild.h"
#include "cash/UIWithdrawCashItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "online/records/WithdrawalData.h"

#include <optional>
#include <string_view>

namespace zeph {

class UIWithdrawCashRootWithItems : public engine::ComponentT<UIWithdrawCashRootWithItems> {
  public:
    static void RegisterMethods(engine::MethodTable<UIWithdrawCashRootWithItems>& t) {
        t.Add("OnBtnClick", &UIWithdrawCashRootWithItems::OnBtnClick)
            .Add("ReceiveMessageRefreshList", &UIWithdrawCashRootWithItems::ReceiveMessage);
    }

    engine::Handle<engine::Transform> trsRedBag;
    engine::Handle<engine::Text> rnBalanceMoney;
    engine::Handle<engine::Text> rnBalanceCoin;
    engine::Handle<engine::Text> udAvailableAmount;
    engine::Handle<engine::Text> udPendingAmount;
    engine::Handle<engine::Text> switchCity;
    engine::Handle<engine::GameObject> goContent;
    engine::Handle<engine::GameObject> goContent_trans;
    engine::Handle<engine::GameObject> goBalanceRoot;
    engine::Handle<engine::GameObject> countryGroup;
    engine::Handle<engine::GameObject> goItem;         // an amount row, hidden
    engine::Handle<engine::GameObject> goCountryItem;  // a provider tab, hidden
    engine::Handle<engine::GameObject> withdrawBtnRoot;
    std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData1;
    engine::Handle<UISwitchChild> uISwitchChild;
    engine::Handle<engine::Text> curAmount;
    engine::Handle<engine::InputField> customWithdrawalAmountInput;
    engine::Handle<engine::Image> iconCountry;
    int providerIndex = 0;

    void Start() override;

    void Open(bool show);
    void RefreshBalance(const WithdrawalInfoResponseData& reply);
    void RefreshList(const WithdrawalInfoResponseData& reply, int index);
    void ReceiveMessageRefreshList(int index);
    void OnBtnClick(const engine::MessageArg& arg);
    void ToggleChange();
    void OnButtonClickSwitch();
    [[nodiscard]] UIWithdrawCashItem* GetSelectedItem() const;
    [[nodiscard]] const PaymentProviderItem* GetSelectWithDrawPaymentProviderItemData() const;
    [[nodiscard]] const PaymentProviders* GetSelectWithDrawPaymentProvidersData() const;
    engine::Task<> PrefetchCountryList();

    // The typed amount as the form sends it: surrounding spaces dropped, then digits only, from 1 to
    // the largest int; none for anything else.
    [[nodiscard]] static std::optional<int> ParseTypedAmount(std::string_view text);

    // True while the country button's own list request runs: further taps do nothing.
    [[nodiscard]] bool SwitchInFlight() const { return switchInFlight_; }

  private:
    void ReceiveMessage(const engine::MessageArg& arg);
    void OnWithdrawClick();
    void RefreshTabs(const WithdrawalInfoData& data);
    engine::Task<> FetchCountrySwitch();
    // The country code of the information shown, or "".
    [[nodiscard]] std::string ShownCountry() const;

    bool switchInFlight_ = false;
    int flagFill_ = 0;  // a flag download that lands after a newer fill is not shown
};

}  // namespace zeph
