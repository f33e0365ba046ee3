// The gallery scene rendered headless at the phone's virtual screen after 90 frames, as
// `zeph --headless --scene gallery --frames 90 --screenshot gallery.png` does (the UI canvas drawn over the
// world, as the runners wire it): it builds without a warning (every sprite and font found), draws each
// kind of renderer and each UI widget, and leaves its screenshot under the build folder to be looked at.
// The scene runs once for the suite; each test reads the last frame.

#include "engine/app/Rendering.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/gallery/Gallery.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "tests/engine/scene/SceneTestSupport.h"

#include <SDL_image.h>

#include <string>
#include <vector>

namespace zeph::engine {
namespace {

class GalleryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        started = StartRendering({.headless = true, .width = 1080, .height = 2400});
        if (!started) return;
        RegisterGalleryScene();
        log::Capture capture;
        SceneManager::LoadScene("gallery");
        for (int i = 0; i < 90; ++i) PlayerLoop::RunFrame(1.0 / 60.0);
        lines = capture.Lines();
    }

    static void TearDownTestSuite() {
        PlayerLoop::Shutdown();
        PlayerLoop::ClearHooks();
        RenderSystem::Shutdown();
        AtlasCache::UnloadAll();
        UI::Reset();
        lines.clear();
    }

    static OffscreenTarget* Frame() { return static_cast<OffscreenTarget*>(RenderSystem::Target()); }
    // UI points run up from the bottom of the screen; the frame's rows run down from the top.
    static Colour UiPixel(int x, int y) { return Frame()->ReadPixel(x, 2400 - 1 - y); }

    static Transform* Widgets() {
        for (GameObject* go : SceneManager::ActiveScene().GetRootGameObjects())
            if (go->Name() == "UI Canvas") return go->transform()->Find("Widgets");
        return nullptr;
    }

    static inline bool started = false;
    static inline std::vector<LogLine> lines;
};

TEST_F(GalleryTest, RendersEveryKindOfRendererAfterNinetyFrames) {
    ASSERT_TRUE(started);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "gallery");
    for (const LogLine& line : lines) EXPECT_LT(line.level, LogLevel::Warning) << line.text;

    const std::string path = (test::OutputDir() / "gallery.png").string();
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 2400);
    SDL_FreeSurface(image);

    // The red ball at the left of the top row: world (-4.2, 9.9) is pixel (120, 210).
    auto* target = Frame();
    const Colour ball = target->ReadPixel(120, 210);
    EXPECT_GT(ball.r, 0.6f);
    EXPECT_LT(ball.g, 0.4f);
    // The fully grey ball of the second row, (-1.4, 8.3) at pixel (400, 370).
    const Colour grey = target->ReadPixel(400, 370);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    const FrameStats& stats = RenderSystem::LastFrameStats();
    EXPECT_GT(stats.items, 40);
}

TEST_F(GalleryTest, WidgetsShowTheirStates) {
    ASSERT_TRUE(started);
    // The same green button sprite at the same spot of each button, clear of the captions.
    const Colour play = UiPixel(70, 695);
    const Colour pressed = UiPixel(325, 695);
    EXPECT_GT(play.g, 0.5f);
    EXPECT_NEAR(pressed.g / play.g, 0.62f, 0.05f) << "the held button is drawn with its pressed tint";
    // The centres of the two check boxes: the on toggle's orange fill, the off toggle's empty box.
    const Colour on = UiPixel(85, 585);
    const Colour off = UiPixel(340, 585);
    EXPECT_GT(on.r, 0.85f);
    EXPECT_LT(on.b, 0.4f);
    EXPECT_LT(off.r, 0.45f) << "the off toggle's check is hidden";
    // The slider at 65 %: fill before the knob, the empty track after it.
    EXPECT_GT(UiPixel(200, 508).r, 0.85f);
    EXPECT_LT(UiPixel(460, 508).r, 0.45f);
}

TEST_F(GalleryTest, MasksCutTheLastVisibleRowAtTheViewsBottomEdge) {
    ASSERT_TRUE(started);
    // Both views end at y = 60 with a row running past that edge. Inside, the row is drawn; just below,
    // where the rest of the row would be, the backdrop shows: the same colour as the backdrop's bottom
    // strip between the two views.
    struct Case {
        const char* view;
        int x;
    };
    const Case cases[] = {{"scroll view", 100}, {"recycling list", 620}};
    const Colour backdrop = UiPixel(545, 45);
    for (const Case& c : cases) {
        const Colour inside = UiPixel(c.x, 66);
        const Colour below = UiPixel(c.x, 45);
        EXPECT_FALSE(test::Near(inside, backdrop, 0.1f)) << c.view << ": the cut row is drawn";
        EXPECT_TRUE(test::Near(below, backdrop, 0.02f)) << c.view << ": nothing is drawn past the edge";
    }
}

TEST_F(GalleryTest, RecyclingListHoldsOnlyItsVisibleCells) {
    ASSERT_TRUE(started);
    Transform* widgets = Widgets();
    ASSERT_NE(widgets, nullptr);
    Transform* view = widgets->Find("Recycling list");
    ASSERT_NE(view, nullptr);
    auto* list = view->gameObject()->GetComponent<RecyclingListView>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 1000);
    // A 610-high view over 90-high cells 10 apart: items 0 to 5 whole and 6 cut at the bottom.
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(list->LastVisible(), 6);
    EXPECT_EQ(list->CellCount(), 7);
    Transform* content = view->Find("Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->ChildCount(), 7);
    std::vector<std::string> labels;
    for (int i = 0; i < content->ChildCount(); ++i) {
        GameObject* cell = content->GetChild(i)->gameObject();
        const int index = list->IndexOf(cell);
        Transform* label = cell->transform()->Find("Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject()->GetComponent<Text>()->text, "Item " + std::to_string(index));
        labels.push_back(label->gameObject()->GetComponent<Text>()->text);
    }
    EXPECT_EQ(labels.front(), "Item 0");
}

}  // namespace
}  // namespace zeph::engine
