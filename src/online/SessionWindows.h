#pragma once
// SessionWindows: how the online session reaches the windows it opens without knowing the screens: the
// loading overlay, the prohibit window, the restart prompt and the cash layer's toast. The scene that
// holds the window host installs the openers and clears them when it goes; a call without an opener
// logs one line and does nothing else.
//
// ShowMsg is the toast of server notices and of the cash layer. A notice is the server's text and the
// toast reads rich-text tags, so the text is shown plain: tags are taken literally, control characters
// are dropped and it is cut to 200 characters (code points) at a character boundary. Every text shown
// is kept in `shownMessages`.

#include "online/SessionWindowOpeners.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class SessionWindows {
  public:
    static constexpr std::size_t kMessageLimit = 200;

    static void Install(SessionWindowOpeners openers);
    static void Clear();
    [[nodiscard]] static bool Installed();

    static void OpenLoading();
    static void CloseLoading();
    [[nodiscard]] static bool IsLoadingOpen();
    static void OpenProhibit();
    static void OpenRestart();
    static void ShowMsg(std::string_view text);

    // The text as the toast shows it: without control characters or broken UTF-8, cut to 200 code
    // points, rich-text tags escaped so that they read as typed.
    [[nodiscard]] static std::string PlainMessage(std::string_view text);

    [[nodiscard]] static const std::vector<std::string>& ShownMessages();
    // No openers and nothing kept (tests).
    static void Reset();
};

}  // namespace zeph
