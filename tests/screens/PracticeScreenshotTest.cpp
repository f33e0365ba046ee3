// Screenshots of the practice balance's screens over scene "Game", left under the build folder
// (practice-*.png) for a person to look at: the widget at $0, at $4321 with its withdraw window, and the
// practice win window.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/FRBAccountManager.h"
#include "cash/FRBInfoRoot.h"
#include "cash/OSRpCtr.h"
#include "cash/UIFRBWithdraw.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "online/OSGameManager.h"
#include "screens/ZephUIGameWin.h"
#include "tests/support/OutputDir.h"

#include <filesystem>

namespace zeph::testing {
namespace {

// Walks one test through the practice widget and its two windows, saving a picture at each stop.
// SetUp swaps the running renderer for one on a null target, and TearDown stops the player loop
// and that renderer before the base fixture cleans up. The account and the earning switch are set
// before the scene loads, since the widget hides when earning is off.
class PracticeScreenshotTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        engine::RenderSystem::Shutdown();
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        // A fatal failure here makes the test framework skip the test body, so no picture is tried
        // without a renderer.
        ASSERT_TRUE(engine::StartRendering(def));
    }
    void TearDown() override {
        FRBAccountManager::Destroy();
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        GameScreensFixture::TearDown();
    }
    // Both checks are non-fatal, so one bad picture does not stop the later ones.
    static void Shot(const std::string& name) {
        const std::filesystem::path path = testsupport::OutputDir() / ("practice-" + name + ".png");
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
        EXPECT_GT(engine::RenderSystem::FrameDrawList().ItemCount(), 10u) << name;
    }
};

TEST_F(PracticeScreenshotTest, WidgetAtZeroAndAtABalanceWithItsWindowAndTheWinWindow) {
    FRBAccountManager::Destroy();
    OSGameManager::EnsureSessionObject();
    OSGameManager::I()->earningSwitch = true;
    LoadGame();
    Frames(30);
    Shot("widget-0");

    FRBAccountManager::Instance().Load(R"({"balance":4321})");
    // Tells the widget to show the balance just loaded.
    GlobalEvent::Dispatcher("FRB_Refresh");
    Frames(20);
    Shot("widget-4321");
    FRBInfoRoot* info = OSRpCtr::I()->gameObject()->GetComponentInChildren<FRBInfoRoot>(true);
    ASSERT_NE(info, nullptr);
    ClickNamed(info, "btnWithdraw");
    Frames(60);
    Shot("withdraw-window");
    ClickNamed(UIManager::Instance()->gameObject()->GetComponentInChildren<UIFRBWithdraw>(false), "btnGain");
    Frames(60);

    auto* win = Host().GetWindow<Zeph::UIGameWin>(true);
    Frames(1);
    win->Open({});
    // The button row appears about 60 frames after opening, so 90 frames bring it into the
    // picture.
    Frames(90);
    Shot("win-window");
}

}  // namespace
}  // namespace zeph::testing
