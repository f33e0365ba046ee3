#pragma once
// GameStartup: what the program sets up once the engine runs, before the first scene. It sits above the
// online and analytics libraries so that neither has to know the other: the game's random source takes
// its seed from the engine's (so --seed replays it), the request builder's analytics events reach the
// analytics manager, and the server API in use is chosen (and announced or refused) at start rather
// than at the first request.

#include <string_view>

namespace zeph {

class GameStartup {
  public:
    // Everything below, in order; the program calls it from the runner's start hook.
    static void Run();
    // Sends the request builder's events ("ServerLogin", "ServerLoginFail", "ServerSt") to the analytics
    // manager's methods of those names. While no manager exists they are dropped, as every sender does.
    static void ConnectRequestAnalytics();
    // Obtains the server API once: without an address the canned one says so in the log, and an address
    // that is not https is refused with its error now.
    static void ChooseServerApi();

    // What ConnectRequestAnalytics installs: one request event to the manager.
    static void TrackRequestEvent(std::string_view event);
};

}  // namespace zeph
