/*
 * Routes requests for cash windows to callbacks held in one shared CashWindows object. Each static
 * function looks at its slot at the moment of the call, so a callback installed or replaced later
 * takes effect from the next request. A request that meets an empty slot is dropped, not queued,
 * so it is not replayed once a callback is installed.
 */
#include "cash/CashWindows.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

// Built on the first call and returned by reference, so that the slots can be assigned in place.
CashWindows& CashWindows::Current() {
    static CashWindows windows;
    return windows;
}

void CashWindows::OpenGainPopup(const std::optional<RewardResponseData>& reply) {
    if (Current().openGainPopup) {
        Current().openGainPopup(reply);
    } else {
        LogOnce("UIRBGainRedBag", "the red-bag gain popup without a window host");
    }
}

void CashWindows::OpenWithdraw() {
    if (Current().openWithdraw) {
        Current().openWithdraw();
    } else {
        LogOnce("UIRBWithdrawCash", "the withdrawal screen");
    }
}

void CashWindows::OpenGuide(int mode) {
    if (Current().openGuide) {
        Current().openGuide(mode);
    } else {
        LogOnce("UIGuideTutorial", "the withdrawal guide");
    }
}

// Callers need a null check even with a callback installed, since its result is passed on
// unchanged.
UIRBWithdraw* CashWindows::OpenWithdrawForm() {
    if (Current().openWithdrawForm) return Current().openWithdrawForm();
    LogOnce("UIRBWithdraw", "the withdrawal account form");
    return nullptr;
}

void CashWindows::OpenWithdrawSuccess() {
    if (Current().openWithdrawSuccess) {
        Current().openWithdrawSuccess();
    } else {
        LogOnce("UIWithdrawSuccess", "the withdrawal result window");
    }
}

void CashWindows::OpenWithdrawRecord() {
    if (Current().openWithdrawRecord) {
        Current().openWithdrawRecord();
    } else {
        LogOnce("UIWithdrawRecord", "the withdrawal record list");
    }
}

void CashWindows::OpenSwitchRegion(const ChangeCountryListData& list, const std::string& countryCode) {
    if (Current().openSwitchRegion) {
        Current().openSwitchRegion(list, countryCode);
    } else {
        LogOnce("UISwitchRegin", "the country switch");
    }
}

// An empty slot is passed over without a log line, unlike in the openers.
void CashWindows::RefreshWithdrawRecord() {
    if (Current().refreshWithdrawRecord) Current().refreshWithdrawRecord();
}

void CashWindows::OpenPracticeWithdraw() {
    if (Current().openPracticeWithdraw) {
        Current().openPracticeWithdraw();
    } else {
        LogOnce("UIFRBWithdraw", "the practice withdraw window without a window host");
    }
}

}  // namespace zeph
