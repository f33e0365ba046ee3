/*
 * Checks a text timer and a letter spacing component by what they leave behind: label text, finish
 * counts, vertex positions and log lines. Timer tests get a canvas, label and timer from the
 * fixture, step whole frames and then read the label. Offset tests either hand ModifyMesh a zeroed
 * vertex stream, so that each x read back is the offset itself, or draw a real label before and
 * after adding the component and compare the two.
 */
#include "QelUI/UITextSpacing.h"
#include "QelUI/UITextTimer.h"
#include "QelUiTest.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Text.h"

#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using TT = UITextTimer::TIMER_TYPE;

TEST(UITextTimerFormat, TimeStampUnits) {
    struct Case {
        double t;
        const char* unit;
        const char* text;
    };
    // 3725.5 s is 3600 + 120 + 5.5, so "min-sec" folds the hour into the minutes (62 * 60 + 5),
    // and an unknown unit gets the "sec" layout. Fractions are cut, not rounded: 59.99 stays at
    // 59. The millisecond field has no fixed width: 5 ms reads "05" and 50 ms "050". 90000 s is
    // 86400 + 3600, which leaves one hour.
    for (const Case& c : std::vector<Case>{{3725.5, "sec", "01:02:05"},
                                           {3725.5, "min-sec", "62:05"},
                                           {3725.5, "ms", "01:02:05:500"},
                                           {3725.5, "min", "01:02"},
                                           {3725.5, "anything", "01:02:05"},
                                           {0.005, "ms", "00:00:00:05"},
                                           {0.05, "ms", "00:00:00:050"},
                                           {90000, "sec", "01:00:00"},  // whole days are dropped
                                           {59.99, "sec", "00:00:59"}}) {
        EXPECT_EQ(UITextTimer::ParseTimeStamp(c.t, c.unit), c.text) << c.t << " " << c.unit;
    }
}

class UITextTimerTest : public QelUiTest {
  protected:
    // Returns a timer that is not started yet. The label and the finish count live in the fixture:
    // label refers to the latest timer made, while the count runs on over all timers of a test.
    UITextTimer* MakeTimer(TT type) {
        GameObject* canvas = MakeCanvas();
        engine::RectTransform* rt = MakeRect("timer", canvas->transform(), 300, 300, 400, 80);
        label = rt->gameObject()->AddComponent<engine::Text>();
        auto* timer = rt->gameObject()->AddComponent<UITextTimer>();
        timer->timeType = type;
        timer->finishEvents.AddListener([this] { ++finished; });
        return timer;
    }
    engine::Text* label = nullptr;
    int finished = 0;
};

TEST_F(UITextTimerTest, EveryDisplayFormat) {
    struct Case {
        TT type;
        float start;
        float target;
        const char* text;
    };
    // Each start lies one frame (1/60 s) above the wanted time, so the single step below lands on
    // it before the label is read. INTER sends halves to the even number: 2.5 gives 2, 3.5 gives
    // 4. PERCENTAGE shows the part already elapsed: (10 - 2.5) / 10 is 75%.
    for (const Case& c : std::vector<Case>{{TT::INTER, 2.5f + 1.0f / 60, 2.5f, "2"},
                                           {TT::INTER, 3.5f + 1.0f / 60, 3.5f, "4"},
                                           {TT::PERCENTAGE, 2.5f + 1.0f / 60, 10, "75%"},
                                           {TT::TIMER_SECOND, 3725.5f + 1.0f / 60, 3725.5f, "01:02:05"},
                                           {TT::TIMER_MINUTE_SECOND, 3725.5f + 1.0f / 60, 3725.5f, "62:05"},
                                           {TT::TIMER_MINUTE, 3725.5f + 1.0f / 60, 3725.5f, "01:02"},
                                           {TT::TIMER_MS, 3725.75f + 1.0f / 60, 3725.75f, "01:02:05:750"}}) {
        UITextTimer* timer = MakeTimer(c.type);
        timer->StartTimer(c.start);
        timer->targetTimer = c.target == c.start ? c.start : c.target;
        Frames(1);
        EXPECT_EQ(label->text, c.text) << static_cast<int>(c.type);
        engine::DestroyImmediate(timer->gameObject());
    }
}

TEST_F(UITextTimerTest, CountsDownAndFinishesOnceKeepingTheLastText) {
    UITextTimer* timer = MakeTimer(TT::TIMER_SECOND);
    timer->StartTimer(1.0f, "done", "daily");
    EXPECT_EQ(timer->timerTag, "daily");
    EXPECT_EQ(UITextTimer::Find(timer->gameObject()->transform()->Parent()->gameObject(), "daily"), timer);
    // About 0.5 s is left after 30 frames, which already reads as zero because fractions are cut.
    // The next 40 frames run past the end at about frame 60, so a finish event raised on every
    // later frame would push the count above 1.
    Frames(30);
    EXPECT_EQ(label->text, "00:00:00");
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(timer->isPause);
    EXPECT_EQ(label->text, "00:00:00");
    timer->StopTimer(true);
    EXPECT_EQ(finished, 2);
}

