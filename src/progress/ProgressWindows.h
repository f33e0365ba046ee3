#pragma once
// ProgressWindows: what the task and sign-in windows show through the window host of the game screens:
// the received-items popup and the toasts. The scene's host installs the openers; until then a popup is
// logged once and skipped, and a toast goes to the board's tip service.

#include "progress/ItemData.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zeph {

struct ProgressWindows {
    std::function<void(const std::vector<ItemData>&)> openReceivedItems;  // UIReceiveTip, shown, Init(items)

    static ProgressWindows& Current();
    static void OpenReceivedItems(const std::vector<ItemData>& items);
    // The localised text of `key` as a toast.
    static void Toast(std::string_view key);
};

}  // namespace zeph
