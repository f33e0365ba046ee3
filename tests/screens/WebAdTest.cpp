// The interactive web ad in scene "Game": the device address (the advertising id in place, refused
// addresses), the browser road through the bridge, and the window's web views (their frame, stacking,
// the close button and the view's own close request by the back key).

#include "GameScreensFixture.h"
#include "ScreenshotFixture.h"
#include "ads/GamifyManager.h"
#include "ads/WebViewWindow.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "online/OSDataManager.h"
#include "platform/deviceinfo/AdvertisingIdClient.h"
#include "platform/webview/WebView.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using webview::WebView;

class WebAdTest : public GameScreensFixture {
  protected:
    // The platform record, the log switch, the data manager and the bridge are shared by the whole
    // process, so each test begins with them cleared. With the bridge null, a test can tell that
    // Init created it.
    void SetUp() override {
        GameScreensFixture::SetUp();
        engine::Platform::Reset();
        engine::log::SetDebugDetails(false);
        OSDataManager::Destroy();
        GamifyManager::Instance().jsBridge = nullptr;
    }
    void TearDown() override {
        engine::log::SetDebugDetails(false);
        OSDataManager::Destroy();
        GameScreensFixture::TearDown();
        engine::Platform::Reset();
    }

    // Replaces the strategy held by the data manager. `data` is always filled in here, so passing
    // nullopt means data without an address, which differs from a strategy without data.
    static void Strategy(std::optional<std::string> address) {
        ADStrategyResponseData strategy;
        strategy.data.emplace().interactiveAdUrl = std::move(address);
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
    }
    // Asks the client anew on each call, so expected addresses are built from the id in force at
    // that moment.
    static std::string Id() { return platform::AdvertisingIdClient::getAdvertisingIdInfo()->getId(); }

    // The views under the window's NodeParent.
    static std::vector<WebView*> Views(WebViewWindow* window) {
        // `true` takes in inactive objects too, so views are still counted after the window has
        // been hidden.
        return window->NodeParent->GetComponentsInChildren<WebView>(true);
    }
    static WebViewWindow* Window() { return Find<WebViewWindow>(); }
    // Scene "Game" with a strategy address, and the web ad opened once in its window.
    static WebViewWindow* OpenInGame() {
        // The strategy has to be in place before the button is pressed, since the press takes its
        // address from there.
        Strategy("https://play.example/__GAID__");
        LoadGame();
        Frames(2);
        GamifyManager::Instance().OnButtonClick();
        Frames(1);
        return Window();
    }
};

TEST_F(WebAdTest, InitHandsTheAddressWithTheIdInEveryMarkToTheBridge) {
    // Two marks, because replacing only the first would go unnoticed with one.
    Strategy("https://play.example/game?gaid=__GAID__&again=__GAID__");
    GamifyManager::Instance().Init();
    ASSERT_NE(GamifyManager::Instance().jsBridge, nullptr);
    ASSERT_FALSE(Id().empty());
    // Comparing the whole list also shows that Init opened the address exactly once.
    EXPECT_EQ(engine::Platform::OpenedUrls(),
              std::vector<std::string>{"https://play.example/game?gaid=" + Id() + "&again=" + Id()});
}

TEST_F(WebAdTest, WithoutIdInformationTheAddressCarriesDefaultOrNone) {
    // Two different gaps: in the first mode there is no information at all, giving DEFAULT; in the
    // second the id is empty, giving none.
    const std::pair<const char*, const char*> cases[] = {{"noInfo", "DEFAULT"}, {"empty", "none"}};
    Strategy("https://play.example/__GAID__");
    for (const auto& [mode, id] : cases) {
        SCOPED_TRACE(mode);
        // Clears the addresses opened in the previous round, so each round compares against a list
        // of one.
        engine::Platform::Reset();
        engine::Settings::Set(platform::AdvertisingIdClient::kModeKey, mode);
        GamifyManager::Instance().Init();
        EXPECT_EQ(engine::Platform::OpenedUrls(),
                  std::vector<std::string>{std::string("https://play.example/") + id});
    }
}

