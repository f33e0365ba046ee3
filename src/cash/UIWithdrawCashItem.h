#pragma once
// UIWithdrawCashItem: one amount row of the withdrawal screen (and the guide's example row): the amount,
// the allowance per day, the remaining withdrawals, the coin cost with or without commission, and the
// row's toggle (its parts are the children named after the fields, the toggle on the row or its child
// "toggle", whose graphic is "checkmark"). A row is refilled in place when the screen reuses it, so every
// look is set both ways.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/records/WithdrawalData.h"

namespace zeph {

class UIWithdrawCashItem : public engine::ComponentT<UIWithdrawCashItem> {
  public:
    static constexpr engine::UiColor kOn{233 / 255.0f, 128 / 255.0f, 4 / 255.0f, 1};
    static constexpr engine::UiColor kConsumeOff{91 / 255.0f, 91 / 255.0f, 91 / 255.0f, 1};
    static constexpr engine::UiColor kExhausted{171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1};
    static constexpr engine::UiColor kValue{155 / 255.0f, 72 / 255.0f, 40 / 255.0f, 1};

    engine::Handle<engine::Text> txtValue;
    engine::Handle<engine::Text> txtLeftTip;
    engine::Handle<engine::Text> remainTimes;
    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Text> Consume;
    engine::Handle<engine::GameObject> goRemainTimesRoot;
    PaymentProviders paymentProviders;
    PaymentProviderItem data;
    engine::Handle<engine::Text> ConsumeCoins;
    engine::Handle<engine::Text> commission;
    engine::Handle<UISwitchChild> xian;
    engine::Handle<engine::Toggle> toggle;

    // Finds its parts by name: a row copied from a template must not write into the template's texts.
    void Awake() override;
    void Init(const PaymentProviders& provider, const PaymentProviderItem& item);
    void OnToggleChanged(bool on);
    void SetExhausted(bool exhausted);
    void RefrshColor();

  private:
    [[nodiscard]] bool OwnsParts() const;
    void FindParts();
};

}  // namespace zeph
