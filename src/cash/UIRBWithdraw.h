#pragma once
// UIRBWithdraw: the account form of one withdrawal option. The provider's input descriptors pick the
// account row (text, phone, e-mail or number) and whether a full name and an identity document are asked
// for. Submit checks that every shown field is filled, then sends the withdrawal, or with the earning
// switch off waits 2 to 5 s and shows the ad-error toast without sending anything.
//
// What the player types is personal: it stays in the fields while the form lives, goes into the one
// request, and is never logged, stored or reported; the gathered copies are cleared after each request.
// One submission at a time: taps while one runs do nothing.

#include "QelUI/UIPopAnimate.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/task/Task.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "online/records/WithdrawalData.h"

#include <string>
#include <string_view>

namespace zeph {

class UIRBWithdraw : public engine::ComponentT<UIRBWithdraw> {
  public:
    // Rows of accountTypeRoot by child index: the four account variants, then these.
    static constexpr int kFullNameRow = 4;
    static constexpr int kDocumentTypeRow = 5;
    static constexpr int kDocumentIdRow = 6;
    static constexpr std::string_view kFail = "Withdrawal fail";

    static void RegisterMethods(engine::MethodTable<UIRBWithdraw>& t) {
        t.Add("OnBtnClick", &UIRBWithdraw::OnBtnClick);
    }

    engine::Handle<engine::InputField> name;
    engine::Handle<engine::InputField> fullName;
    engine::Handle<engine::InputField> accountNo;
    engine::Handle<engine::InputField> email;
    engine::Handle<engine::Text> rnBalanceMoney;
    engine::Handle<engine::Text> rnBalanceCoin;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> payName;
    engine::Handle<engine::Text> phoneNum;
    engine::Handle<UISwitchChild> uISwitchChild;
    engine::Handle<engine::GameObject> accountTypeRoot;
    engine::Handle<engine::Dropdown> dropdown;
    engine::Handle<UIPopAnimate> pop;
    PaymentProviderItem item;
    PaymentProviders provider;
    int customAmount = 0;
    std::string accountNoText;
    std::string documentTypeValue;
    std::string documentIdText;
    int accountInputIndex = 0;

    void Awake() override;
    void Start() override;

    void Init(const std::string& moneyText, const std::string& coinText, const PaymentProviders& providerData,
              const PaymentProviderItem& option, const std::string& countryCode, int typedAmount);
    void OnButtonClickWithdrawal();
    void GetRequestValue();
    void BtnWithdrawalRecord();
    void Close(bool success);
    [[nodiscard]] bool CheckInputText();
    engine::Task<> Withdrawal();
    engine::Task<> DelayTime();
    [[nodiscard]] static int GetInputTypeNum(std::string_view inputType);
    void OnBtnClick(const engine::MessageArg& arg);

    // True from a submission until its request (or the earning-off wait) has ended.
    [[nodiscard]] bool Submitting() const { return submitting_; }

  private:
    [[nodiscard]] engine::GameObject* Row(int index) const;
    void SetRowLabel(int index, const std::string& text) const;
    void ShowRows();

    bool submitting_ = false;
};

}  // namespace zeph
