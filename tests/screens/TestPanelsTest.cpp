// The testers' panels in scene "Game": the test button of debug set-ups (a tap opens its panel, a drag
// keeps it on screen), the prop refresh, the frame-rate readout and the 11 s target-rate cycle on a
// stepped clock (the step is the rate the readout measures), the corner counter, and the ad panel against
// the simulated networks, with its two roads to the interactive web ad.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "ScreenshotFixture.h"
#include "ads/MaxBiddingManager.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/OverSeaRPManager.h"
#include "ads/WebViewWindow.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "platform/ads/MaxNetwork.h"
#include "platform/ads/TopOnNetwork.h"
#include "platform/webview/WebView.h"
#include "screens/FPSWatcher.h"
#include "screens/TestADUI.h"
#include "screens/UIRestartAPP.h"
#include "screens/UITestRoot.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace zeph::testing {
namespace {

using engine::GameObject;
using platform::ads::MaxNetwork;
using platform::ads::TopOnNetwork;

constexpr float kH = 2400;  // the fixture's screen is 1080 x 2400
constexpr int kUnlimited = std::numeric_limits<int>::max();

int propDirty = 0;
void CountPropDirty() {
    ++propDirty;
}

class TestPanelsTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        engine::Application::Reset();
        MaxNetwork::Reset();
        TopOnNetwork::Reset();
        OSDataManager::Destroy();
        engine::Platform::Reset();
        propDirty = 0;
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        MaxNetwork::Reset();
        TopOnNetwork::Reset();
        OSAdConfigProvider::Destroy();
        OSDataManager::Destroy();
        engine::Application::Reset();
        GameScreensFixture::TearDown();
        engine::Platform::Reset();
    }

    // The shipped configuration with its "Debug" switch as asked, read once by the provider (which keeps
    // it) from a folder of its own; the other assets stay the shipped ones.
    void UseDebugSwitch(bool debug) {
        const std::filesystem::path assets = engine::Resources::Root();
        std::ifstream in(assets / "OSAdConfig" / "OSAdConfig.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json config = nlohmann::json::parse(text.str());
        config["Debug"] = debug;
        std::filesystem::create_directories(config_ / "OSAdConfig");
        std::ofstream(config_ / "OSAdConfig" / "OSAdConfig.json") << config.dump();
        OSAdConfigProvider::Destroy();
        engine::Resources::SetRoot(config_.Path());
        ASSERT_EQ(OSAdConfigProvider::Instance().IsDebug(), debug);
        engine::Resources::SetRoot(assets);
    }
    // Scene "Game" in a debug set-up, its test root after its first frames.
    UITestRoot& LoadDebugGame() {
        UseDebugSwitch(true);
        LoadGame();
        UITestRoot* root = Find<UITestRoot>();
        EXPECT_NE(root, nullptr);
        return *root;
    }
    static GameObject* Named(UITestRoot& root, std::string_view name) {
        engine::Transform* t = root.transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    static engine::Vec3 Centre(GameObject* go) { return go->transform()->Position(); }
    // A finger down and up at a point of the interface (origin bottom left).
    static void Tap(engine::Vec3 at) {
        engine::Input::InjectPress(0, {at.x, kH - at.y});
        Frames(1);
        engine::Input::InjectRelease(0);
        Frames(1);
    }
    // Steps `seconds` of frames of `frameTime`, noting the target frame rate at each.
    struct Sample {
        double at;
        int rate;
    };
    static std::vector<Sample> Run(double seconds, double frameTime) {
        std::vector<Sample> samples;
        const int frames = static_cast<int>(std::lround(seconds / frameTime));
        for (int i = 0; i < frames; ++i) {
            testsupport::StepFrame(frameTime);
            samples.push_back({engine::Time::RealtimeSinceStartup(), engine::Application::TargetFrameRate()});
        }
        return samples;
    }
    // The times at which the target changed, and to what.
    static std::vector<Sample> Changes(const std::vector<Sample>& samples, int from) {
        std::vector<Sample> out;
        int last = from;
        for (const Sample& s : samples) {
            if (s.rate == last) continue;
            out.push_back(s);
            last = s.rate;
        }
        return out;
    }

    testsupport::TempFolder config_{"zeph-test-panels"};
};

TEST_F(TestPanelsTest, TheTestButtonShowsOnlyInADebugSetUpAndStartsAtTheTopCentreOnScreen) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        UseDebugSwitch(debug);
        LoadGame();
        UITestRoot* root = Find<UITestRoot>();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->isDebug, debug);
        GameObject* button = Named(*root, "btnTest");
        EXPECT_EQ(button->ActiveSelf(), debug);
        EXPECT_FALSE(Named(*root, "TestPanel")->ActiveSelf());
        EXPECT_EQ(Named(*root, "FPSWatcher")
                      ->GetComponentInChildren<engine::Text>(true)
                      ->gameObject()
                      ->ActiveSelf(),
                  debug);
        // Put at (540, 2400) and clamped down: its whole 160 x 160 rect on screen.
        EXPECT_EQ(Centre(button).x, 540);
        EXPECT_EQ(Centre(button).y, kH - 80);
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(TestPanelsTest, ATapOpensThePanelItsCloseBringsTheButtonBackAndEachClickPlaysTheClick) {
    UITestRoot& root = LoadDebugGame();
    GameObject* button = Named(root, "btnTest");
    GameObject* panel = Named(root, "TestPanel");
    const int clicks = Played("Click");
    Tap(Centre(button));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
    Frames(1);
    Tap(Centre(Named(root, "TestPanel/btnClose")));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(Played("Click"), clicks + 2);
}

