/*
 * Computes and writes the two lines of the withdrawal tip. Init reads the session's withdrawal
 * information and the stored balance, picks a target and fills both labels; the refresh event runs
 * it again while the component is enabled. Once the tip has hidden itself, nothing here shows it
 * again.
 */
#include "cash/WithdrawTips.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/SessionWindows.h"

#include <fmt/format.h>

namespace zeph {

namespace {

constexpr std::string_view kRefreshEvent = "OnFreshWithdrawTips";

}  // namespace

void WithdrawTips::OnEnable() {
    GlobalEvent::AddListener(kRefreshEvent, this, &WithdrawTips::Init);
}

void WithdrawTips::OnDisable() {
    // Has to name the same event, object and method as OnEnable for the two calls to pair up.
    GlobalEvent::RemoveListener(kRefreshEvent, this, &WithdrawTips::Init);
}

Money WithdrawTips::GetTargetAmount(const std::optional<WithdrawalInfoResponseData>& info) {
    if (!info || !info->data || info->data->paymentProviders.empty()) return Money();
    // List order decides, not size: amounts 10, 20 and 50 with 0, 2 and 1 times left give 20.
    for (const PaymentProviderItem& item : info->data->paymentProviders.front().items) {
        if (item.remainTimes > 0) return item.amount;
    }
    return Money();
}

std::string WithdrawTips::Line(std::string_view words, std::string_view currency, Money amount) {
    return fmt::format("<color=#9C1717>{} {} </color>{}", words, SessionWindows::PlainMessage(currency),
                       amount.ToString());
}

void WithdrawTips::Init() {
    const OSGameManager* session = OSGameManager::I();
    const std::optional<WithdrawalInfoResponseData> none;
    const auto& info = session ? session->WithdrawalInfoResponseData : none;
    const Money money = OSDataManager::Instance().GetUdAmount();
    const Money target = GetTargetAmount(info);
    // Does not end the method: the labels are still written after the tip is hidden.
    if (target.IsZero()) Close();
    const std::string currency = info && info->data ? info->data->currencyCode.value_or("") : std::string();
    // Never below zero: target 50 with balance 30 gives 20, with balance 60 it gives 0.
    const Money missing = target - money > Money() ? target - money : Money();
    const I18N& words = I18N::Instance();
    if (engine::Text* t = curDifferenceMoney.Get())
        t->text = Line(words.GetValue(text_keys::Get_another), currency, missing);
    if (engine::Text* t = curWithdraw.Get())
        t->text = Line(words.GetValue(text_keys::to_withdraw), currency, target);
}

void WithdrawTips::Close() {
    if (gameObject()->ActiveSelf()) gameObject()->SetActive(false);
}

}  // namespace zeph
