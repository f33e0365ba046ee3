// The web view stand-in through the player loop: which addresses load, its panel above every other
// canvas whatever they show, the address handed to the URL opener, and the close button's strip.

#include "platform/webview/WebView.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::webview {
namespace {

constexpr float kW = 1080;
constexpr float kH = 1920;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
}

// A press and release at `at` in interface coordinates (bottom left, y up).
void Click(engine::Vec2 at) {
    engine::Input::InjectPress(0, {at.x, kH - at.y});
    Frames(1);
    engine::Input::InjectRelease(0);
    Frames(1);
}

class WebViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::Platform::Reset();
        engine::UI::SetScreenSize(static_cast<int>(kW), static_cast<int>(kH));
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::Platform::Reset();
    }
};

TEST_F(WebViewTest, OnlyHttpAndHttpsAddressesWithAHostLoad) {
    struct Case {
        const char* url;
        bool loads;
    };
    const Case cases[] = {
        {"https://zeph.example/privacy", true},
        {"HTTP://zeph.example", true},
        {"https://user@zeph.example:8443/a?b#c", true},
        {"http://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"ftp://zeph.example/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.zeph", false},
        {"https://zeph.example/a b", false},
        {"https://zeph.example/\n", false},
        {"", false},
    };
    WebView* view = WebView::Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebView::IsLoadable(c.url), c.loads);
        EXPECT_EQ(view->Load(c.url), c.loads);
    }
    // A refused address leaves the page that was loaded.
    EXPECT_EQ(view->Url(), "https://user@zeph.example:8443/a?b#c");
}

TEST_F(WebViewTest, ThePanelTakesPressesAboveOtherCanvasesAndHandsTheAddressToTheBrowser) {
    // A window below with a full-screen button, as a game window would be.
    engine::GameObject* window = engine::GameObject::Create("window");
    window->AddComponent<engine::Canvas>()->sortingOrder = 30000;
    engine::GameObject* back = engine::GameObject::Create("back", window);
    engine::EnsureRectTransform(back)->StretchToParent();
    back->AddComponent<engine::Image>();
    int backClicks = 0;
    back->AddComponent<engine::Button>()->onClick.AddListener([&] { ++backClicks; });

    WebView* view = WebView::Create();
    ASSERT_TRUE(view->Load("https://zeph.example/terms"));
    EXPECT_FALSE(view->IsShowing());
    view->Show();
    Frames(1);
    EXPECT_EQ(view->GetFrame(), (Frame{0, 0, kW, kH}));
    auto* address = view->Surface()
                        ->transform()
                        ->Find("page/address/addressText")
                        ->gameObject()
                        ->GetComponent<engine::Text>();
    EXPECT_EQ(address->text, "https://zeph.example/terms");
    EXPECT_FALSE(address->supportRichText);

    Click({kW / 2, kH / 2});  // "open in browser" in the middle
    EXPECT_EQ(engine::Platform::OpenedUrls(), std::vector<std::string>{"https://zeph.example/terms"});
    Click({100, kH * 0.5f - 300});  // the page itself: the window below gets nothing
    EXPECT_EQ(backClicks, 0);

    bool closed = false;
    view->onClosed = [&] { closed = true; };
    engine::Handle<WebView> handle(view);
    Click({kW / 2, kH * 0.05f});  // the close button, in the bottom tenth
    EXPECT_TRUE(closed);
    Frames(1);
    EXPECT_FALSE(handle);
    Click({kW / 2, kH / 2});
    EXPECT_EQ(backClicks, 1);
}

TEST_F(WebViewTest, AFrameFromTheTopLeftPlacesThePanel) {
    WebView* view = WebView::Create();
    view->SetFrame({100, 200, 600, 1000});
    view->Show();
    Frames(1);
    const auto* page =
        view->Surface()->transform()->Find("page")->gameObject()->GetComponent<engine::RectTransform>();
    engine::Vec3 corners[4];
    page->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, 100);        // left
    EXPECT_FLOAT_EQ(corners[1].y, kH - 200);   // top, counted down from the screen's top
    EXPECT_FLOAT_EQ(corners[0].y, kH - 1200);  // bottom
    EXPECT_FLOAT_EQ(corners[2].x, 700);        // right
}

TEST_F(WebViewTest, AViewOnAnotherObjectShowsWhateverThatObjectDoesAndGoesWithIt) {
    engine::GameObject* window = engine::GameObject::Create("window");
    engine::GameObject* holder = engine::GameObject::Create("holder", window);
    auto* view = holder->AddComponent<WebView>();
    ASSERT_TRUE(view->Load("https://zeph.example/a"));
    view->Show();
    window->SetActive(false);  // as a window hides: a native view stays
    Frames(1);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_TRUE(view->Surface()->ActiveInHierarchy());
    EXPECT_EQ(view->Surface()->transform()->Parent(), nullptr);

    engine::Handle<engine::GameObject> surface(view->Surface());
    engine::Destroy(holder);
    Frames(1);
    EXPECT_FALSE(surface);
}

