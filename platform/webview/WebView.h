#pragma once
// WebView: the in-app web view, as this machine stands in for it. A phone's web view is a native view
// over the whole game, shown whatever the game's own windows do; so this one draws on a canvas of its own
// above every window (kSortingOrder) from a root object of its own: a panel over its frame with the
// address as plain text, an "open in browser" button that hands the address to the engine's URL opener
// (recorded when headless), and a close button in the bottom tenth of the frame. Only http and https
// addresses with a host load.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace zeph::webview {

// Where the view sits, in screen pixels from the top left corner, as a native view is placed.
struct Frame {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
};

class WebView : public engine::ComponentT<WebView> {
  public:
    // Above the windows, the dropdown lists and the ad overlay's canvases.
    static constexpr int kSortingOrder = 32500;

    // A new root object named `name` carrying a hidden web view over the whole screen.
    static WebView* Create(std::string_view name = "WebView");
    // An http or https address (any letter case) with a host, and no spaces or control characters.
    [[nodiscard]] static bool IsLoadable(std::string_view url);

    void SetFrame(Frame frame);
    [[nodiscard]] Frame GetFrame() const { return frame_; }
    // Loads `url` and shows it as the page; anything IsLoadable refuses is logged and leaves the page as
    // it was. True when loaded.
    bool Load(std::string_view url);
    [[nodiscard]] const std::string& Url() const { return url_; }
    void Show();
    void Hide();
    [[nodiscard]] bool IsShowing() const;
    // Hands the loaded address to the system browser; false when nothing is loaded or it was refused.
    bool OpenInBrowser() const;
    // Ends the view: onClosed runs, then its object is destroyed.
    void Close();

    std::function<void()> onClosed;

  private:
    void Build();
    void Place();

    Frame frame_;
    std::string url_;
    bool built_ = false;
};

}  // namespace zeph::webview
