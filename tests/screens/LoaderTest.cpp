// The first scene as the program runs it: the real "Loader" scene on the player loop at 1/60 s, the
// device-information plugin kept silent so that the test sets the session's flags itself.

#include "screens/UILoader.h"

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "ScreensTestSupport.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/widgets/Button.h"
#include "i18n/I18N.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/SessionWindows.h"
#include "platform/analytics/Analytics.h"
#include "platform/deviceinfo/DeviceHandle.h"
#include "screens/LoaderScene.h"
#include "screens/LogConsole.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIAdLoadingTip.h"
#include "screens/UIManager.h"
#include "screens/UIPopProhibit.h"
#include "screens/UIRestartAPP.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::SceneManager;

// Runs the real first scene against a temporary asset folder, an in-memory preference store and a
// "Game" scene that holds one bare object, so a release shows simply as a change of the active
// scene's name. SetUp clears the shared services and writes the configuration; StartLoader then
// builds the scene and fills loader_ and session_. From there a test steps frames and sets the
// session's flags by hand, as the silent plugin won't. Anything the loader reads when it starts,
// such as the Debug flag, has to be written before StartLoader.
class LoaderTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::TaskScheduler::Reset();
        engine::MainThread::Reset();
        engine::Settings::Reset();
        // This key and the queue file's below have to come after Settings::Reset, which would drop
        // them.
        engine::Settings::Set(platform::DeviceHandle::kSilentKey, true);
        platform::DeviceHandle::Reset();
        engine::Settings::Set(platform::Analytics::kQueueFileKey, (temp_ / "queue.jsonl").string());
        platform::Analytics::Init("ta-app", "");
        // Empties the record, so that EnterGameSceneEvents counts from zero in each run.
        platform::Analytics::ClearRecorded();
        WriteConfig(false);
        OSDataManager::Destroy();
        PrefsJsonStore::Instance().SetStore(std::make_shared<MemoryPrefsStore>());
        SessionWindows::Reset();
        I18N::Destroy();  // the words come from the assets set above
        RegisterLoaderScene();
        SceneManager::RegisterScene("Game", [](engine::Scene&) { GameObject::Create("GameRoot"); });
    }
    void TearDown() override {
        ScreensTest::TearDown();
        engine::TaskScheduler::Reset();
        engine::log::SetMinimumLevel(engine::LogLevel::Debug);
        platform::Analytics::Shutdown();
        platform::DeviceHandle::Reset();
        SessionWindows::Reset();
        OSDataManager::Destroy();
        OSAdConfigProvider::Destroy();
        I18N::Destroy();
        // The cache is emptied and the root cleared so that no later test reads assets from this
        // fixture's temporary folder.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        engine::Settings::Reset();
    }
    // A fresh run within one test (table rows).
    void Restart() {
        TearDown();
        SetUp();
    }
    // Writes the configuration asset, for example {"PackageName":"com.zeph.test","Debug":true},
    // and points the resources at it. The art and words are copied only when their folder isn't
    // there yet, so a second call within one test just rewrites the JSON.
    void WriteConfig(bool debug) {
        namespace fs = std::filesystem;
        const fs::path assets = temp_ / "assets";
        fs::create_directories(assets / "OSAdConfig");
        // The shipped art and words beside the test's own configuration asset.
        for (const char* folder : {"art", "i18n"})
            if (!fs::exists(assets / folder))
                fs::copy(fs::path(ZEPH_SOURCE_DIR) / "assets" / folder, assets / folder,
                         fs::copy_options::recursive);
        testsupport::WriteFile(
            assets / "OSAdConfig" / "OSAdConfig.json",
            std::string(R"({"PackageName":"com.zeph.test","Debug":)") + (debug ? "true" : "false") + "}");
        // The loaded assets and the provider are dropped, so that the next read takes the file
        // just written and not the earlier one.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(temp_ / "assets");
        OSAdConfigProvider::Destroy();
    }
    // Loads the first scene: built at the end of this frame, its first Update on the next.
    void StartLoader() {
        SceneManager::LoadScene(kLoaderScene);
        Frames(1);
        ASSERT_EQ(SceneManager::ActiveScene().Name(), kLoaderScene);
        loader_ = FindLoader();
        ASSERT_TRUE(loader_);
        session_ = OSGameManager::I();
        ASSERT_NE(session_, nullptr);
    }
    // Looks through the active scene only, inactive objects included, and gives null once "Game"
    // has taken over.
    static Zeph::UILoader* FindLoader() {
        for (GameObject* root : SceneManager::ActiveScene().GetRootGameObjects())
            if (auto* loader = root->GetComponentInChildren<Zeph::UILoader>(true)) return loader;
        return nullptr;
    }
    static int EnterGameSceneEvents() {
        const auto& recorded = platform::Analytics::Recorded();
        return static_cast<int>(std::count_if(recorded.begin(), recorded.end(),
                                              [](const auto& r) { return r.eventName == "EnterGameScene"; }));
    }

    testsupport::TempFolder temp_{"zeph-loader"};
    // A handle and not a pointer, because the loader dies with its scene; the tests read an empty
    // handle as the sign that it is gone.
    engine::Handle<Zeph::UILoader> loader_;
    // A plain pointer is enough: the session object sits in the persistent scene and outlives the
    // switch to "Game".
    OSGameManager* session_ = nullptr;
};

