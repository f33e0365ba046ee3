#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"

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

}  // namespace
}  // namespace zeph::engine::testing
