#pragma once
// CashWindows: the windows that the cash layer's components open but that live with the window host of
// the game screens (the gain popup, the withdrawal screen, the withdrawal guide). The scene that holds
// the host installs the openers; until then each opening is logged once and skipped.

#include "online/records/RewardData.h"

#include <functional>
#include <optional>

namespace zeph {

struct CashWindows {
    // The red-bag gain popup, Open(1, 0) with the reply of the show that paid it.
    std::function<void(const std::optional<RewardResponseData>&)> openGainPopup;
    std::function<void()> openWithdraw;  // the withdrawal screen
    std::function<void(int)> openGuide;  // the withdrawal guide in a mode

    static CashWindows& Current();
    static void OpenGainPopup(const std::optional<RewardResponseData>& reply);
    static void OpenWithdraw();
    static void OpenGuide(int mode);
};

}  // namespace zeph