TEST_F(LoaderTest, ReleasesGameOnTheFirstFrameWithAFullBarAndTheStartFlag) {
    struct Case {
        int flagFrame;     // the frame (1-based, from the loader's first update) after which the flag is set
        // The later of two conditions decides: the bar is full after 2 s, which is 120 frames, and
        // the flag is seen one frame after it is set. A flag after frame 30 waits for the bar,
        // giving 120; one after frame 600 gives 601.
        int releaseFrame;  // the frame whose update releases the scene
    } cases[] = {
        {30, 120},   // 0.5 s: the float sum reaches 100 on frame 120
        {600, 601},  // 10 s: the bar stood full since 2 s; the next frame releases
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flagFrame);
        // The first row uses the SetUp that gtest has already run; each later row needs a fresh
        // session, as the flag and the recorded events would carry over.
        if (&c != &cases[0]) Restart();
        StartLoader();
        int released = 0;
        for (int frame = 1; frame <= 700 && released == 0; ++frame) {
            Frames(1);
            // The release and the scene switch come in the same frame (its end activates the load).
            if (SceneManager::ActiveScene().Name() == "Game") {
                released = frame;
                break;
            }
            if (frame >= 120) {
                EXPECT_FLOAT_EQ(loader_->uiBar->fillAmount(), 1.0f) << frame;
            }
            // Set after the frame has run, so the loader can first see it in the next frame's
            // update.
            if (frame == c.flagFrame) session_->isStartGame = true;
        }
        EXPECT_EQ(released, c.releaseFrame);
        EXPECT_FALSE(loader_);
        EXPECT_EQ(OSGameManager::I(), session_);  // the session object survives the switch
        // A few more frames give a repeated release the chance to record a second event.
        Frames(5);
        EXPECT_EQ(EnterGameSceneEvents(), 1);
    }
}

TEST_F(LoaderTest, APauseAtOneSecondHoldsTheBarNearHalfAndNeverReleases) {
    StartLoader();
    // 60 of the 120 frames that fill the bar, hence a half.
    Frames(60);
    session_->isPauseGame = true;
    const float held = loader_->uiBar->fillAmount();
    EXPECT_NEAR(held, 0.5f, 0.01f);
    // The start flag is set during the pause to show that the pause wins: 300 frames are 5 s, far
    // more than the rest of the bar needs.
    session_->isStartGame = true;
    Frames(300);
    ASSERT_TRUE(loader_);
    EXPECT_FLOAT_EQ(loader_->uiBar->fillAmount(), held);
    EXPECT_FALSE(loader_->loadCompleted);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), kLoaderScene);
    EXPECT_EQ(EnterGameSceneEvents(), 0);
    // Cleared, the bar goes on from where it stood.
    session_->isPauseGame = false;
    // Half the bar is left, 60 frames, with one more for the rounding of the float sum. The start
    // flag is still set, so the full bar releases at once.
    Frames(61);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
}