TEST_F(TestPanelsTest, DraggedPastTheEdgeTheButtonStopsWholeOnScreenAndDoesNotOpenThePanel) {
    UITestRoot& root = LoadDebugGame();
    GameObject* button = Named(root, "btnTest");
    const engine::Vec3 start = Centre(button);
    engine::Input::InjectPress(0, {start.x, kH - start.y});
    Frames(1);
    // Down and to the right, then on past the right edge in small steps, as a finger moves.
    // From the top left: beyond the 1080 px width, so the finger ends over nothing (as a mouse dragged out
    // of the window does); the button still takes clicks afterwards.
    const engine::Vec2 to{1200, 1400};
    for (int step = 1; step <= 40; ++step) {
        const float t = static_cast<float>(step) / 40;
        engine::Input::InjectMove(
            0, {start.x + (to.x - start.x) * t, (kH - start.y) + (to.y - (kH - start.y)) * t});
        Frames(1);
    }
    engine::Input::InjectRelease(0);
    Frames(2);
    const engine::Vec3 at = Centre(button);
    EXPECT_FLOAT_EQ(at.x, 1080 - 80);  // the right edge of its rect on the screen's
    EXPECT_LT(at.y, start.y);
    EXPECT_FALSE(Named(root, "TestPanel")->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    Tap(at);  // where it stopped, a tap still opens the panel
    EXPECT_TRUE(Named(root, "TestPanel")->ActiveSelf());
}

TEST_F(TestPanelsTest, ThePropButtonRefreshesTheCountersClosesThePanelAndChangesNoCount) {
    UITestRoot& root = LoadDebugGame();
    GlobalEvent::AddListener(GameEvents::PropData_Dirty, &CountPropDirty);
    std::vector<int> before;
    for (PropType p : {PropType::Bomb, PropType::Laser, PropType::Colouring, PropType::Flash})
        before.push_back(DataSaveManager::Instance().GetPropCount(p));
    root.Open();
    ClickNamed(&root, "btnInfiniteProp");
    EXPECT_EQ(propDirty, 1);
    EXPECT_FALSE(Named(root, "TestPanel")->ActiveSelf());
    EXPECT_TRUE(Named(root, "btnTest")->ActiveSelf());
    std::vector<int> after;
    for (PropType p : {PropType::Bomb, PropType::Laser, PropType::Colouring, PropType::Flash})
        after.push_back(DataSaveManager::Instance().GetPropCount(p));
    EXPECT_EQ(after, before);
}

TEST_F(TestPanelsTest, TheReadoutShowsTheMeasuredRateWithOneDecimalInItsColourBand) {
    const struct {
        double rate;
        engine::UiColor colour;
    } cases[] = {
        {51, {0, 1, 0, 1}},  // above 50: green
        {41, {1, 1, 0, 1}},  // above 40: yellow
        {40, {1, 0, 0, 1}},  // 40 and below: red
    };
    UITestRoot& root = LoadDebugGame();
    engine::Text* text = Named(root, "TestPanel/fpsText")->GetComponentInChildren<engine::Text>(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Run(1.0, 1.0 / c.rate);
        EXPECT_NEAR(root.MeasuredRate(), c.rate, 0.25);
        ASSERT_EQ(text->text.rfind("fps: ", 0), 0u) << text->text;
        const std::string number = text->text.substr(5);
        EXPECT_EQ(number.size() - number.find('.'), 2u) << text->text;  // one decimal
        EXPECT_NEAR(std::stod(number), c.rate, 0.25);
        EXPECT_EQ(text->color, c.colour);
    }
    // Off: the readout hides, reads 0 in red and measures nothing more.
    root.fpsTog.Get()->SetIsOn(false);
    EXPECT_FALSE(text->gameObject()->ActiveSelf());
    EXPECT_EQ(text->text, "fps: 0.0");
    EXPECT_EQ(text->color, (engine::UiColor{1, 0, 0, 1}));
    Run(1.0, 1.0 / 60);
    EXPECT_EQ(root.MeasuredRate(), 0);
    // On again: the first window starts afresh, not from before the pause.
    root.fpsTog.Get()->SetIsOn(true);
    EXPECT_TRUE(text->gameObject()->ActiveSelf());
    Run(0.3, 1.0 / 60);
    EXPECT_NEAR(root.MeasuredRate(), 60, 5);
}

TEST_F(TestPanelsTest, EveryElevenSecondsTheAppRunsUnpacedForOneSecondThenHoldsSixtyOrThirtyByTheRate) {
    const struct {
        const char* name;
        double rate;
        bool readout;
        int held;
    } cases[] = {
        {"50 fps", 50, true, 60},
        {"40 fps", 40, true, 30},
        {"readout off", 60, false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UITestRoot& root = LoadDebugGame();
        const double loaded = engine::Time::RealtimeSinceStartup();
        // Before anything was measured the cycle starts at 30.
        EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
        if (!c.readout) root.fpsTog.Get()->SetIsOn(false);
        engine::log::Capture capture;
        const auto changes = Changes(Run(34.5, 1.0 / c.rate), 30);
        // Unlimited at 10, 21 and 32 s after the start, each for 1 s; then the held rate.
        std::vector<std::pair<int, int>> seen;  // (rate, whole seconds since the load, rounded)
        for (const Sample& s : changes)
            seen.emplace_back(s.rate, static_cast<int>(std::lround(s.at - loaded)));
        std::vector<std::pair<int, int>> expected = {{kUnlimited, 10}, {c.held, 11},     {kUnlimited, 21},
                                                     {c.held, 22},     {kUnlimited, 32}, {c.held, 33}};
        if (c.held == 30) {
            // Back to the 30 it held before: not a change.
            expected = {{kUnlimited, 10}, {30, 11}, {kUnlimited, 21}, {30, 22}, {kUnlimited, 32}, {30, 33}};
        }
        EXPECT_EQ(seen, expected);
        // Each unlimited second lasts one second to within a frame.
        for (std::size_t i = 0; i + 1 < changes.size(); i += 2)
            EXPECT_NEAR(changes[i + 1].at - changes[i].at, 1.0, 1.0 / c.rate + 1e-9);
        EXPECT_TRUE(capture.Has("isClear___True"));
        EXPECT_TRUE(capture.Has("isClear___False"));
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(TestPanelsTest, TheCornerCounterShowsTheRateOverHalfSecondsWithTwoDecimals) {
    UITestRoot& root = LoadDebugGame();
    auto* watcher = root.GetComponent<FPSWatcher>();
    ASSERT_NE(watcher, nullptr);
    Run(1.2, 1.0 / 45);
    EXPECT_NEAR(FPSWatcher::f_Fps, 45, 0.5);
    engine::Text* label = watcher->label.Get();
    ASSERT_EQ(label->text.rfind("FPS:", 0), 0u) << label->text;
    const std::string number = label->text.substr(4);
    EXPECT_EQ(number.size() - number.find('.'), 3u) << label->text;  // two decimals
    EXPECT_EQ(label->color, (engine::UiColor{1, 1, 0, 1}));
}

TEST_F(TestPanelsTest, TheCornerCounterSetsTheTargetRateAtCreationOnlyWhenAskedTo) {
    for (const bool ask : {false, true}) {
        engine::Application::SetTargetFrameRate(25);
        GameObject* go = GameObject::Create("FPSWatcher");
        go->SetActive(false);
        auto* watcher = go->AddComponent<FPSWatcher>();
        watcher->SetTargetFrameRate = ask;
        watcher->targetFrameRate = 60;
        go->SetActive(true);
        EXPECT_EQ(engine::Application::TargetFrameRate(), ask ? 60 : 25);
        engine::DestroyImmediate(go);
    }
}

// ---- the ad panel

class TestAdPanelTest : public TestPanelsTest {
  protected:
    TestADUI& OpenAdPanel() {
        UITestRoot& root = LoadDebugGame();
        root.Open();
        Frames(1);  // the ad panel's buttons are wired when it first shows
        auto* adUi = root.GetComponentInChildren<TestADUI>(true);
        EXPECT_NE(adUi, nullptr);
        ClickNamed(adUi, "TestADButton");
        EXPECT_TRUE(adUi->panel.Get()->ActiveSelf());
        return *adUi;
    }
    // Loads the unit on the simulated network and waits for its fill.
    static void Fill(const std::string& network, const std::string& format, std::string_view unit) {
        const std::string id(unit);
        if (network == "max" && format == "reward") MaxNetwork::Get().LoadRewardedAd(id);
        if (network == "max" && format == "inter") MaxNetwork::Get().LoadInterstitial(id);
        if (network == "topon" && format == "reward") TopOnNetwork::Get().LoadVideoAd(id, {});
        if (network == "topon" && format == "inter") TopOnNetwork::Get().LoadInterstitialAd(id, {});
        Frames(60);
    }
};

TEST_F(TestAdPanelTest, EachNetworkButtonShowsItsOwnUnitWhenReadyAndOnlyLogsWhenNot) {
    const struct {
        const char* button;
        const char* network;
        const char* format;
        std::string_view unit;
        const char* show;
    } cases[] = {
        {"ShowMaxReward", "max", "reward", TestADUI::kMaxRewardUnit, "ShowREWARDED"},
        {"ShowMaxInterAd", "max", "inter", TestADUI::kMaxInterUnit, "ShowINTER"},
        {"ShowTopOnReward", "topon", "reward", TestADUI::kTopOnRewardPlacement, "ShowVideoAd"},
        {"ShowTopOnInterAd", "topon", "inter", TestADUI::kTopOnInterPlacement, "ShowInterstitialAd"},
    };
    for (const auto& c : cases) {
        for (const bool ready : {false, true}) {
            SCOPED_TRACE(std::string(c.button) + (ready ? " ready" : " not ready"));
            TestADUI& adPanel = OpenAdPanel();
            MaxBiddingManager::Instance().isInterAsReward = false;
            OverSeaADBiddingManager::Instance().curAtid = "before";
            if (ready) Fill(c.network, c.format, c.unit);
            engine::log::Capture capture;
            ClickNamed(&adPanel, c.button);
            Frames(1);
            const bool max = std::string(c.network) == "max";
            const int shows = max ? MaxNetwork::Get().Count(c.show) : TopOnNetwork::Get().Count(c.show);
            EXPECT_EQ(shows, ready ? 1 : 0);
            EXPECT_EQ(capture.HasPart("not ready"), !ready);
            if (max) {
                // A fresh show id, and the custom data built with it, whether or not the unit was ready.
                const std::string atid = OverSeaADBiddingManager::Instance().curAtid;
                EXPECT_NE(atid, "before");
                EXPECT_EQ(atid.size(), 36u);
                if (ready) {
                    const auto& call = MaxNetwork::Get().calls.back();
                    EXPECT_EQ(call.what, c.show);
                    EXPECT_EQ(call.unit, c.unit);
                    EXPECT_FALSE(call.customData.empty());
                }
                EXPECT_EQ(MaxBiddingManager::Instance().isInterAsReward, std::string(c.format) == "inter");
            } else {
                EXPECT_EQ(OverSeaADBiddingManager::Instance().curAtid, "before");
            }
            engine::PlayerLoop::Shutdown();
            MaxNetwork::Reset();
            TopOnNetwork::Reset();
        }
    }
}

TEST_F(TestAdPanelTest, TheOtherButtonsReachTheFacadeTheRestartPromptOrNothing) {
    TestADUI& adPanel = OpenAdPanel();
    // The network switch sets the facade's choice, both ways.
    auto* change =
        adPanel.panel.Get()->transform()->Find("ChangeAD")->gameObject()->GetComponent<engine::Toggle>();
    OverSeaRPManager::Instance().isMaxAD = false;
    change->SetIsOn(true);
    EXPECT_TRUE(OverSeaRPManager::Instance().isMaxAD);
    change->SetIsOn(false);
    EXPECT_FALSE(OverSeaRPManager::Instance().isMaxAD);

    // The facade's own operations (a rewarded show with no callback: nothing to answer), and the service's.
    engine::log::Capture capture;
    ClickNamed(&adPanel, "ShowReward");
    ClickNamed(&adPanel, "CloseBanner");
    EXPECT_TRUE(capture.HasPart("**OverSeaRPManager** ShowReward"));
    EXPECT_TRUE(capture.HasPart("**OverSeaRPManager** CloseBanner"));
    ClickNamed(&adPanel, "ShowInterAd");
    EXPECT_EQ(ads->interShows, 1);
    ClickNamed(&adPanel, "DestroyBanner");
    Frames(60);

    ClickNamed(&adPanel, "ShowBanner");
    Frames(2);
    EXPECT_TRUE(Host().IsWindowOpen<UIRestartAPP>());

    ClickNamed(&adPanel, "ShowMaxMediationDebugger");
    EXPECT_EQ(MaxNetwork::Get().Count("ShowMediationDebugger"), 1);

    ClickNamed(&adPanel, "ShowIsReward");
    EXPECT_EQ(OverSeaADBiddingManager::Instance().curAtid.size(), 36u);

    // The empty ones: nothing reaches either network.
    const std::size_t maxCalls = MaxNetwork::Get().calls.size();
    const std::size_t topCalls = TopOnNetwork::Get().Calls().size();
    for (const char* empty : {"ShowAdOpen", "ValidateIntegration", "ShowBiGoOnReward", "showTopDebuggerUI",
                              "ShowBiGoInterAd", "ShowRewardInterAd", "launchTestSuite"}) {
        EXPECT_TRUE(adPanel.Invoke(empty)) << empty;
        ClickNamed(&adPanel, empty);
    }
    EXPECT_EQ(MaxNetwork::Get().calls.size(), maxCalls);
    EXPECT_EQ(TopOnNetwork::Get().Calls().size(), topCalls);
    EXPECT_FALSE(adPanel.Invoke("NoSuchOperation"));

    ClickNamed(&adPanel, "Close");
    EXPECT_FALSE(adPanel.panel.Get()->ActiveSelf());
}

TEST_F(TestAdPanelTest, TheWebAdOpensInTheBrowserAndInItsWindowFromThePanel) {
    ADStrategyResponseData strategy;
    strategy.data.emplace().interactiveAdUrl = "https://play.example/game";
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    TestADUI& adPanel = OpenAdPanel();
    ClickNamed(&adPanel, "ShowWebAdBrowser");
    EXPECT_EQ(engine::Platform::OpenedUrls(), std::vector<std::string>{"https://play.example/game"});
    EXPECT_EQ(Find<WebViewWindow>(), nullptr);
    ClickNamed(&adPanel, "ShowWebAdWindow");
    Frames(1);
    auto* window = Find<WebViewWindow>();
    ASSERT_NE(window, nullptr);
    const auto views = window->NodeParent->GetComponentsInChildren<webview::WebView>(true);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->Url(), "https://play.example/game");
    EXPECT_EQ(engine::Platform::OpenedUrls().size(), 1u);  // the window's road does not leave the game
}

// ---- screenshots, left under the build folder (test-panel-*.png) for a person to look at

class TestPanelScreenshotTest : public ScreenshotFixture<TestPanelsTest> {
  protected:
    static void Shot(const std::string& name) { SaveShot("test-panel", name); }
};

TEST_F(TestPanelScreenshotTest, TheButtonThePanelWithItsReadoutAndTheAdPanel) {
    UITestRoot& root = LoadDebugGame();
    Run(1.0, 1.0 / 51);
    Shot("button");
    Tap(Centre(Named(root, "btnTest")));
    Run(1.0, 1.0 / 51);
    Shot("open");
    ClickNamed(root.GetComponentInChildren<TestADUI>(true), "TestADButton");
    Frames(10);
    Shot("ads");
}

}  // namespace
}  // namespace zeph::testing
