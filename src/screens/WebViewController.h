#pragma once
// WebViewController: opens an address full-screen in the in-app web view. Instance is the last controller
// made; the view it opened last is its current one. Only http and https addresses open.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/webview/WebView.h"

#include <string_view>

namespace zeph {

class WebViewController : public engine::ComponentT<WebViewController> {
  public:
    static inline WebViewController* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // An empty address does nothing; another than http(s) is logged and not opened.
    void ShowWebView(std::string_view address);
    [[nodiscard]] webview::WebView* CurrentView() const { return view_.Get(); }

  private:
    engine::Handle<webview::WebView> view_;
};

}  // namespace zeph
