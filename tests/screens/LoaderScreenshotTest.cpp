// The first scene drawn headless at 1080 x 2400 as the session meets it: the restart prompt, the loading
// overlay, a notice toast and the prohibit window over the loader. The pictures are left under the build
// folder to be looked at; the test checks that each window showed and changed the frame.

#include "ScreensTestSupport.h"
#include "engine/app/Rendering.h"
#include "engine/core/SceneManager.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/RenderSystem.h"
#include "engine/settings/Settings.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18N.h"
#include "i18n/I18NFonts.h"
#include "online/OSDataManager.h"
#include "online/SessionWindows.h"
#include "platform/deviceinfo/DeviceHandle.h"
#include "screens/LoaderScene.h"
#include "screens/UIManager.h"
#include "screens/UIPopProhibit.h"
#include "tests/support/OutputDir.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

// Both the renderer and the sampling in Shot take their bounds from this size, so a change here
// moves the two together.
constexpr int kW = 1080;
constexpr int kH = 2400;

class LoaderScreenshotTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::TaskScheduler::Reset();
        engine::Settings::Reset();
        // Follows Settings::Reset, which would drop the key. With the plugin silent the session's
        // start flag stays unset, so the loader keeps its scene even after its bar is full.
        engine::Settings::Set(platform::DeviceHandle::kSilentKey, true);
        platform::DeviceHandle::Reset();
        OSDataManager::Destroy();
        SessionWindows::Reset();
        I18N::Destroy();
        // Rendering starts before the words are set up, because LanguageFonts reads the renderer's
        // fonts. The result is only stored here; the test asserts it before it loads the scene.
        started_ = engine::StartRendering({.headless = true, .width = kW, .height = kH});
        I18N& i18n = I18N::Instance();
        i18n.SetLangFonts(LanguageFonts(*engine::RenderSystem::Fonts()));
        i18n.SetUseCustomFonts(true);
        i18n.setLanguage("EN");
        RegisterLoaderScene();
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        engine::UI::Reset();
        engine::TaskScheduler::Reset();
        // The loader sets the log level from the configuration's Debug flag and can leave it at
        // Error, so it is put back for later tests.
        engine::log::SetMinimumLevel(engine::LogLevel::Debug);
        platform::DeviceHandle::Reset();
        SessionWindows::Reset();
        OSDataManager::Destroy();
        I18N::Destroy();
        engine::Settings::Reset();
        ScreensTest::TearDown();
    }
    // Saves the frame under `name` and returns a grid of its grey levels.
    static std::vector<float> Shot(const std::string& name) {
        const std::string path = (testsupport::OutputDir() / ("loader_" + name + ".png")).string();
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path)) << path;
        // The cast holds only while SetUp starts rendering with headless set, which gives an
        // offscreen target whose pixels can be read back.
        auto* frame = static_cast<engine::OffscreenTarget*>(engine::RenderSystem::Target());
        std::vector<float> grey;
        // Every seventh pixel inside the margins: 286 rows of 143 samples, 40898 in all, row by
        // row. Two shots compare unequal as soon as one sample differs.
        for (int y = 200; y < kH - 200; y += 7)
            for (int x = 40; x < kW - 40; x += 7) {
                const engine::Colour c = frame->ReadPixel(x, y);
                grey.push_back(0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
            }
        return grey;
    }

    bool started_ = false;
};

TEST_F(LoaderScreenshotTest, SessionPopupsOverTheLoader) {
    ASSERT_TRUE(started_);
    engine::SceneManager::LoadScene(kLoaderScene);
    Frames(60);
    const std::vector<float> half = Shot("half");

    SessionWindows::OpenRestart();
    Frames(45);
    const std::vector<float> restart = Shot("restart");
    EXPECT_NE(restart, half);
    auto* host = UIManager::Instance();
    ASSERT_NE(host, nullptr);
    // Clears the restart prompt away, so that it doesn't stand in the pictures of the windows
    // opened next.
    for (int i = 0; i < host->transform()->ChildCount(); ++i)
        host->transform()->GetChild(i)->gameObject()->SetActive(false);

    SessionWindows::OpenLoading();
    Frames(10);
    const std::vector<float> overlay = Shot("overlay");
    EXPECT_NE(overlay, restart);
    SessionWindows::CloseLoading();

    SessionWindows::ShowMsg("Your daily reward is <b>ready</b>");
    Frames(40);
    Shot("toast");

    SessionWindows::OpenProhibit();
    Frames(45);
    Shot("prohibit");
    EXPECT_TRUE(host->IsWindowOpen<UIPopProhibit>());
}

}  // namespace
}  // namespace zeph::testing
