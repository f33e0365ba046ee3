#pragma once
// GamifyManager: opens the interactive web ad of the ad strategy (its `interactiveAdUrl`) for this
// device, in the device's browser through the app's bridge (Init) or inside the game in WebViewWindow
// (OnButtonClick). Without strategy data or an address both do nothing; an address that is not a web
// address once the advertising id is in place opens nothing, with one warning. No screen of the game
// calls them; they are entry points for controls.

#include "QelUtils/SingletonComponent.h"
#include "platform/webview/JsBridge.h"

#include <functional>
#include <optional>
#include <string>

namespace zeph {

class WebViewWindow;

class GamifyManager : public SingletonComponent<GamifyManager> {
  public:
    // The bridge the last Init used; none before.
    platform::JsBridge* jsBridge = nullptr;

    // Gets the window from the window host, shown; the scene that holds the host installs it.
    static std::function<WebViewWindow*()>& WindowOpener();

    // Hands the address to the bridge's openBrowser.
    void Init();
    // Opens the address in the web-ad window.
    void OnButtonClick();

  private:
    // The device address after the guard; none (logged only when refused) when there is nothing to open.
    [[nodiscard]] static std::optional<std::string> DeviceAddress();
};

}  // namespace zeph