TEST_F(LoaderTest, AnExistingSessionObjectIsKeptWithItsComponents) {
    GameObject* existing = OSGameManager::EnsureSessionObject();
    OSGameManager* manager = existing->GetComponent<OSGameManager>();
    StartLoader();
    EXPECT_EQ(OSGameManager::I(), manager);
    // Counts the persistent roots with the session's name: a second one would mean that the loader
    // had made its own beside the existing object.
    int named = 0;
    for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects())
        named += root->Name() == OSGameManager::kObjectName ? 1 : 0;
    EXPECT_EQ(named, 1);
}

TEST_F(LoaderTest, TheDebugFlagSetsTheLogAndTheConsoleBeforeThePluginStarts) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        if (debug) Restart();
        // Comes after Restart, whose SetUp writes the flag as false, and before StartLoader, since
        // the loader acts on it in its Start.
        WriteConfig(debug);
        StartLoader();
        // StartLoader only builds the scene; Start runs in the frame after, so the plugin can't
        // have started yet.
        ASSERT_FALSE(platform::DeviceHandle::Started());
        Frames(1);  // Start: the switch, then the plugin
        EXPECT_TRUE(platform::DeviceHandle::Started());
        EXPECT_EQ(engine::log::MinimumLevel(), debug ? engine::LogLevel::Debug : engine::LogLevel::Error);
        // Off keeps errors: the quiet build still writes its failures.
        EXPECT_TRUE(engine::log::Writes(engine::LogLevel::Error));
        GameObject* console = loader_->logConsole.Get();
        ASSERT_NE(console, nullptr);
        EXPECT_EQ(console->ActiveSelf(), debug);
        if (debug) {
            engine::log::Warn("console line");
            Frames(1);
            const auto& shown = console->GetComponent<LogConsole>()->Shown();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), "W console line");
        }
    }
}

TEST(LoaderDots, FollowTheCycle) {
    // Each text holds for 0.3 s and a boundary belongs to the next one: 0.29 gives one dot, 0.3
    // two. From 0.9 on the result is empty.
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "Loading."},   {0.29f, "Loading."},   {0.3f, "Loading.."}, {0.59f, "Loading.."},
        {0.6f, "Loading..."}, {0.89f, "Loading..."}, {0.9f, ""},          {1.0f, ""},
    };
    for (const auto& [at, dots] : cases) EXPECT_EQ(UILoader::DotsAt(at), dots) << at;
}

// This is UILoader as found from namespace zeph, not the Zeph::UILoader that loader_ holds, so
// StartLoader can't be used and the scene is built by hand. It needs no start flag: the full bar
// alone leads on to "Game".
TEST_F(LoaderTest, ThePlainLoaderShowsDotsAndActivatesGameAfterItsBar) {
    SceneManager::RegisterScene("Plain", [](engine::Scene&) {
        GameObject* go = GameObject::Create("PlainLoader");
        // Kept inactive until its text and bar are assigned, so that the loader doesn't come alive
        // with empty fields.
        go->SetActive(false);
        auto* loader = go->AddComponent<UILoader>();
        GameObject* label = GameObject::Create("dots", go->transform());
        engine::EnsureRectTransform(label);
        loader->loadingTxt = label->AddComponent<engine::Text>();
        GameObject* bar = GameObject::Create("bar", go->transform());
        engine::EnsureRectTransform(bar);
        loader->uiBar = bar->AddComponent<engine::Image>();
        go->SetActive(true);
    });
    SceneManager::LoadScene("Plain");
    Frames(1);
    UILoader* loader = SceneManager::ActiveScene().GetRootGameObjects().front()->GetComponent<UILoader>();
    ASSERT_NE(loader, nullptr);
    // The loop below runs past the scene switch, so it watches and reads the loader through this
    // handle; the plain pointer is no use after that.
    engine::Handle<UILoader> handle(loader);
    // The text after given frames; at frame 61 the cycle is put just before its end.
    const std::pair<int, std::string_view> expected[] = {
        {10, "Loading."}, {25, "Loading.."}, {45, "Loading..."}, {60, "Loading..."}, {63, "Loading."}};
    std::size_t next = 0;
    for (int frame = 1; handle && frame <= 400; ++frame) {
        Frames(1);
        if (!handle) break;
        // One more step of 1/60 s takes the timer from 1.19 to about 1.207, so the cycle has begun
        // again by frame 63.
        if (frame == 61) handle->dotTimer = 1.19f;
        if (next < std::size(expected) && expected[next].first == frame) {
            EXPECT_EQ(handle->loadingTxt->text, expected[next].second) << "frame " << frame;
            ++next;
        }
    }
    // Shows that the loader lived long enough for every sample to be compared; if it had gone
    // early, the loop would have ended without a failure.
    EXPECT_EQ(next, std::size(expected));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
}

