// The loading scene between the game and the editor through the player loop: its bar frame by frame,
// the release of the held load at a full bar, the scene name read when it starts, and a scene that
// cannot be loaded.

#include "ScreensTestSupport.h"

#include "board/UIlevel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "screens/AsyLoadingScene.h"
#include "screens/UIAsyLoading.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zeph {
namespace {

using testing::Frames;

class UIAsyLoadingTest : public testing::ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
        UIlevel::LoadSceneName = "Game";
        RegisterAsyLoadingScene();
        for (const char* name : {"Target", "Game"}) {
            engine::SceneManager::RegisterScene(name,
                                                [](engine::Scene&) { engine::GameObject::Create("marker"); });
        }
    }
    void TearDown() override {
        UIlevel::LoadSceneName = "Game";
        engine::Resources::SetRoot({});
        ScreensTest::TearDown();
    }
    static std::string Active() { return engine::SceneManager::ActiveScene().Name(); }
    static UIAsyLoading* Loader() {
        for (engine::Transform* root : engine::SceneManager::ActiveScene().Roots())
            if (engine::Transform* t = root->Find("UIAsyLoading"))
                return t->gameObject()->GetComponent<UIAsyLoading>();
        return nullptr;
    }
    // Runs frames from the loading scene's first until another scene is active, keeping the bar's value
    // at the end of each frame.
    static std::vector<float> RunLoader(int limit = 400) {
        engine::SceneManager::LoadScene("AsyLoading");
        Frames(1);
        std::vector<float> shown;
        for (int i = 0; i < limit && Active() == "AsyLoading"; ++i) {
            Frames(1);
            if (UIAsyLoading* loader = Loader()) shown.push_back(loader->uiBar->fillAmount());
        }
        return shown;
    }
};

TEST_F(UIAsyLoadingTest, TheBarStepsAHundredthAFrameAndTheSceneComesInWhenFull) {
    UIlevel::LoadSceneName = "Target";
    engine::SceneManager::LoadScene("AsyLoading");
    Frames(1);
    ASSERT_EQ(Active(), "AsyLoading");
    UIAsyLoading* loader = Loader();
    ASSERT_NE(loader, nullptr);
    std::vector<float> shown;  // the value the loader holds (a float) after each frame
    int frames = 0;
    while (Active() == "AsyLoading" && frames < 400) {
        Frames(1);
        ++frames;
        if (Active() == "AsyLoading") shown.push_back(Loader()->Shown());
    }
    ASSERT_EQ(Active(), "Target");
    // Below the load's 0.9 it steps 91 times in a float (a double would reach 0.9 in 90), then 10
    // times to full.
    int below = 0, above = 0;
    float last = 0;
    for (float v : shown) {
        if (v == last) continue;
        EXPECT_NEAR(v - last, 0.01f, 1e-5f);
        (last < 0.9f ? below : above) += 1;
        last = v;
    }
    EXPECT_EQ(below, 91);
    EXPECT_EQ(above, 10);
    EXPECT_GE(last, 1.0f);
    // The load reads 0 on the first frame and 0.9 from the next; the bar waits a frame at 0.9 (the wait
    // after the inner loop), and the scene is in at the end of the frame after the last step.
    EXPECT_EQ(shown.front(), 0.0f);
    EXPECT_EQ(static_cast<int>(shown.size()), 1 + 91 + 1 + 10);
}

TEST_F(UIAsyLoadingTest, TheBarImageFollowsTheValueAndHoldsAtFull) {
    UIlevel::LoadSceneName = "Target";
    const std::vector<float> fills = RunLoader();
    ASSERT_EQ(Active(), "Target");
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
}

TEST_F(UIAsyLoadingTest, TheSceneNameIsReadWhenItStarts) {
    UIlevel::LoadSceneName = "Target";
    engine::SceneManager::LoadScene("AsyLoading");
    Frames(2);  // started
    UIlevel::LoadSceneName = "Game";
    for (int i = 0; i < 200 && Active() == "AsyLoading"; ++i) Frames(1);
    EXPECT_EQ(Active(), "Target");
}

TEST_F(UIAsyLoadingTest, ASceneThatCannotLoadFallsBackToTheGame) {
    UIlevel::LoadSceneName = "Nowhere";
    engine::log::Capture capture;
    RunLoader();
    EXPECT_EQ(Active(), "Game");
    EXPECT_TRUE(capture.HasPart("UIAsyLoading: scene 'Nowhere' cannot be loaded; loading 'Game' instead"));
}

TEST_F(UIAsyLoadingTest, WhenTheGameItselfCannotLoadItStays) {
    engine::SceneManager::UnregisterScene("Game");
    engine::log::Capture capture;
    RunLoader(300);
    EXPECT_EQ(Active(), "AsyLoading");
    EXPECT_TRUE(capture.HasPart("UIAsyLoading: scene 'Game' cannot be loaded; staying here"));
    ASSERT_NE(Loader(), nullptr);
    EXPECT_EQ(Loader()->Shown(), 0.0f);
}

}  // namespace
}  // namespace zeph
