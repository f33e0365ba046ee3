/*
 * Routes popups to an installable callback and toasts to the tip service, sharing one
 * ProgressWindows instance.
 */
#include "progress/ProgressWindows.h"

#include "QelUtils/LogOnce.h"
#include "board/GameServices.h"
#include "i18n/I18N.h"

namespace zeph {

ProgressWindows& ProgressWindows::Current() {
    static ProgressWindows windows;
    return windows;
}

void ProgressWindows::OpenReceivedItems(const std::vector<ItemData>& items) {
    // An empty std::function tests false, so calls made before an opener is installed never invoke
    // it.
    if (Current().openReceivedItems) {
        Current().openReceivedItems(items);
    } else {
        LogOnce("UIReceiveTip", "the received-items popup without a window host");
    }
}

void ProgressWindows::Toast(std::string_view key) {
    GameServices::Tips().ShowTip(I18N::Instance().GetValue(key));
}

}  // namespace zeph