// The session's pop-ups in the first scene, opened as the session opens them.
class LoaderPopupsTest : public LoaderTest {
  protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // Quit and restart requests are held outside the scene, so they are cleared before and
        // after each test.
        engine::Application::Reset();
        StartLoader();
        // Runs the loader's first update, so the bar is already one frame along when a test
        // begins.
        Frames(1);
    }
    void TearDown() override {
        engine::Application::Reset();
        LoaderTest::TearDown();
    }
    // Valid only while a window host exists; after the switch to the bare "Game" scene Instance()
    // is null.
    static UIManager& Host() { return *UIManager::Instance(); }
    template <class T>
    static T* Window() {
        // Finds hidden windows too, so a result doesn't prove that the window is showing; the
        // tests check ActiveSelf for that.
        return Host().gameObject()->GetComponentInChildren<T>(true);
    }
    // Invokes the first button of that name directly, without the input system and even if it is
    // inactive. The window must have started first, because its start is what wires the buttons. A
    // missing name fails the test instead of passing unnoticed.
    static void Press(engine::Transform* window, std::string_view button) {
        for (auto* b : window->gameObject()->GetComponentsInChildren<engine::Button>(true))
            if (b->gameObject()->Name() == button) return b->onClick.Invoke();
        ADD_FAILURE() << "no button " << button;
    }
};

TEST_F(LoaderPopupsTest, TheOverlayGivesUpThirtySecondsAfterItsLastOpenWithOneNotice) {
    ASSERT_NE(UIManager::Instance(), nullptr);
    SessionWindows::OpenLoading();
    ASSERT_TRUE(SessionWindows::IsLoadingOpen());
    // Had the second opening not restarted the count, the overlay would give up 600 frames into
    // the next 1800.
    Frames(1200);  // 20 s, then opened again: the count starts afresh
    SessionWindows::OpenLoading();
    Frames(1800);  // the float timer reaches 30 on the 1801st frame
    EXPECT_TRUE(SessionWindows::IsLoadingOpen());
    EXPECT_TRUE(SessionWindows::ShownMessages().empty());
    Frames(1);
    EXPECT_FALSE(SessionWindows::IsLoadingOpen());
    const std::string adErr = I18N::Instance().GetValue("adErr");
    EXPECT_EQ(SessionWindows::ShownMessages(), std::vector<std::string>{adErr});
    // The notice shows as the game's toast over the loader.
    Frames(1);
    GameObject* root = FindLoader()->transform()->Parent()->Find("UIRBTipsCtr")->gameObject();
    auto* toast = root->GetComponentInChildren<UIRBMsgTip>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->txtInfo->text, adErr);
    // Hidden, it stays quiet however long; a late close of the caller changes nothing.
    Frames(2000);
    SessionWindows::CloseLoading();
    EXPECT_EQ(SessionWindows::ShownMessages().size(), 1u);
}