TEST_F(WebAdTest, NoAddressOpensNothingAndLogsNothing) {
    LoadGame();
    Frames(2);
    struct Case {
        const char* name;
        bool strategy;
        std::optional<std::string> address;
    };
    // The address can be missing at three depths: no strategy set, a strategy without data, and
    // data whose address is an empty string.
    const Case cases[] = {{"no strategy", false, std::nullopt},
                          {"no data", true, std::nullopt},
                          {"empty address", true, std::string()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous round's strategy; otherwise the case that sets none would depend on
        // the order of the cases.
        OSDataManager::Destroy();
        if (c.strategy) {
            ADStrategyResponseData strategy;
            if (c.address) strategy.data.emplace().interactiveAdUrl = c.address;
            OSDataManager::Instance().SetADStrategyResponseData(strategy);
        }
        engine::log::Capture log;
        GamifyManager::Instance().Init();
        GamifyManager::Instance().OnButtonClick();
        EXPECT_TRUE(engine::Platform::OpenedUrls().empty());
        EXPECT_EQ(Window(), nullptr);
        // A missing address is a normal state and stays silent, unlike a malformed one, which is
        // warned about in the next test.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(WebAdTest, AnAddressThatIsNotAWebAddressOpensNothingWithOneWarning) {
    LoadGame();
    Frames(2);
    // One address for each reason to refuse: a script scheme, a file scheme, a web scheme without
    // a host, and a space inside the address. Each carries the mark, so having one does not make
    // an address acceptable.
    for (const char* address : {"javascript:alert(document.cookie)//__GAID__", "file:///data/__GAID__",
                                "https:///__GAID__", "https://play.example/a b?id=__GAID__"}) {
        SCOPED_TRACE(address);
        Strategy(address);
        engine::log::Capture log;
        GamifyManager::Instance().Init();
        GamifyManager::Instance().OnButtonClick();
        EXPECT_TRUE(engine::Platform::OpenedUrls().empty());
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);  // one for each entry point
        // Together with the count above, this shows that the two warnings are the only lines
        // written.
        EXPECT_EQ(log.Lines().size(), 2u);
    }
}

TEST_F(WebAdTest, TheAddressIsLoggedOnlyWithDebugDetails) {
    Strategy("https://play.example/__GAID__");
    LoadGame();
    Frames(2);
    // Off comes first, then on, with a fresh capture each time, so lines from one round cannot
    // satisfy or spoil the other.
    for (const bool details : {false, true}) {
        SCOPED_TRACE(details);
        engine::log::SetDebugDetails(details);
        engine::log::Capture log;
        GamifyManager::Instance().Init();
        GamifyManager::Instance().OnButtonClick();
        Frames(1);
        const std::string address = "https://play.example/" + Id();
        EXPECT_EQ(log.Has("JsBridge init   " + address), details);
        EXPECT_EQ(log.Has("Url=" + address), details);
        // Wider than the two exact lines: with details off, the id may not turn up anywhere in the
        // log, whatever the wording.
        EXPECT_EQ(log.HasPart(Id()), details);
        // Closes this round's view, so the second round does not stack another on top of it.
        Window()->CloseWebView();
    }
}

TEST_F(WebAdTest, TheWindowShowsTheAddressAboveItselfLeavingTheBottomTenth) {
    WebViewWindow* window = OpenInGame();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    WebView* view = window->webView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject(), window->webViewObject.Get());
    EXPECT_EQ(view->transform()->Parent(), window->NodeParent->transform());
    // The height of 2160 is nine tenths of 2400, which leaves 240 at the bottom uncovered.
    EXPECT_EQ(view->GetFrame(), (webview::Frame{0, 0, 1080, 2160}));
    EXPECT_EQ(view->Url(), "https://play.example/" + Id());
    EXPECT_EQ(view->LastShow(), (webview::ShowTransition{false, webview::Edge::None, 0.4f}));
    EXPECT_TRUE(view->IsShowing());
    // The view's surface is drawn above the window host's canvas.
    const auto* host = UIManager::Instance()->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(host, nullptr);
    EXPECT_GT(view->Surface()->GetComponent<engine::Canvas>()->sortingOrder, host->sortingOrder);
    // Brought to the front of the host's windows.
    engine::Transform* windows = window->transform()->Parent();
    // The last child is the one drawn in front of its siblings.
    EXPECT_EQ(window->transform(), windows->GetChild(windows->ChildCount() - 1));
}