TEST_F(WebViewTest, TheCloseButtonAndTheBackKeyAskTheShouldCloseHandler) {
    enum class Ask { Button, BackKey };
    for (const Ask ask : {Ask::Button, Ask::BackKey}) {
        SCOPED_TRACE(static_cast<int>(ask));
        engine::GameObject* holder = engine::GameObject::Create("holder");
        auto* view = holder->AddComponent<WebView>();
        view->Load("https://zeph.example/a");
        view->Show();
        Frames(1);
        bool allow = false;
        int asked = 0;
        view->onShouldClose = [&](WebView& asking) {
            EXPECT_EQ(&asking, view);
            ++asked;
            return allow;
        };
        engine::Handle<WebView> handle(view);
        const auto request = [&] {
            if (ask == Ask::Button) {
                Click({kW / 2, kH * 0.05f});
            } else {
                engine::Input::InjectKeyDown(engine::KeyCode::Escape);
                Frames(1);
                engine::Input::InjectKeyUp(engine::KeyCode::Escape);
                Frames(1);
            }
        };
        request();
        EXPECT_EQ(asked, 1);
        ASSERT_TRUE(handle);  // refused: the view stays
        EXPECT_TRUE(view->IsShowing());
        allow = true;
        request();
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(handle);
        EXPECT_TRUE(holder->ActiveSelf());  // the object that carried it stays
        engine::Destroy(holder);
        Frames(1);
    }
}

TEST_F(WebViewTest, TheBackKeyGoesOnlyToTheViewShownLast) {
    WebView* first = WebView::Create("first");
    WebView* second = WebView::Create("second");
    first->Show();
    second->Show();
    EXPECT_GT(second->Surface()->GetComponent<engine::Canvas>()->sortingOrder,
              first->Surface()->GetComponent<engine::Canvas>()->sortingOrder);
    engine::Handle<WebView> a(first);
    engine::Handle<WebView> b(second);
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(WebView::Topmost(), first);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frames(1);
    first->Hide();
    EXPECT_EQ(WebView::Topmost(), nullptr);
}

TEST_F(WebViewTest, AViewWhoseSurfaceWentFirstGivesBackItsPlaceInTheStack) {
    WebView* first = WebView::Create("first");
    EXPECT_EQ(first->Surface()->GetComponent<engine::Canvas>()->sortingOrder, WebView::kSortingOrder);
    engine::Destroy(first->Surface());  // as a scene's unloading takes every root
    Frames(1);
    EXPECT_EQ(first->Surface(), nullptr);
    EXPECT_FALSE(first->IsShowing());
    engine::Destroy(first->gameObject());
    Frames(1);
    WebView* second = WebView::Create("second");
    EXPECT_EQ(second->Surface()->GetComponent<engine::Canvas>()->sortingOrder, WebView::kSortingOrder);
}

TEST_F(WebViewTest, ATimedShowFadesOrSlidesInOverItsDuration) {
    struct Case {
        ShowTransition show;
        float alphaHalfWay;
        float leftHalfWay;  // the page's left edge, in pixels
    };
    const Case cases[] = {
        {{false, Edge::None, 0.4f}, 1.0f, 0},
        {{true, Edge::None, 0.4f}, 0.5f, 0},
        {{false, Edge::Left, 0.4f}, 1.0f, -kW / 2},
        {{false, Edge::Right, 0.4f}, 1.0f, kW / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.show.edge) * 10 + c.show.fade);
        WebView* view = WebView::Create();
        view->Show(c.show);
        EXPECT_TRUE(view->IsShowing());
        const auto* group = view->Surface()->GetComponent<engine::CanvasGroup>();
        const auto* page =
            view->Surface()->transform()->Find("page")->gameObject()->GetComponent<engine::RectTransform>();
        Frames(12);  // 0.2 s
        engine::Vec3 corners[4];
        page->GetWorldCorners(corners);
        EXPECT_TRUE(view->IsTransitioning());
        EXPECT_NEAR(group->alpha, c.alphaHalfWay, 0.01f);
        EXPECT_NEAR(corners[0].x, c.leftHalfWay, 1.0f);
        Frames(13);
        page->GetWorldCorners(corners);
        EXPECT_FALSE(view->IsTransitioning());
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_NEAR(corners[0].x, 0, 0.01f);
        view->Close();
        Frames(1);
    }
}

}  // namespace
}  // namespace zeph::webview
