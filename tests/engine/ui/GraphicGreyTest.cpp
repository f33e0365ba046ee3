#include "UiTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/Math.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>
#include <limits>

namespace zeph::engine::testing {
namespace {

class GraphicGreyTest : public UiTest {};

bool Near(const std::vector<float>& px, Colour c) {
    return px.size() == 4 && std::abs(px[0] - c.r) < 0.02f && std::abs(px[1] - c.g) < 0.02f &&
           std::abs(px[2] - c.b) < 0.02f;
}

// A graphic's grey ratio reaches the pixels through the renderer's grey blend, for plain quads (greyed
// vertex colours) and sprites (the texture's grey copy) alike; a ratio past the ends is clamped and one
// that is not a number draws the own colours.
TEST_F(GraphicGreyTest, GreyRatioDrawsTheGraphicTowardsItsGrey) {
    const Colour orange{1.0f, 0.5f, 0.0f, 1.0f};
    struct Case {
        float grey;
        Colour expected;
    };
    const std::vector<Case> cases = {
        {0.0f, orange},
        {1.0f, orange.Greyed(1.0f)},
        {0.5f, orange.Greyed(0.5f)},
        {3.0f, orange.Greyed(1.0f)},
        {-1.0f, orange},
        {std::numeric_limits<float>::quiet_NaN(), orange},
    };
    for (const bool textured : {false, true}) {
        for (const Case& c : cases) {
            ResetAll();
            Canvas* canvas = MakeCanvas("Canvas");
            Image* image = MakeImage("image", canvas->transform(), 100, 100, 200, 200);
            if (textured) image->sprite = MakeSprite(16, 16);
            image->color = orange;
            image->grey = c.grey;
            DrawListPtr list = NewDrawList();
            UI::BuildDrawList(*list);
            ASSERT_TRUE(RenderFrame(*list, static_cast<int>(kScreenW), static_cast<int>(kScreenH)));
            const std::vector<float> px = ReadFramePixel(200, 200);
            EXPECT_TRUE(Near(px, c.expected)) << "grey " << c.grey << (textured ? " sprite" : " quad") << ": "
                                              << px[0] << ", " << px[1] << ", " << px[2];
        }
    }
}

// At grey 1 a text's glyphs are drawn grey: the vertex colours carry the text's luma.
TEST_F(GraphicGreyTest, TextAtGreyOneDrawsGreyGlyphs) {
    Canvas* canvas = MakeCanvas("Canvas");
    Text* text =
        MakeRect("label", canvas->transform(), 100, 100, 400, 100)->gameObject()->AddComponent<Text>();
    text->text = "Grey";
    text->color = {1.0f, 0.0f, 0.0f, 1.0f};
    text->grey = 1.0f;
    DrawListPtr list = NewDrawList();
    UI::BuildDrawList(*list);
    ASSERT_FALSE(list->Vertices().empty());
    const float luma = Colour{1.0f, 0.0f, 0.0f, 1.0f}.Luma();
    for (const Vertex& v : list->Vertices()) {
        EXPECT_NEAR(v.colour.r, luma, 1e-4f);
        EXPECT_NEAR(v.colour.g, luma, 1e-4f);
        EXPECT_NEAR(v.colour.b, luma, 1e-4f);
    }
}

}  // namespace
}  // namespace zeph::engine::testing
