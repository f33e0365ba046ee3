/*
 * Draws a five-glyph text through the UI draw list and sorts the resulting quads by colour to tell
 * effect glyphs from the text's own. Red stands for the outline, blue for the shadow and white for
 * the text's face, so a count by colour shows which effects drew. The tests read quads rather than
 * pixels, and cover draw order, shadow offset, alpha and unusable distances.
 */
#include "DrawnQuads.h"
#include "UiTestSupport.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace zeph::engine::testing {
namespace {

constexpr Colour kRed{1.0f, 0.0f, 0.0f, 0.8f};
constexpr Colour kBlue{0.0f, 0.0f, 1.0f, 0.6f};

class OutlineTest : public UiTest {
  protected:
    Text* text = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        MakeText();
    }
    // Kept apart from SetUp so a test can rebuild the scene after ResetAll. It points text at the
    // new component, so pointers taken before the reset must not be used again.
    void MakeText() {
        Canvas* canvas = MakeCanvas("Canvas");
        text = MakeRect("text", canvas->transform(), 100, 100, 600, 100)->gameObject()->AddComponent<Text>();
        // The expected counts of 5 in these tests come from this word, at one quad per glyph and
        // effect; a word of another length changes them all.
        text->text = "Hello";  // five glyphs
    }
    std::vector<DrawnQuad> Draw() {
        // A new list for each call keeps quads of an earlier draw out of the counts.
        DrawListPtr list = NewDrawList();
        UI::BuildDrawList(*list);
        return Quads(*list);
    }
    static long CountOf(const std::vector<DrawnQuad>& quads, Colour c) {
        return std::count_if(quads.begin(), quads.end(),
                             [c](const DrawnQuad& q) { return SameColour(q.colour, c); });
    }
};

TEST_F(OutlineTest, EffectsAddTheirGlyphsInTheirColourBehindTheText) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        long outlineQuads, shadowQuads;
        // The default lets rows without a tinted shadow leave this out.
        Colour shadowColour = kBlue;
    };
    const std::vector<Case> cases = {
        {"outline",
         [](GameObject* go) {
             auto* o = go->AddComponent<Outline>();
             o->effectColor = UiColor{1, 0, 0, 0.8f};
             o->effectDistance = {2, -2};
         },
         5, 0},
        {"outline at distance 0 draws no ring",
         [](GameObject* go) {
             auto* o = go->AddComponent<Outline>();
             o->effectColor = UiColor{1, 0, 0, 0.8f};
             o->effectDistance = {0, 0};
         },
         0, 0},
        {"disabled outline",
         [](GameObject* go) {
             auto* o = go->AddComponent<Outline>();
             o->effectColor = UiColor{1, 0, 0, 0.8f};
             o->SetEnabled(false);
         },
         0, 0},
        {"shadow",
         [](GameObject* go) {
             auto* s = go->AddComponent<Shadow>();
             s->effectColor = UiColor{0, 0, 1, 0.6f};
             s->effectDistance = {3, -4};
         },
         0, 5},
        // The shadow is cast by the outline, so it carries the outline's alpha as well as its own.
        {"shadow and outline",
         [](GameObject* go) {
             // The shadow is added before the outline, yet is still expected to include the
             // outline's alpha: 0.6 * 0.8 = 0.48. It stays at five quads, not ten, although both
             // effects are present.
             auto* s = go->AddComponent<Shadow>();
             s->effectColor = UiColor{0, 0, 1, 0.6f};
             auto* o = go->AddComponent<Outline>();
             o->effectColor = UiColor{1, 0, 0, 0.8f};
         },
         5, 5, Colour{0, 0, 1, 0.6f * 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAll();
        MakeText();
        c.add(text->gameObject());
        const auto quads = Draw();
        EXPECT_EQ(CountOf(quads, kRed), c.outlineQuads);
        EXPECT_EQ(CountOf(quads, c.shadowColour), c.shadowQuads);
        EXPECT_EQ(CountOf(quads, Colour::White()), 5);
        // Back to front: every effect quad comes before the first face quad.
        const auto firstFace = std::find_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
            return SameColour(q.colour, Colour::White());
        });
        // The index of the first white quad equals the number of quads before it, so with both
        // effects it must be 5 + 5 = 10.
        EXPECT_EQ(std::distance(quads.begin(), firstFace), c.outlineQuads + c.shadowQuads);
    }
}

TEST_F(OutlineTest, ShadowIsTheTextMovedByItsDistance) {
    // Drawn before the shadow is added, as the baseline for the glyph positions.
    const auto plain = Draw();
    auto* shadow = text->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = UiColor{0, 0, 1, 0.6f};
    shadow->effectDistance = {3, -4};
    const auto quads = Draw();
    // Five shadows and five faces; the test stops here on any other size, because the loop below
    // indexes into the list.
    ASSERT_EQ(quads.size(), 10u);
    // Shadows come first and in glyph order, so quads[i] pairs with plain[i]. A glyph whose left
    // edge is at 100 needs a shadow starting at 103.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(quads[i].minX, plain[i].minX + 3, 1e-3f);
        EXPECT_NEAR(quads[i].minY, plain[i].minY - 4, 1e-3f);
    }
}

TEST_F(OutlineTest, OutlineFollowsItsColourAndTheTextAlpha) {
    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->effectColor = UiColor{1, 0, 0, 0.8f};
    // This first draw also gives the text a layout in the old colour, without which the next check
    // could not catch a stale one.
    ASSERT_EQ(CountOf(Draw(), kRed), 5);
    // Changed after a draw: the next draw shows the new colour, not a stale layout.
    outline->effectColor = UiColor{0, 1, 0, 0.5f};
    EXPECT_EQ(CountOf(Draw(), Colour{0, 1, 0, 0.5f}), 5);
    // Fading the text fades its outline with it.
    text->color = UiColor{1, 1, 1, 0.5f};
    // The outline's own alpha is multiplied by the text's: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(CountOf(Draw(), Colour{0, 1, 0, 0.25f}), 5);
}

TEST_F(OutlineTest, BadDistanceDrawsNoRingAndDoesNotCrash) {
    auto* outline = text->gameObject()->AddComponent<Outline>();
    outline->effectColor = UiColor{1, 0, 0, 0.8f};
    // One distance is not a number and the other is infinite; either one counts as no ring, like a
    // distance of 0.
    for (const Vec2 d : {Vec2{std::nanf(""), 1.0f}, Vec2{-std::numeric_limits<float>::infinity(), 0.0f}}) {
        outline->effectDistance = d;
        EXPECT_EQ(CountOf(Draw(), kRed), 0);
    }
    // A huge distance is capped rather than asked of the rasteriser as is.
    outline->effectDistance = {1.0e9f, 0.0f};
    // Capping still leaves a ring to draw, so the five outline quads must be there.
    EXPECT_EQ(CountOf(Draw(), kRed), 5);
}

}  // namespace
}  // namespace zeph::engine::testing
