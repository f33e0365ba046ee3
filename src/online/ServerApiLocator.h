#pragma once
// ServerApiLocator: the one place callers obtain the server API. With a game-server address in the
// setting "online.serverUrl" it is HttpServerApi; with none it is the canned MockServerApi, so the game
// plays offline by default, and the first such hand-out logs one line naming it. An address that is not
// https is refused by the request builder when it is made (see HttpRequest).

#include "online/IServerApi.h"

namespace zeph {

class ServerApiLocator {
  public:
    static IServerApi& Instance();
    // Puts another implementation in place (tests, tools); null goes back to the settings' choice. The
    // caller keeps it alive while it is in place.
    static void Use(IServerApi* api);
};

}  // namespace zeph
