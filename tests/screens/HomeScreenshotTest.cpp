// Screenshots of the home screen's map at a few saved levels, left under the build folder (home-*.png)
// for a person to look at; each is also checked for being drawn at all.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "ScreenshotFixture.h"
#include "engine/app/Rendering.h"
#include "engine/render/DrawList.h"
#include "progress/TaskManager.h"
#include "tests/support/OutputDir.h"

#include <filesystem>
#include <string>

namespace zeph::testing {
namespace {

class HomeScreenshotTest : public ScreenshotFixture<GameScreensFixture> {
  protected:
    void SetUp() override {
        ScreenshotFixture::SetUp();
        TaskManager::Destroy();
    }
    void TearDown() override {
        ScreenshotFixture::TearDown();
        TaskManager::Destroy();
    }
    static void Shot(const std::string& name) { SaveShot("home", name, 40); }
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
