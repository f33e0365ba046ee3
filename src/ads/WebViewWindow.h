#pragma once
// WebViewWindow: the window of the interactive web ad. It puts an in-app web view of the full screen
// width and nine tenths of its height under NodeParent, leaving the bottom tenth to the window's close
// button ("btnClose"). A web view is a native view, not hidden with the window: the close button destroys
// every view under NodeParent before the window hides. The view's own close request (its close control,
// the back key) hides the window and lets that view close.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "platform/webview/WebView.h"

#include <string_view>

namespace zeph {

class WebViewWindow : public engine::ComponentT<WebViewWindow> {
  public:
    static constexpr float kHeightShare = 0.9f;
    static constexpr float kShowSeconds = 0.4f;

    engine::Handle<engine::GameObject> NodeParent;
    engine::Handle<engine::GameObject> webViewObject;  // the object of the view shown last
    engine::Handle<webview::WebView> webView;          // the current view; none when closed

    static void RegisterMethods(engine::MethodTable<WebViewWindow>& t) {
        t.Add("OnBtnClick", &WebViewWindow::OnBtnClick);
    }

    void Start() override;
    void OnBtnClick(const engine::MessageArg& arg);

    // To the front of its siblings, then ShowWebView.
    void Open(std::string_view url);
    // A new view under NodeParent with `url` loaded; an empty `url` leaves the window as it is.
    void ShowWebView(std::string_view url);
    // The close button: every view under NodeParent destroyed, then Close.
    void CloseWebView();
    // Hides the window's object.
    void Close();
    // The view's should-close handler: forgets the view, hides the window, lets the view close.
    bool OnWebViewShouldClose(webview::WebView& view);
};

}  // namespace zeph
