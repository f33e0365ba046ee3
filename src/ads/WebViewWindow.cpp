/*
 * Button clicks arrive by name through ButtonClickBinder, while Open and ShowWebView create a
 * native view under NodeParent. Closing takes one of two paths: the close button destroys the
 * views itself, whereas the view's own request comes back through a callback that only forgets the
 * view and hides the window. Both end in Close.
 */
#include "ads/WebViewWindow.h"

#include "QelUI/ButtonClickBinder.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

#include <string>
#include <vector>

namespace zeph {

void WebViewWindow::Start() {
    ButtonClickBinder::Bind(transform());
}

void WebViewWindow::OnBtnClick(const engine::MessageArg& arg) {
    if (ButtonClickBinder::ClickedName(arg) == "btnClose") CloseWebView();
}

void WebViewWindow::Open(std::string_view url) {
    transform()->SetAsLastSibling();
    ShowWebView(url);
}

void WebViewWindow::ShowWebView(std::string_view url) {
    if (url.empty()) return;
    // The address carries the advertising id.
    if (engine::log::DebugDetails()) engine::log::Info("Url=" + std::string(url));
    engine::GameObject* parent = NodeParent.Get();
    if (!parent) {
        engine::log::Warn("WebViewWindow: no NodeParent, the web ad is not shown");
        return;
    }
    engine::GameObject* holder = engine::GameObject::Create("WebViewObject", parent);
    webViewObject = holder;
    webview::WebView* view = holder->AddComponent<webview::WebView>();
    webView = view;
    const engine::Vec2 screen = engine::UI::ScreenSize();
    // On a 1080 by 1920 screen the frame is 1080 by 1728, which leaves the lowest 192 units
    // uncovered.
    view->SetFrame({0, 0, screen.x, screen.y * kHeightShare});
    view->Load(url);
    view->Show({.fade = false, .edge = webview::Edge::None, .duration = kShowSeconds});
    // The view keeps this callback, so it holds a handle instead of a bare pointer; if the window
    // is gone, the answer is true and the view may still close.
    engine::Handle<WebViewWindow> self(this);
    view->onShouldClose = [self](webview::WebView& closing) {
        WebViewWindow* window = self.Get();
        return window ? window->OnWebViewShouldClose(closing) : true;
    };
}

void WebViewWindow::CloseWebView() {
    if (webViewObject) webView.Reset();
    // Every view, not only the last: an earlier one would stay over the game once the window hides.
    if (engine::GameObject* parent = NodeParent.Get()) {
        // Collected first, so that destroying a view cannot shift the child indices during the
        // walk.
        std::vector<engine::GameObject*> views;
        for (int i = 0; i < parent->transform()->ChildCount(); ++i)
            views.push_back(parent->transform()->GetChild(i)->gameObject());
        for (engine::GameObject* view : views) engine::Destroy(view);
    }
    webViewObject.Reset();
    Close();
}

void WebViewWindow::Close() {
    gameObject()->SetActive(false);
}

bool WebViewWindow::OnWebViewShouldClose(webview::WebView& /*view*/) {
    webView.Reset();
    Close();
    return true;
}

}  // namespace zeph
