#pragma once
// WebView: the in-app web view, as this machine stands in for it. A phone's web view is a native view
// over the whole game, shown whatever the game's own windows do; so the component, on whatever object
// carries it, draws on a surface of its own: a root object with a canvas above every window
// (kSortingOrder, a later view above an earlier one), showing a panel over its frame with the address as
// plain text, an "open in browser" button that hands the address to the engine's URL opener (recorded
// when headless), and a close button in the bottom tenth of the frame. Only http and https addresses with
// a host load. The close button and the back key (Escape, to the view shown last) ask the should-close
// handler before the view closes; a closed view removes itself and its surface.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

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

// The edge a view slides in from when it is shown.
enum class Edge { None, Top, Left, Bottom, Right };

// How a view appears: faded in, slid in from an edge, or neither; either takes `duration` seconds of
// unscaled time.
struct ShowTransition {
    bool fade = false;
    Edge edge = Edge::None;
    float duration = 0;
    friend bool operator==(const ShowTransition&, const ShowTransition&) = default;
};

class WebView : public engine::ComponentT<WebView> {
  public:
    // Above the windows, the dropdown lists and the ad overlay's canvases.
    static constexpr int kSortingOrder = 32500;

    // A new root object named `name` carrying a hidden web view over the whole screen; closing the view
    // destroys that object.
    static WebView* Create(std::string_view name = "WebView");
    // An http or https address (any letter case) with a host, and no spaces or control characters.
    [[nodiscard]] static bool IsLoadable(std::string_view url);
    // The view shown last that still shows: the one the back key goes to. Null when none shows.
    [[nodiscard]] static WebView* Topmost();

    void Awake() override;
    void OnDestroy() override;

    void SetFrame(Frame frame);
    [[nodiscard]] Frame GetFrame() const { return frame_; }
    // Loads `url` and shows it as the page; anything IsLoadable refuses is logged and leaves the page as
    // it was. True when loaded.
    bool Load(std::string_view url);
    [[nodiscard]] const std::string& Url() const { return url_; }
    // Shows the view at once, or through the transition.
    void Show(ShowTransition transition = {});
    void Hide();
    [[nodiscard]] bool IsShowing() const;
    // True while a timed show has not finished.
    [[nodiscard]] bool IsTransitioning() const { return showing_ < transition_.duration; }
    [[nodiscard]] ShowTransition LastShow() const { return transition_; }
    // The root object the view draws on; null once the view has closed.
    [[nodiscard]] engine::GameObject* Surface() const { return surface_.Get(); }
    // Hands the loaded address to the system browser; false when nothing is loaded or it was refused.
    bool OpenInBrowser() const;
    // The view's own close request (its close button, the back key): closes unless the should-close
    // handler answers false. True when the view closed.
    bool RequestClose();
    // Ends the view: onClosed runs, then the surface and the view are destroyed (with its object when
    // Create made it).
    void Close();
    // Advances a timed show; the surface's driver calls it each frame.
    void Tick(float seconds);

    // Asked before the view closes on its own request; false keeps it open. None: it closes.
    std::function<bool(WebView&)> onShouldClose;
    std::function<void()> onClosed;

  private:
    void Build();
    void Place();

    Frame frame_;
    std::string url_;
    engine::Handle<engine::GameObject> surface_;
    ShowTransition transition_;
    float showing_ = 0;  // seconds into the current show
    bool ownsObject_ = false;
    bool stacked_ = false;  // counted among the live surfaces
};

}  // namespace zeph::webview
