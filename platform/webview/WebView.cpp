#include "platform/webview/WebView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <cctype>

namespace zeph::webview {

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr float kBarShare = 0.1f;  // the close button's strip at the bottom of the frame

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
    engine::EnsureRectTransform(root);
    root->SetActive(false);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* view = root->AddComponent<WebView>();
    const engine::Vec2 screen = engine::UI::ScreenSize();
    view->frame_ = {0, 0, screen.x, screen.y};
    view->Build();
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

void WebView::Build() {
    GameObject* own = gameObject();
    RectTransform* panel = Child("page", own);
    panel->gameObject()->AddComponent<engine::Image>()->color = {0.96f, 0.96f, 0.98f, 1};

    RectTransform* address = Child("address", panel->gameObject());
    address->Set({0, 1}, {1, 1}, {0, -90}, {-80, 120});
    Label(address->gameObject(), "", 36, {0.1f, 0.1f, 0.2f, 1})->gameObject()->SetName("addressText");

    RectTransform* open = Child("openInBrowser", panel->gameObject());
    open->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 130});
    open->gameObject()->AddComponent<engine::Image>()->color = {0.2f, 0.45f, 0.9f, 1};
    Label(open->gameObject(), "Open in browser", 44, engine::UiColor::White());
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
        if (WebView* v = self.Get()) v->Close();
    });
    built_ = true;
    Place();
}

void WebView::SetFrame(Frame frame) {
    frame_ = frame;
    Place();
}

void WebView::Place() {
    if (!built_) return;
    engine::Transform* page = transform()->Find("page");
    if (!page) return;
    // The canvas counts from the bottom left, y up; the frame from the top left.
    const float screenH = engine::UI::ScreenSize().y;
    page->gameObject()->GetComponent<RectTransform>()->Set(
        {0, 0}, {0, 0}, {frame_.x + frame_.width * 0.5f, screenH - frame_.y - frame_.height * 0.5f},
        {frame_.width, frame_.height});
}

bool WebView::Load(std::string_view url) {
    if (!IsLoadable(url)) {
        engine::log::Warn("WebView: not an http(s) address, not loaded: {}", url);
        return false;
    }
    url_ = std::string(url);
    if (engine::Transform* text = transform()->Find("page/address/addressText"))
        text->gameObject()->GetComponent<engine::Text>()->text = url_;
    return true;
}

void WebView::Show() {
    gameObject()->SetActive(true);
}

void WebView::Hide() {
    gameObject()->SetActive(false);
}

bool WebView::IsShowing() const {
    return gameObject()->ActiveSelf();
}

bool WebView::OpenInBrowser() const {
    if (url_.empty()) return false;
    return engine::Platform::OpenURL(url_);
}

void WebView::Close() {
    if (auto done = std::move(onClosed)) done();
    onClosed = nullptr;
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace zeph::webview
