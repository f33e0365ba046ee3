#pragma once
// JsBridge: the app's bridge to the device's browser, as this machine stands in for it. A phone's bridge
// opens the address in the browser from the app's activity; this one hands it to the engine's URL opener
// (recorded when headless), which opens only web, mail and store addresses.

#include "platform/deviceinfo/Activity.h"

#include <string_view>

namespace zeph::platform {

class JsBridge {
  public:
    // The one bridge of the app.
    static JsBridge* getInstance();

    // True when the address was opened (or recorded).
    bool openBrowser(std::string_view url, const Activity& activity);
};

}  // namespace zeph::platform
