#include "platform/webview/WebView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace zeph::webview {

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr float kBarShare = 0.1f;  // the close button's strip at the bottom of the frame
// Caps the canvas order at 32500 + 250 = 32750; views beyond that share the top order.
constexpr int kMostStacked = 250;  // views stacked above kSortingOrder, each above the one before

int& LiveSurfaces() {
    static int count = 0;
    return count;
}

// The views in the order they were last shown.
std::vector<engine::Handle<WebView>>& ShownViews() {
    static std::vector<engine::Handle<WebView>> views;
    return views;
}

// Also drops handles whose view is already gone, so the list does not collect dead entries.
void Forget(const WebView* view) {
    auto& views = ShownViews();
    std::erase_if(views, [view](const engine::Handle<WebView>& h) { return !h || h.Get() == view; });
}

// Drives a view from its surface, which runs whatever the view's own object shows: the timed show, and
// the back key for the view shown last (once a frame, however many views listen).
class SurfaceDriver : public engine::ComponentT<SurfaceDriver> {
  public:
    engine::Handle<WebView> owner;

    void Update() override {
        WebView* view = owner.Get();
        if (!view) return;
        view->Tick(engine::Time::UnscaledDeltaTime());
        // Shared by all drivers. Closing the top view makes the one beneath it topmost, and
        // without this mark that view's driver, updating later in the same frame, would see the
        // same key press and close too.
        static std::int64_t handledFrame = -1;
        const std::int64_t frame = engine::Time::FrameCount();
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && handledFrame != frame &&
            WebView::Topmost() == view) {
            handledFrame = frame;
            view->RequestClose();
        }
    }
};

// Only `text` is lowered, so `prefix` must be given in lower case. The cast is needed because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

RectTransform* Child(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return engine::EnsureRectTransform(go);
}

engine::Text* Label(GameObject* parent, std::string text, int size, engine::UiColor colour) {
    RectTransform* rt = Child("label", parent);
    rt->StretchToParent();
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = colour;
    label->alignment = engine::Text::Anchor::MiddleCenter;
    label->supportRichText = false;  // an address is shown as it is
    label->raycastTarget = false;
    return label;
}

}  // namespace

WebView* WebView::Create(std::string_view name) {
    GameObject* root = GameObject::Create(std::string(name));
    auto* view = root->AddComponent<WebView>();
    view->ownsObject_ = true;
    return view;
}

bool WebView::IsLoadable(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

WebView* WebView::Topmost() {
    auto& views = ShownViews();
    // Hidden views stay in the list, so the walk goes from the newest back to the first one still
    // showing.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (WebView* view = it->Get(); view && view->IsShowing()) return view;
    return nullptr;
}

void WebView::Awake() {
    GameObject* surface = GameObject::Create(gameObject()->Name() + " surface");
    engine::EnsureRectTransform(surface);
    surface->SetActive(false);
    auto* canvas = surface->AddComponent<engine::Canvas>();
    // The first view gets 32500 and the second 32501. The count itself runs on past the cap, so
    // that each OnDestroy can take back exactly one.
    canvas->sortingOrder = kSortingOrder + std::min(LiveSurfaces()++, kMostStacked);
    stacked_ = true;
    surface->AddComponent<engine::CanvasGroup>();
    surface->AddComponent<SurfaceDriver>()->owner = this;
    surface_ = surface;
    const engine::Vec2 screen = engine::UI::ScreenSize();
    // The frame and surface_ must both be set before Build, which hangs the page on the surface
    // and ends by calling Place.
    frame_ = {0, 0, screen.x, screen.y};
    Build();
}

// The surface is not a child of the view's object, so it has to be destroyed here explicitly.
void WebView::OnDestroy() {
    Forget(this);
    if (GameObject* surface = surface_.Get()) {
        surface->SetActive(false);
        engine::Destroy(surface);
    }
    // Its place in the stack is given back even when the surface went first (with its scene).
    if (stacked_) --LiveSurfaces();
    stacked_ = false;
    surface_.Reset();
}

// The object names are lookup keys: Place finds "page" and Load finds "page/address/addressText".
// Both do nothing when the lookup fails, so a renamed object would stop moving or updating without
// an error.
void WebView::Build() {
    GameObject* own = surface_.Get();
    RectTransform* panel = Child("page", own);
    panel->gameObject()->AddComponent<engine::Image>()->color = {0.96f, 0.96f, 0.98f, 1};

    RectTransform* address = Child("address", panel->gameObject());
    address->Set({0, 1}, {1, 1}, {0, -90}, {-80, 120});
    Label(address->gameObject(), "", 36, {0.1f, 0.1f, 0.2f, 1})->gameObject()->SetName("addressText");

    RectTransform* open = Child("openInBrowser", panel->gameObject());
    open->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 130});
    open->gameObject()->AddComponent<engine::Image>()->color = {0.2f, 0.45f, 0.9f, 1};
    Label(open->gameObject(), "Open in browser", 44, engine::UiColor::White());
    // The buttons live on the surface, apart from the view, so their listeners hold a handle that
    // can turn null instead of a raw `this`.
    engine::Handle<WebView> self(this);
    open->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (WebView* v = self.Get()) v->OpenInBrowser();
    });

    RectTransform* bar = Child("closeBar", panel->gameObject());
    bar->Set({0, 0}, {1, kBarShare}, {0, 0}, {0, 0});
    bar->gameObject()->AddComponent<engine::Image>()->color = {0.85f, 0.85f, 0.88f, 1};
    RectTransform* close = Child("close", bar->gameObject());
    close->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 110});
    close->gameObject()->AddComponent<engine::Image>()->color = {0.35f, 0.35f, 0.4f, 1};
    Label(close->gameObject(), "Close", 44, engine::UiColor::White());
    close->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (WebView* v = self.Get()) v->RequestClose();
    });
    Place();
}

