// The first scene against the local game server: the program's "Loader" scene starts the plugin, whose
// answer (on its own thread) starts the session's road over verified HTTPS; the loader then enters
// "Game", or holds with the prohibit window over it.

#include <gtest/gtest.h>

#include <thread>

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "online/AdFacadeSlots.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "platform/deviceinfo/DeviceHandle.h"
#include "screens/LoaderScene.h"
#include "screens/UILoader.h"
#include "screens/UIManager.h"
#include "screens/UIPopProhibit.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tests/support/StepFrames.h"

namespace zeph::e2e {
namespace {

using engine::GameObject;
using engine::SceneManager;

// Each test begins with the loader scene loaded and one frame run. The plugin's answer is still to
// come or just arriving, and the test body steps the frames that carry the start-up further.
class LoaderStartUpTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        GlobalEvent::RemoveAll();
        platform::DeviceHandle::Reset();
        // Set before the scene is loaded, because the scene is what starts the plugin; its answer
        // then takes 50 ms.
        platform::DeviceHandle::SetDelayMs(50);
        ServerApiLocator::Use(api_.get());
        RegisterLoaderScene();
        // A scene with a single bare object is enough: the tests look only at whether "Game"
        // becomes the active scene.
        SceneManager::RegisterScene("Game", [](engine::Scene&) { GameObject::Create("GameRoot"); });
        SceneManager::LoadScene(kLoaderScene);
        // The scene's roots are searched only after this frame, once the load has had a frame to
        // take effect.
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        for (GameObject* root : SceneManager::ActiveScene().GetRootGameObjects())
            if (auto* found = root->GetComponentInChildren<Zeph::UILoader>(true)) loader_ = found;
        ASSERT_TRUE(loader_);
    }
    void TearDown() override {
        // The world goes first, so the loader and the session are gone before the plugin, the
        // locator and the window slots they use are reset.
        engine::Frame::ResetWorld();
        platform::DeviceHandle::Reset();
        ServerApiLocator::Use(nullptr);
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        GlobalEvent::RemoveAll();
        engine::Application::Reset();
        // The minimum log level belongs to the whole process; back at Debug, the next test's log
        // check sees the detailed lines too.
        engine::log::SetMinimumLevel(engine::LogLevel::Debug);
        LocalServerTest::TearDown();
    }
    static bool RunUntil(const std::function<bool()>& done) {
        return testsupport::StepFramesUntil(done, std::chrono::seconds(60));
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server_->Requests()) paths.push_back(request.path);
        return paths;
    }

    // A handle, not a bare pointer: it tests false once the loader is destroyed with its scene,
    // which lets a test ask whether the loader is still there.
    engine::Handle<Zeph::UILoader> loader_;
};

TEST_F(LoaderStartUpTest, AFirstStartEntersGameOnceTheSessionSaysSo) {
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveScene().Name() == "Game"; }));
    OSGameManager* session = OSGameManager::I();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->isStartGame);
    // The login and the start strategy, then only the start-up prefetches of the cash screens.
    const std::vector<std::string> paths = Paths();
    // Only the first two requests are certain at this moment. The prefetches run beside the scene
    // change, so none, one or both may have been logged already.
    ASSERT_GE(paths.size(), 2u);
    // The order is fixed: the strategy request comes after the login. The prefetches behind them
    // may arrive in either order, which is why the loop accepts both paths at each place.
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 2),
              (std::vector<std::string>{"/user/login", "/st"}));
    for (std::size_t i = 2; i < paths.size(); ++i)
        EXPECT_TRUE(paths[i] == "/withdrawal/info" || paths[i] == "/common/productReferral/get") << paths[i];
    EXPECT_EQ(AdFacadeSlots::Current().initCalls, 1);
    EXPECT_FALSE(SessionWindows::Installed());  // the loader's host went with its scene
}

TEST_F(LoaderStartUpTest, ABlockedProductShowsTheProhibitWindowOverTheLoaderAndHoldsIt) {
    // The login is answered with a code and a notice instead of a player. The notice text is
    // looked for again in the toast below.
    SetScenario(
        R"({"rules":[{"path":"/user/login","kind":"code","code":"4100","notice":"Not available."}]})");
    // The window host may not exist during the first frames, so it is checked for null before
    // being asked about the window.
    auto prohibitShown = [] {
        UIManager* host = UIManager::Instance();
        return host != nullptr && host->IsWindowOpen<UIPopProhibit>();
    };
    ASSERT_TRUE(RunUntil(prohibitShown));
    OSGameManager* session = OSGameManager::I();
    EXPECT_TRUE(session->isPauseGame);
    // True here as well as after a normal start, so this flag alone does not let the loader go on;
    // the pause holds it.
    EXPECT_TRUE(session->isStartGame);
    // The login's notice went to the loader's own red-bag toast host.
    auto* host =
        loader_->transform()->Parent()->Find("UIRBTipsCtr")->gameObject()->GetComponent<UIRBTipsCtr>();
    ASSERT_NE(host, nullptr);
    auto* toast = host->trsRoot->gameObject()->GetComponentInChildren<UIRBMsgTip>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->txtInfo->text, "Not available.");
    // The bar is read before 200 more frames, about 3.3 s of game time at 1/60 s each. An
    // unchanged bar afterwards shows that the loader is held and not merely slow.
    const float bar = loader_->uiBar->fillAmount();
    for (int i = 0; i < 200; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
    ASSERT_TRUE(loader_);
    EXPECT_FLOAT_EQ(loader_->uiBar->fillAmount(), bar);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), kLoaderScene);
    // The blocked login ends the road: neither the strategy request nor a prefetch follows, even
    // after the extra frames.
    EXPECT_EQ(Paths(), std::vector<std::string>{"/user/login"});
}

}  // namespace
}  // namespace zeph::e2e
