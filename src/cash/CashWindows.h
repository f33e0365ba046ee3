#pragma once
// CashWindows: the windows that the cash layer's components open but that live with the window host of
// the game screens (the gain popup, the withdrawal screen and its form, result window, record list and
// country switch, the withdrawal guide, the practice withdraw window). The scene that holds the host
// installs the openers; until then each opening is logged once and skipped.

#include "online/records/ChangeCountryData.h"
#include "online/records/RewardData.h"

#include <functional>
#include <optional>
#include <string>

namespace zeph {

class UIRBWithdraw;

struct CashWindows {
    // The red-bag gain popup, Open(1, 0) with the reply of the show that paid it.
    std::function<void(const std::optional<RewardResponseData>&)> openGainPopup;
    std::function<void()> openWithdraw;  // the withdrawal screen, made hidden and opened
    std::function<void(int)> openGuide;  // the withdrawal guide, shown, in a mode
    // The account form, shown; the caller fills it with its Init.
    std::function<UIRBWithdraw*()> openWithdrawForm;
    std::function<void()> openWithdrawSuccess;  // the result window, shown and filled
    std::function<void()> openWithdrawRecord;   // the record list, made hidden and asked for its records
    // The country switch, made hidden and filled with the country list and the shown country's code.
    std::function<void(const ChangeCountryListData&, const std::string&)> openSwitchRegion;
    // An open record list asks for its records again (after a withdrawal whose outcome is unknown).
    std::function<void()> refreshWithdrawRecord;
    std::function<void()> openPracticeWithdraw;  // the practice balance's withdraw window

    static CashWindows& Current();
    static void OpenGainPopup(const std::optional<RewardResponseData>& reply);
    static void OpenWithdraw();
    static void OpenGuide(int mode);
    // The form, or null without a host.
    static UIRBWithdraw* OpenWithdrawForm();
    static void OpenWithdrawSuccess();
    static void OpenWithdrawRecord();
    static void OpenSwitchRegion(const ChangeCountryListData& list, const std::string& countryCode);
    static void RefreshWithdrawRecord();
    static void OpenPracticeWithdraw();
};

}  // namespace zeph
