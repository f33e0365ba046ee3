// A try-play under the head-up display: the map button of the pause window takes the designer back to
// the editor through the loading scene.

#include "GameScreensFixture.h"

#include "board/editor/EditorScene.h"
#include "screens/AsyLoadingScene.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameSetting.h"

#include <functional>

namespace zeph {
namespace {

class TryPlayBackTest : public testing::GameScreensFixture {
  protected:
    // UIlevel's values are static and outlive a test, so the board and the scene name set here or
    // by the click are put back before the base class tears down.
    void TearDown() override {
        UIlevel::LastEditBoard.clear();
        UIlevel::LoadSceneName = "Game";
        GameScreensFixture::TearDown();
    }
    // Tests `done` before each frame and once more at the end, so a condition that already holds
    // costs no frame and one met by frame 600 still counts.
    static bool RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    static std::string Active() { return engine::SceneManager::ActiveScene().Name(); }
};

TEST_F(TryPlayBackTest, ThePauseButtonGoesBackToTheEditor) {
    RegisterEditorScene();
    RegisterAsyLoadingScene();
    UIlevel::TryPlayFlag = true;
    // Set before the scene loads; its three letters are the three balls expected below.
    UIlevel::LastEditBoard = "aab";
    LoadGame();
    ASSERT_TRUE(RunUntil([] { return GameManager::GetGameStatus() == GameStatus::idle; }));
    EXPECT_EQ(Board().RemanentBallNum(), 3);
    UIGameMain* hud = Find<UIGameMain>();
    ASSERT_NE(hud, nullptr);
    ClickNamed(hud, "pausebtn");
    Frames(1);
    auto* pause = Find<UIGameSetting>();
    ASSERT_NE(pause, nullptr);
    ClickNamed(pause, "mapBtn");
    // Read straight after the click, with no frame between: the loading scene takes its target
    // from this name when it starts.
    EXPECT_EQ(UIlevel::LoadSceneName, "Editor");
    ASSERT_TRUE(RunUntil([] { return Active() == "Editor"; })) << Active();
    EXPECT_TRUE(UIlevel::TryPlayFlag);
}

TEST_F(TryPlayBackTest, OutsideATryPlayThePauseButtonStaysInTheGame) {
    RegisterEditorScene();
    RegisterAsyLoadingScene();
    LoadGame();
    ASSERT_TRUE(RunUntil([] { return GameManager::GetGameStatus() == GameStatus::idle; }));
    ClickNamed(Find<UIGameMain>(), "pausebtn");
    // Leaving for the editor would first make the loading scene active, so 30 frames are enough to
    // notice it without waiting for a full load.
    Frames(30);
    EXPECT_EQ(Active(), "Game");
}

}  // namespace
}  // namespace zeph
