#include "cash/CashWindows.h"

#include "QelUtils/LogOnce.h"

namespace zeph {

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

}  // namespace zeph