TEST_F(LoaderPopupsTest, TheRestartPromptRelaunchesOneSecondAfterItsButton) {
    SessionWindows::OpenRestart();
    auto* prompt = Window<UIRestartAPP>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->gameObject()->ActiveSelf());
    // The last sibling is drawn over the others, so the prompt covers whatever else is open.
    EXPECT_EQ(prompt->transform()->GetSiblingIndex(), prompt->transform()->Parent()->ChildCount() - 1);
    Frames(2);  // its buttons are wired when it starts
    Press(prompt->transform(), "btnGain");
    // 59 frames are just short of one second; the two after them pass it, with a frame to spare
    // for float rounding.
    Frames(59);
    EXPECT_FALSE(engine::Application::RestartRequested());
    Frames(2);
    EXPECT_TRUE(engine::Application::RestartRequested());
}

TEST_F(LoaderPopupsTest, TheProhibitWindowQuitsFromItsButtonAndHoldsTheBar) {
    // Lets the bar get partway, so that holding it still can be told from both an empty and a full
    // bar.
    Frames(30);
    session_->isPauseGame = true;  // as code "4100" leaves it
    session_->isStartGame = true;
    SessionWindows::OpenProhibit();
    auto* window = Window<UIPopProhibit>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    const float bar = loader_->uiBar->fillAmount();
    // Three seconds, enough to fill the bar and release the scene if the pause didn't outweigh the
    // start flag.
    Frames(180);
    EXPECT_FLOAT_EQ(loader_->uiBar->fillAmount(), bar);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), kLoaderScene);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Press(window->transform(), "btnClose");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(LoaderPopupsTest, OnceTheLoaderIsGoneTheOpenersOnlyLog) {
    session_->isStartGame = true;
    // With the frame from SetUp this passes the 120 that fill the bar, and the host goes with the
    // loader's scene.
    Frames(125);
    ASSERT_EQ(SceneManager::ActiveScene().Name(), "Game");
    EXPECT_EQ(UIManager::Instance(), nullptr);
    // Begins after the switch, so it holds only what the two openers log.
    engine::log::Capture capture;
    SessionWindows::OpenProhibit();
    SessionWindows::ShowMsg("late");
    EXPECT_TRUE(capture.HasPart("no window host for the prohibit window"));
    EXPECT_TRUE(capture.HasPart("no window host for"));
}

TEST_F(LoaderPopupsTest, EachNoticeToastShowsItsOwnText) {
    SessionWindows::ShowMsg("first <b>notice</b>");
    SessionWindows::ShowMsg("second");
    Frames(1);
    // The first scene's own red-bag toast host shows them, over the window host.
    engine::Transform* canvas = FindLoader()->transform()->Parent();
    GameObject* root = canvas->Find("UIRBTipsCtr")->gameObject();
    EXPECT_EQ(UIRBTipsCtr::I(), root->GetComponent<UIRBTipsCtr>());
    EXPECT_GT(root->transform()->GetSiblingIndex(), canvas->Find("UIRoot")->GetSiblingIndex());
    std::vector<std::string> shown;
    for (UIRBMsgTip* tip : root->GetComponentsInChildren<UIRBMsgTip>())
        if (tip->txtInfo && tip->txtInfo->transform()->IsChildOf(tip->transform()))
            shown.push_back(tip->txtInfo->text);
    // The toast shows the message as PlainMessage returns it, so the marked-up notice is compared
    // in that form; the list also fixes the order of showing.
    EXPECT_EQ(shown,
              (std::vector<std::string>{SessionWindows::PlainMessage("first <b>notice</b>"), "second"}));
}

TEST_F(LoaderPopupsTest, TheGameScreensHostTakesThePopupsOver) {
    // Has to come before Instantiate, which finds "UIRoot" by its registered name.
    RegisterScreenTemplates();
    session_->isStartGame = true;
    Frames(125);
    ASSERT_EQ(SceneManager::ActiveScene().Name(), "Game");
    // The loader's openers went with its scene, so the Installed() check further down can only be
    // met by the new host.
    ASSERT_FALSE(SessionWindows::Installed());
    GameObject* canvas = MakeCanvas();
    engine::Templates::Instantiate("UIRoot", canvas->transform());
    ASSERT_TRUE(SessionWindows::Installed());
    SessionWindows::OpenProhibit();
    EXPECT_TRUE(UIManager::Instance()->IsWindowOpen<UIPopProhibit>());
}

}  // namespace
}  // namespace zeph::testing
