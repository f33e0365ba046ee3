#pragma once
// WithdrawTips: the tip beside a red-bag balance display that tells how much money is still missing for
// the next withdrawal option of the first payment provider, and that option's amount. It hides itself
// when no option is left; while enabled it refreshes on "OnFreshWithdrawTips".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "online/records/Money.h"
#include "online/records/WithdrawalData.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

class WithdrawTips : public engine::ComponentT<WithdrawTips> {
  public:
    engine::Handle<engine::Text> curDifferenceMoney;
    engine::Handle<engine::Text> curWithdraw;

    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void Close();

    // The amount of the first option with withdrawals left among the first provider's options; 0 when
    // there is none (no information, no provider, no option left).
    [[nodiscard]] static Money GetTargetAmount(const std::optional<WithdrawalInfoResponseData>& info);
    // "<color=#9C1717>{words} {currency} </color>{number}": the words and currency in the tip's red, the
    // number in the text's own colour. The currency comes from the server and cannot open or close a tag.
    [[nodiscard]] static std::string Line(std::string_view words, std::string_view currency, Money amount);
};

}  // namespace zeph
