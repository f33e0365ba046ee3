#include "UiTestSupport.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/support/OutputDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zeph::engine::testing {
namespace {

class UiFrameTest : public UiTest {};

// The picture is kept in the build tree for a person to look at.
std::string OutputPath(const char* file) {
    return (testsupport::OutputDir() / file).string();
}

bool Near(const std::vector<float>& px, float r, float g, float b) {
    return px.size() == 4 && std::abs(px[0] - r) < 0.02f && std::abs(px[1] - g) < 0.02f &&
           std::abs(px[2] - b) < 0.02f;
}

// Renders a small screen through the real offscreen target: places, colours and clipping land on the
// pixels where the UI says they are (y up from the bottom of the screen).
TEST_F(UiFrameTest, CanvasPixelsLandWhereTheRectsAreAndMasksClip) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("panel", canvas->transform(), 100, 100, 200, 200)->color = {1, 0, 0, 1};
    Image* view = MakeImage("view", canvas->transform(), 500, 100, 200, 200);
    view->color = {0, 0, 1, 1};
    view->gameObject()->AddComponent<RectMask2D>();
    MakeImage("wide", view->transform(), 0, 50, 400, 100)->color = {0, 1, 0, 1};
    Image* sliced = MakeImage("button", canvas->transform(), 100, 1500, 600, 150);
    sliced->sprite = MakeSprite(48, 48, 12);
    sliced->type = Image::Type::Sliced;
    sliced->color = {0.9f, 0.6f, 0.2f, 1};
    Text* label = MakeRect("label", sliced->transform(), 0, 0, 600, 150)->gameObject()->AddComponent<Text>();
    label->text = "Play <color=#00ff00>now</color>";
    label->fontSize = 64;
    label->alignment = Text::Anchor::MiddleCenter;

    DrawListPtr list = NewDrawList();
    UI::BuildDrawList(*list);
    ASSERT_TRUE(RenderFrame(*list, static_cast<int>(kScreenW), static_cast<int>(kScreenH),
                            OutputPath("ui-frame.png")));
    EXPECT_TRUE(Near(ReadFramePixel(200, 200), 1, 0, 0));
    EXPECT_TRUE(Near(ReadFramePixel(200, 350), 0, 0, 0));
    EXPECT_TRUE(Near(ReadFramePixel(600, 200), 0, 1, 0));            // the green bar inside the mask
    EXPECT_TRUE(Near(ReadFramePixel(600, 120), 0, 0, 1));            // the view below it
    EXPECT_TRUE(Near(ReadFramePixel(800, 200), 0, 0, 0));            // the bar past the mask is clipped away
    EXPECT_TRUE(Near(ReadFramePixel(105, 1505), 0.9f, 0.6f, 0.2f));  // the sliced button's corner
}

}  // namespace
}  // namespace zeph::engine::testing
