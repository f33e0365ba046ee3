// Pictures of the editor's grid holding a pasted level and of the loading screen half way, rendered
// offscreen into the build tree for a person to look at.

#include "EditorFixture.h"

#include "engine/app/Rendering.h"
#include "engine/scene/RenderSystem.h"
#include "screens/AsyLoadingScene.h"
#include "screens/UIAsyLoading.h"
#include "tests/support/OutputDir.h"

#include <filesystem>

namespace zeph {
namespace {

class EditorPictures : public testing::EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        engine::RenderSystem::Shutdown();
        ASSERT_TRUE(engine::StartRendering({.headless = true, .width = 1080, .height = 2400}));
        RegisterAsyLoadingScene();
    }
    void TearDown() override {
        EditorTest::TearDown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
    }
    static void Save(const std::string& name) {
        const std::filesystem::path path = testsupport::OutputDir() / name;
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
    }
};

TEST_F(EditorPictures, TheGridWithAPastedLevelAndTheLoaderHalfWay) {
    LoadEditor();
    OpenGrid();
    // Every kind in the palette, plain and clouded, over the first rows, then a cloud-placeholder cell.
    engine::Clipboard::SetText(std::string("yYaAbBcCdDe") + "EzZfFgGhHi" + "0" + "IjJkKlLmMnN" +
                               "abcdeabcde" + "0" + "aaaaabbbbbb");
    Click(std::string(kGridBar) + "PasteBtn");
    Grid().ChooseSelectBg(33);
    Grid().PaintCell("6_5");
    Grid().ChooseSelectBg(8);
    Frames(2);
    Save("editor_grid.png");

    UIlevel::LoadSceneName = "Game";
    engine::SceneManager::LoadScene("AsyLoading");
    Frames(50);
    ASSERT_EQ(engine::SceneManager::ActiveScene().Name(), "AsyLoading");
    Save("asy_loading.png");
}

}  // namespace
}  // namespace zeph
