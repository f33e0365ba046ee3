#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/TextMeshEffect.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace zeph::engine::testing {
namespace {

class TextTest : public UiTest {
  protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Text* MakeText(const std::string& s, float w, float h) {
        Text* t = MakeRect("text", canvas->transform(), 100, 100, w, h)->gameObject()->AddComponent<Text>();
        t->text = s;
        return t;
    }
    std::vector<ItemInfo> Draw() {
        DrawListPtr list = NewDrawList();
        UI::BuildDrawList(*list);
        return Items(*list);
    }
};

TEST_F(TextTest, TextDrawsGlyphsInsideItsRectOnTheOverlay) {
    Text* t = MakeText("Hello", 400, 100);
    t->alignment = Text::Anchor::MiddleCenter;
    const auto items = Draw();
    ASSERT_FALSE(items.empty());
    for (const ItemInfo& i : items) {
        EXPECT_TRUE(i.textured);
        EXPECT_EQ(i.sortingLayer, UI::kOverlaySortingLayer);
        EXPECT_GE(i.minX, 100);
        EXPECT_LE(i.maxX, 500);
        EXPECT_GE(i.minY, 100);
        EXPECT_LE(i.maxY, 200);
    }
    EXPECT_EQ(t->Layout().plainText, "Hello");
    // The fade of a text goes through its alpha without a new layout.
    t->color = UiColor{1, 1, 1, 0.25f};
    const auto faded = Draw();
    ASSERT_FALSE(faded.empty());
    EXPECT_NEAR(faded[0].alpha, 0.25f, 1e-4f);
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAndFitsTheRect) {
    Text* shortText = MakeText("Hi", 50, 50);
    Text* longText = MakeText("Hi there, a longer line", 50, 50);
    EXPECT_GT(shortText->preferredWidth(), 0.0f);
    EXPECT_GT(longText->preferredWidth(), shortText->preferredWidth() * 3);
    auto* fitter = longText->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    UI::Refresh();
    EXPECT_NEAR(longText->rectTransform()->rect().width, longText->preferredWidth(), 1e-3f);
    // Rich text tags are not counted as text.
    shortText->text = "<b>Hi</b>";
    EXPECT_EQ(shortText->Layout().plainText, "Hi");
}

// A named font draws the text in its own face, the language's font drawing what it lacks; a name the
// fonts folder does not have, or one that is not a plain file name, draws the language's font and is
// reported once.
TEST_F(TextTest, NamedFontDrawsItsFaceAndFallsBackToTheLanguage) {
    Text* plain = MakeText("Wide words", 2000, 100);
    Text* named = MakeText("Wide words", 2000, 100);
    named->font = "NotoSans-Bold";
    EXPECT_GT(named->preferredWidth(), plain->preferredWidth() + 5);
    // The same face as asking for bold of the Latin family's own bold file.
    plain->bold = true;
    EXPECT_NEAR(named->preferredWidth(), plain->preferredWidth(), 0.5f);
    plain->bold = false;

    Text* thai = MakeText("กข", 2000, 100);
    thai->language = "TH";
    Text* thaiNamed = MakeText("กข", 2000, 100);
    thaiNamed->language = "TH";
    thaiNamed->font = "NotoSans-Regular";
    EXPECT_NEAR(thaiNamed->preferredWidth(), thai->preferredWidth(), 0.5f);
    EXPECT_EQ(thaiNamed->Layout().quads.size(), thai->Layout().quads.size());

    log::Capture capture;
    for (const char* bad : {"NoSuchFont", "../fonts/NotoSans-Bold", ""}) {
        named->font = bad;
        EXPECT_NEAR(named->preferredWidth(), plain->preferredWidth(), 0.5f) << bad;
        named->font = bad;
        (void)named->Layout();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST_F(TextTest, BestFitShrinksToTheRect) {
    Text* t = MakeText("A rather long sentence that cannot fit at the largest size", 300, 60);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 8;
    t->resizeTextMaxSize = 60;
    const int chosen = t->ShownFontSize();
    EXPECT_LT(chosen, 60);
    EXPECT_GE(chosen, 8);
    t->text = "Hi";
    EXPECT_GT(t->ShownFontSize(), chosen);
}

// Moves the glyphs of one character.
class NudgeEffect : public ComponentT<NudgeEffect>, public ITextMeshEffect {
  public:
    int charIndex = 1;
    Vec2 by{10.0f, 0.0f};
    void ModifyQuads(const Text&, const TextLayout&, std::vector<GlyphQuad>& quads) override {
        for (GlyphQuad& q : quads) {
            if (q.charIndex != charIndex) continue;
            for (Vec2& corner : q.corners) corner += by;
        }
    }
};

// A mesh effect on the text's object moves the glyphs it picks before they are drawn, every draw from
// the untouched layout (so the move never adds up), and not at all while it is disabled.
TEST_F(TextTest, MeshEffectMovesTheGlyphsItPicksEachDrawFromTheKeptLayout) {
    Text* t = MakeText("AB", 400, 100);
    const auto positions = [] {
        DrawListPtr list = NewDrawList();
        UI::BuildDrawList(*list);
        std::vector<Vec2> out;
        for (const Vertex& v : list->Vertices()) out.push_back(v.position);
        return out;
    };
    const std::vector<Vec2> plain = positions();
    const std::vector<GlyphQuad> quads = t->Layout().quads;
    ASSERT_EQ(plain.size(), quads.size() * 4);
    auto* effect = t->gameObject()->AddComponent<NudgeEffect>();
    for (int draw = 0; draw < 2; ++draw) {
        const std::vector<Vec2> moved = positions();
        ASSERT_EQ(moved.size(), plain.size());
        for (std::size_t v = 0; v < moved.size(); ++v) {
            const float dx = quads[v / 4].charIndex == 1 ? 10.0f : 0.0f;
            EXPECT_FLOAT_EQ(moved[v].x, plain[v].x + dx) << "draw " << draw << " vertex " << v;
            EXPECT_FLOAT_EQ(moved[v].y, plain[v].y);
        }
    }
    EXPECT_EQ(t->Layout().quads.size(), quads.size());
    EXPECT_FLOAT_EQ(t->Layout().quads.back().corners[0].x, quads.back().corners[0].x);
    effect->SetEnabled(false);
    const std::vector<Vec2> off = positions();
    ASSERT_EQ(off.size(), plain.size());
    for (std::size_t v = 0; v < off.size(); ++v) EXPECT_FLOAT_EQ(off[v].x, plain[v].x);
}

}  // namespace
}  // namespace zeph::engine::testing