TEST_F(WebAdTest, TwoPressesStackTwoViewsAndTheCloseButtonRemovesBoth) {
    WebViewWindow* window = OpenInGame();
    ASSERT_NE(window, nullptr);
    // Kept now because the window's handle moves on to the newest view at the next press.
    WebView* first = window->webView.Get();
    GamifyManager::Instance().OnButtonClick();
    Frames(1);
    EXPECT_EQ(Window(), window);  // the same window found again
    ASSERT_EQ(Views(window).size(), 2u);
    WebView* second = window->webView.Get();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsShowing());
    EXPECT_TRUE(second->IsShowing());
    // Each later view gets a higher sorting order, and Topmost agrees with that order.
    EXPECT_GT(second->Surface()->GetComponent<engine::Canvas>()->sortingOrder,
              first->Surface()->GetComponent<engine::Canvas>()->sortingOrder);
    EXPECT_EQ(WebView::Topmost(), second);

    // Handles rather than pointers, since the surfaces are destroyed by the close button and a
    // handle then tests false instead of dangling.
    engine::Handle<engine::GameObject> firstSurface(first->Surface());
    engine::Handle<engine::GameObject> secondSurface(second->Surface());
    Frames(10);  // the window's buttons answer 0.1 s after it starts
    ClickNamed(window, "btnClose");
    Frames(1);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    EXPECT_TRUE(Views(window).empty());
    // Checks the objects as well as the view components, because closing by the back key removes a
    // view and leaves its object behind.
    EXPECT_EQ(window->NodeParent->transform()->ChildCount(), 0);
    EXPECT_FALSE(firstSurface);
    EXPECT_FALSE(secondSurface);
    EXPECT_EQ(WebView::Topmost(), nullptr);
    EXPECT_FALSE(window->webView);
    EXPECT_FALSE(window->webViewObject);
}

TEST_F(WebAdTest, TheBackKeyAsksTheWindowWhichHidesAndLetsTheTopViewClose) {
    Strategy("https://play.example/__GAID__");
    LoadGame();
    Frames(2);
    GamifyManager::Instance().OnButtonClick();
    // No frame passes between the presses, and they must still give two separate views.
    GamifyManager::Instance().OnButtonClick();
    Frames(1);
    WebViewWindow* window = Window();
    ASSERT_NE(window, nullptr);
    const std::vector<WebView*> views = Views(window);
    ASSERT_EQ(views.size(), 2u);
    // Taken while both views exist, so that their removal can be checked after each key press. The
    // views come in child order, the earlier one first.
    engine::Handle<WebView> first(views[0]);
    engine::Handle<WebView> second(views[1]);
    engine::Handle<engine::GameObject> secondObject(second->gameObject());

    // Down and up each get a frame of their own, so the later Escape counts as a new press and not
    // as the same key still held.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frames(1);
    // One press hides the window even though the earlier view is still showing, so from here on
    // the two are out of step.
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    EXPECT_FALSE(window->webView);
    EXPECT_FALSE(second);       // the view removed itself
    EXPECT_TRUE(secondObject);  // its object stays under NodeParent
    ASSERT_TRUE(first);         // a native view stays, whatever its window does
    EXPECT_TRUE(first->IsShowing());

    // The next press reaches the earlier view.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(WebView::Topmost(), nullptr);
    // Both views are gone but their two emptied objects remain, which the close button has to deal
    // with below.
    EXPECT_EQ(window->NodeParent->transform()->ChildCount(), 2);

    // Opened again: a new view; the close button clears every object under NodeParent.
    GamifyManager::Instance().OnButtonClick();
    Frames(1);
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    ASSERT_TRUE(window->webView);
    EXPECT_TRUE(window->webView->IsShowing());
    Frames(10);  // the window's buttons answer 0.1 s after it starts
    ClickNamed(window, "btnClose");
    Frames(1);
    // Two leftover objects and the new view's object make three, and all of them must go, not just
    // the current one.
    EXPECT_EQ(window->NodeParent->transform()->ChildCount(), 0);
}

TEST_F(WebAdTest, AnEmptyAddressGivenToTheWindowLeavesItOpenWithoutAView) {
    LoadGame();
    Frames(2);
    auto* window = UIManager::Instance()->OpenWindow<WebViewWindow>(true);
    ASSERT_NE(window, nullptr);
    // Calls the window directly, past the manager, which already turns an empty address away and
    // would never get this far.
    window->Open("");
    Frames(1);
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    EXPECT_TRUE(Views(window).empty());
}

// A screenshot of the window over the game, left under the build folder for a person to look at.
using WebAdScreenshotTest = ScreenshotFixture<WebAdTest>;

// The body compares nothing itself; its result is the picture.
TEST_F(WebAdScreenshotTest, TheWindowOverTheGame) {
    Strategy("https://play.example/game?gaid=__GAID__");
    LoadGame();
    // Gives the game time to settle before the window opens, and the same wait follows for the
    // window before the shot is taken.
    Frames(30);
    GamifyManager::Instance().OnButtonClick();
    Frames(30);
    SaveShot("webad", "window");
}

}  // namespace
}  // namespace zeph::testing
