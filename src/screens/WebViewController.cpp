/*
 * Checks an address, then creates a web view, sizes it to the screen, loads and shows it, and
 * keeps a handle to it for `CurrentView`.
 */
#include "screens/WebViewController.h"

#include "engine/core/Log.h"
#include "engine/ui/UI.h"

#include <string>

namespace zeph {

void WebViewController::Awake() {
    Instance = this;
}

void WebViewController::OnDestroy() {
    // A newer controller may have taken `Instance` in its `Awake`; destroying the older one must
    // not clear that.
    if (Instance == this) Instance = nullptr;
}

void WebViewController::ShowWebView(std::string_view address) {
    if (address.empty()) return;
    engine::log::Info("Url=" + std::string(address));
    if (!webview::WebView::IsLoadable(address)) {
        engine::log::Warn("WebViewController: only http and https addresses open in the web view");
        return;
    }
    webview::WebView* view = webview::WebView::Create();
    const engine::Vec2 screen = engine::UI::ScreenSize();
    view->SetFrame({0, 0, screen.x, screen.y});
    view->Load(address);
    // Shown at once: the full-screen view neither fades nor slides in.
    view->Show();
    view_ = view;
}

}  // namespace zeph