TEST_F(UITextTimerTest, PercentageOfAZeroTargetShowsFullAndSaysSo) {
    UITextTimer* timer = MakeTimer(TT::PERCENTAGE);
    // The fields are set by hand, without StartTimer, so isPause has to be cleared here for the
    // timer to run. Three frames with one warning show that the zero target is logged once and not
    // per frame.
    timer->timer = 5;
    timer->targetTimer = 0;
    timer->isPause = false;
    engine::log::Capture capture;
    Frames(3);
    EXPECT_EQ(label->text, "100%");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

class UITextSpacingTest : public QelUiTest {};

TEST_F(UITextSpacingTest, OffsetsByAlignment) {
    struct Case {
        engine::Text::Anchor anchor;
        const char* text;
        std::vector<float> offsets;  // per slot
    };
    using A = engine::Text::Anchor;
    // With a spacing of 2, slot i of a line moves by 2 * i. A centred line of n characters is then
    // pulled back by half of (n - 1) * 2 and a right-aligned one by all of it. The break does not
    // count in n: "ab" is pulled back by 1, and the break's slot lands at 2 * 2 - 1 = 3.
    const std::vector<Case> cases = {
        {A::MiddleCenter, "abc", {-2, 0, 2}},
        {A::UpperLeft, "abc", {0, 2, 4}},
        {A::LowerRight, "abc", {-4, -2, 0}},
        // Two lines: the break has a slot of its own in the first line's range.
        {A::MiddleLeft, "ab\ncd", {0, 2, 4, 0, 2}},
        {A::UpperCenter, "ab\nc", {-1, 1, 3, 0}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas();
        auto* text =
            MakeRect("t", canvas->transform(), 0, 0, 100, 100)->gameObject()->AddComponent<engine::Text>();
        text->text = c.text;
        text->alignment = c.anchor;
        auto* spacing = text->gameObject()->AddComponent<UITextSpacing>();
        spacing->Spacing = 2;
        UIVertexStream vh;
        // A slot takes six vertices in stream and four in mesh, and all of them must move alike or
        // the glyph would be distorted.
        vh.stream.assign(c.offsets.size() * 6, engine::Vec3{});
        vh.mesh.assign(c.offsets.size() * 4, engine::Vec3{});
        spacing->ModifyMesh(vh);
        for (std::size_t slot = 0; slot < c.offsets.size(); ++slot) {
            for (std::size_t k = 0; k < 6; ++k)
                EXPECT_FLOAT_EQ(vh.stream[slot * 6 + k].x, c.offsets[slot]) << c.text;
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_FLOAT_EQ(vh.mesh[slot * 4 + k].x, c.offsets[slot]) << c.text;
        }
        engine::PlayerLoop::Shutdown();
    }
}

// On a drawn label the spacing moves the glyphs themselves: the second character's quad lands the
// spacing further right (left aligned), the first stays, and a rich text tag takes no slot.
TEST_F(UITextSpacingTest, LetterSpacingMovesTheDrawnGlyphs) {
    struct Case {
        const char* text;
        engine::Text::Anchor anchor;
        std::vector<float> shifts;  // per character of the plain text
    };
    using A = engine::Text::Anchor;
    const std::vector<Case> cases = {
        {"AB", A::UpperLeft, {0, 7}},
        {"<b>AB</b>", A::MiddleCenter, {-3.5f, 3.5f}},
        {"ABC", A::MiddleCenter, {-7, 0, 7}},
        {"AB", A::LowerRight, {-7, 0}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas();
        auto* text = MakeRect("t", canvas->transform(), 540, 500, 600, 200)
                         ->gameObject()
                         ->AddComponent<engine::Text>();
        text->text = c.text;
        text->alignment = c.anchor;
        const auto glyphLefts = [] {
            engine::DrawList list;
            engine::UI::BuildDrawList(list);
            std::vector<float> lefts;  // the first corner of each quad, in the layout's quad order
            for (std::size_t v = 0; v < list.Vertices().size(); v += 4)
                lefts.push_back(list.Vertices()[v].position.x);
            return lefts;
        };
        const std::vector<float> before = glyphLefts();
        // This is a copy, so it stays as it was when the spacing changes the label. The size check
        // below makes sure that only the label's quads are drawn, so that index q means the same
        // glyph in every list.
        const std::vector<engine::GlyphQuad> quads = text->Layout().quads;
        ASSERT_EQ(before.size(), quads.size()) << c.text;
        ASSERT_FALSE(quads.empty()) << c.text;
        text->gameObject()->AddComponent<UITextSpacing>()->Spacing = 7;
        const std::vector<float> after = glyphLefts();
        ASSERT_EQ(after.size(), before.size()) << c.text;
        for (std::size_t q = 0; q < quads.size(); ++q) {
            // charIndex counts the plain text: in "<b>AB</b>" A is 0 and B is 1, so the centred
            // shifts are -7 / 2 and 7 - 7 / 2.
            const auto ch = static_cast<std::size_t>(quads[q].charIndex);
            ASSERT_LT(ch, c.shifts.size()) << c.text;
            EXPECT_NEAR(after[q] - before[q], c.shifts[ch], 1e-3) << c.text << " quad " << q;
        }
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(UITextSpacingTest, WithoutALabelLogsAndLeavesTheMesh) {
    GameObject* go = GameObject::Create("plain");
    auto* spacing = go->AddComponent<UITextSpacing>();
    UIVertexStream vh;
    vh.stream.assign(6, engine::Vec3{1, 1, 0});
    engine::log::Capture capture;
    spacing->ModifyMesh(vh);
    EXPECT_TRUE(capture.Has("Missing Text component"));
    EXPECT_EQ(vh.stream[3].x, 1);
}

}  // namespace
}  // namespace zeph::testing
