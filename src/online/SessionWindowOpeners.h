#pragma once
// SessionWindowOpeners: the openers of the session's windows, installed by the scene that holds the
// window host (see SessionWindows).

#include <functional>
#include <string>

namespace zeph {

struct SessionWindowOpeners {
    std::function<void()> openLoading;
    std::function<void()> closeLoading;
    std::function<bool()> isLoadingOpen;
    std::function<void()> openProhibit;
    std::function<void()> openRestart;
    // Shows a toast of plain text.
    std::function<void(const std::string&)> showMessage;
};

}  // namespace zeph