void WebView::SetFrame(Frame frame) {
    frame_ = frame;
    Place();
}

void WebView::Place() {
    GameObject* surface = surface_.Get();
    engine::Transform* page = surface ? surface->transform()->Find("page") : nullptr;
    if (!page) return;
    // The canvas counts from the bottom left, y up; the frame from the top left.
    const engine::Vec2 screen = engine::UI::ScreenSize();
    // The page is placed by its centre. On a 1080 x 1920 screen, a frame at {0, 0} sized 1080 x
    // 960 gives {540, 1920 - 0 - 480} = {540, 1440}, the upper half.
    engine::Vec2 at{frame_.x + frame_.width * 0.5f, screen.y - frame_.y - frame_.height * 0.5f};
    float alpha = 1;
    if (IsTransitioning()) {
        // The duration is above zero here, since IsTransitioning needs showing_ below it. At 0.125
        // s of 0.5 s, rest is 0.75: a fade has alpha 0.25, and a slide from the bottom on a 1920
        // high screen sits 1440 below its place. Slides cover the whole screen's size, not the
        // frame's, so a small frame starts off screen too.
        const float rest = 1 - showing_ / transition_.duration;  // of the way still to go
        if (transition_.fade) alpha = 1 - rest;
        switch (transition_.edge) {
            case Edge::Top:
                at.y += screen.y * rest;
                break;
            case Edge::Bottom:
                at.y -= screen.y * rest;
                break;
            case Edge::Left:
                at.x -= screen.x * rest;
                break;
            case Edge::Right:
                at.x += screen.x * rest;
                break;
            case Edge::None:
                break;
        }
    }
    page->gameObject()->GetComponent<RectTransform>()->Set({0, 0}, {0, 0}, at, {frame_.width, frame_.height});
    surface->GetComponent<engine::CanvasGroup>()->alpha = alpha;
}

bool WebView::Load(std::string_view url) {
    if (!IsLoadable(url)) {
        engine::log::Warn("WebView: not an http(s) address, not loaded: {}", url);
        return false;
    }
    url_ = std::string(url);
    GameObject* surface = surface_.Get();
    if (engine::Transform* text = surface ? surface->transform()->Find("page/address/addressText") : nullptr)
        text->gameObject()->GetComponent<engine::Text>()->text = url_;
    return true;
}

void WebView::Show(ShowTransition transition) {
    GameObject* surface = surface_.Get();
    if (!surface) return;
    transition_ = transition;
    transition_.duration = std::max(transition.duration, 0.0f);  // also NaN
    showing_ = 0;
    // Removing the view first keeps it in the list once and moves it to the end when it is shown
    // again.
    Forget(this);
    ShownViews().emplace_back(this);
    surface->SetActive(true);
    // Places the page at the start of the transition now, rather than leaving it where the last
    // show ended until the next Tick.
    Place();
}

void WebView::Tick(float seconds) {
    if (!IsTransitioning()) return;
    // Stopping exactly at the duration makes IsTransitioning false, so the Place that follows puts
    // the page at rest with full alpha.
    showing_ = std::min(showing_ + seconds, transition_.duration);
    Place();
}

// Leaves the view in the shown list, where Topmost passes over it.
void WebView::Hide() {
    if (GameObject* surface = surface_.Get()) surface->SetActive(false);
}

bool WebView::IsShowing() const {
    const GameObject* surface = surface_.Get();
    return surface && surface->ActiveSelf();
}

bool WebView::OpenInBrowser() const {
    if (url_.empty()) return false;
    return engine::Platform::OpenURL(url_);
}

bool WebView::RequestClose() {
    if (onShouldClose && !onShouldClose(*this)) return false;
    Close();
    return true;
}

void WebView::Close() {
    // Runs while the view still shows and is still listed. The handler is moved to a local first,
    // so the function being run is not the member, which the handler may reassign.
    if (auto done = std::move(onClosed)) done();
    onClosed = nullptr;
    onShouldClose = nullptr;
    Hide();
    Forget(this);
    // A component added to someone else's object removes only itself and leaves that object alive.
    if (ownsObject_)
        engine::Destroy(gameObject());
    else
        engine::Destroy(this);
}

}  // namespace zeph::webview
