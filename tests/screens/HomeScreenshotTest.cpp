// Screenshots of the home screen's map at a few saved levels, left under the build folder (home-*.png)
// for a person to look at; each is also checked for being drawn at all.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "progress/TaskManager.h"
#include "tests/support/OutputDir.h"

#include <filesystem>
#include <string>

namespace zeph::testing {
namespace {

class HomeScreenshotTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        TaskManager::Destroy();
        engine::RenderSystem::Shutdown();
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;  // a screenshot rasterises its frame alone
        ASSERT_TRUE(engine::StartRendering(def));
    }
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        GameScreensFixture::TearDown();
        TaskManager::Destroy();
    }
    static void Shot(const std::string& name) {
        const std::filesystem::path path = testsupport::OutputDir() / ("home-" + name + ".png");
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
        EXPECT_GT(engine::RenderSystem::FrameDrawList().ItemCount(), 40u) << name;
    }
};

TEST_F(HomeScreenshotTest, TheMapAtTheFirstAMiddleAndThePastLastLevel) {
    LoadGame();
    for (const int v : {0, 500, 1009}) {
        DataSaveManager& save = DataSaveManager::Instance();
        save.SetLv(v);
        for (int level = std::max(0, v - 9); level < v; ++level) save.SetLevelStars(level, 1 + level % 3);
        if (v == 500) {
            for (int i = 0; i < 100; ++i) TaskManager::Instance().AddProgress(TaskType::gatherBall);
        }
        GameData::I().mLv = v;  // the level last played, which the title shows
        GlobalEvent::Dispatcher(GameEvents::Game_Map);
        Frames(130);  // past the ease, the pulse growing in its second round
        Shot(std::to_string(v));
    }
}

}  // namespace
}  // namespace zeph::testing
