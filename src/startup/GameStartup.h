#pragma once
// GameStartup: what the program sets up once the engine runs, before the first scene. It sits above the
// online, analytics and progress libraries so that none has to know the others: the game's random
// source takes its seed from the engine's (so --seed replays it), the request builder's analytics events
// reach the analytics manager, the session record joins the records written before a quit or restart,
// and the server API in use is chosen (and announced or refused) at start rather than at the first
// request.

#include <string_view>

namespace zeph {

class GameStartup {
  public:
    // Everything below, in order; the program calls it from the runner's start hook.
    static void Run();
    // Sends the request builder's events ("ServerLogin", "ServerLoginFail", "ServerSt") to the analytics
    // manager's methods of those names. While no manager exists they are dropped, as every sender does.
    static void ConnectRequestAnalytics();
    // Registers the session store's "save if dirty" in the record flush registry as "OSDataManager". The
    // session record is saved on the frames of "Game" only; a quit or restart from elsewhere (the
    // prohibit window, the restart prompt) writes it with the other records, before the store saves.
    static void RegisterSessionRecord();
    // Obtains the server API once: without an address the canned one says so in the log, and an address
    // that is not https is refused with its error now.
    static void ChooseServerApi();

    // What ConnectRequestAnalytics installs: one request event to the manager.
    static void TrackRequestEvent(std::string_view event);
};

}  // namespace zeph
