/*
 * Checks how numbers are turned into text and how a shown value rolls toward its target over
 * frames. The format table calls the static Format directly and needs no scene. The other tests
 * build a label or slider with a roller on it, write a target and run frames, watching value, text
 * and the number of end events. Writing a target starts a roll, at once or after runWaitTimer,
 * while Stop and ForceSetValue jump straight to the value.
 */
#include "QelUI/UIRollCustom.h"
#include "QelUI/UIRollNumber.h"
#include "QelUiTest.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"

#include <limits>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using VT = UIRollNumber::VALUE_TYPE;

struct FormatCase {
    float value;
    VT type;
    const char* text;
};

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1.25 gives 1.2. Timers cut
// off the fraction instead, so 59.9 is still 00:59.
TEST(UIRollNumberFormat, EveryFormat) {
    // TIMER has no hours and lets the minutes run on: 3723 s is 62 * 60 + 3, or 62:03, where
    // TIMER_FULL gives 1:02:03. The short form begins at 9999, whose 9.999 thousands round to
    // 10.0K; 9998 and negative numbers stay plain.
    const std::vector<FormatCase> cases = {
        {2.5f, VT::INTEGER, "2"},
        {3.5f, VT::INTEGER, "4"},
        {-7.0f, VT::INTEGER, "-7"},
        {1.5f, VT::FIXED_2, "1.50"},
        {1.25f, VT::FIXED_1, "1.2"},
        {59.9f, VT::TIMER, "00:59"},
        {65, VT::TIMER, "01:05"},
        {3600, VT::TIMER, "60:00"},
        {3723, VT::TIMER, "62:03"},
        {3600, VT::TIMER_FULL, "1:00:00"},
        {3723, VT::TIMER_FULL, "1:02:03"},
        {0.125f, VT::PERCENTAGE, "12%"},
        {1.0f, VT::PERCENTAGE, "100%"},
        // The float product lands on an exact half, which goes to the even neighbour.
        {0.015f, VT::PERCENTAGE, "2%"},
        {0.355f, VT::PERCENTAGE, "36%"},
        {0.575f, VT::PERCENTAGE, "58%"},
        {0.025f, VT::PERCENTAGE, "2%"},
        {9998, VT::KMBT_FIXED2, "9998"},
        {9999, VT::KMBT_FIXED2, "10.0K"},
        {2.5e6f, VT::KMBT_FIXED2, "2.5M"},
        {4e9f, VT::KMBT_FIXED2, "4.0B"},
        {3e12f, VT::KMBT_FIXED2, "3.0T"},
        {1.2e15f, VT::KMBT_FIXED2, "1.2E15"},
        // An exponent that ends in 0 keeps its digits.
        {1e20f, VT::KMBT_FIXED2, "1.0E20"},
        {1e30f, VT::KMBT_FIXED2, "1.0E30"},
        {std::numeric_limits<float>::max(), VT::KMBT_FIXED2, "MAX"},
        {-20000, VT::KMBT_FIXED2, "-20000"},
        {12.5f, VT::KMBT_FIXED2, "12"},
        {1234567.5f, VT::THOUSAND_SEPARATOR, "1,234,568"},
        {42, VT::CUSTOMER, ""},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(UIRollNumber::Format(c.value, c.type), c.text)
            << c.value << " as " << static_cast<int>(c.type);
    }
}

class UIRollNumberTest : public QelUiTest {
  protected:
    // The label is inactive while the roller is added, so playAtStart is set before the creation
    // step reads it. The text component is added first for the roller to find. `ends` counts only
    // events after activation.
    UIRollNumber* MakeRoller(bool playAtStart = false) {
        GameObject* canvas = MakeCanvas();
        engine::RectTransform* rt = MakeRect("label", canvas->transform(), 0, 0, 100, 40);
        label = rt->gameObject()->AddComponent<engine::Text>();
        rt->gameObject()->SetActive(false);
        auto* roller = rt->gameObject()->AddComponent<UIRollNumber>();
        roller->playAtStart = playAtStart;
        rt->gameObject()->SetActive(true);
        roller->scrollEndEvent.AddListener([this] { ++ends; });
        return roller;
    }
    engine::Text* label = nullptr;
    int ends = 0;
};

TEST_F(UIRollNumberTest, RollsTenPercentAFrameAndEndsOnceAtTheTarget) {
    UIRollNumber* r = MakeRoller();
    r->SetTargetValue(100);
    Frames(1);
    EXPECT_NEAR(r->value, 10, 1e-3);
    EXPECT_EQ(label->text, "10");
    Frames(1);
    // Each frame covers a tenth of what is left: 0 + 10 = 10, then 10 + 9 = 19. Such steps alone
    // approach 100 without a clear end, so the exact value further down depends on a final jump to
    // the target.
    EXPECT_NEAR(r->value, 19, 1e-3);
    Frames(200);
    EXPECT_EQ(r->value, 100);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(r->isScrolling);
    // A long frame covers all of the distance at once.
    r->SetTargetValue(50);
    // 0.5 s is worth 30 normal frames, or 300% at 10% each; the share is held to the whole
    // distance, so the value does not shoot past 50.
    Frames(1, 0.5);
    EXPECT_EQ(r->value, 50);
    EXPECT_EQ(ends, 2);
}

TEST_F(UIRollNumberTest, TemplateAndPlusSymbol) {
    UIRollNumber* r = MakeRoller();
    r->formatTemplate = "Win {{0}}";
    r->showPlusSymbol = true;
    r->ForceSetValue(5);
    // The plus goes in front of the filled template, not of the number, and only for a positive
    // value.
    EXPECT_EQ(label->text, "+Win 5");
    r->ForceSetValue(-5);
    EXPECT_EQ(label->text, "Win -5");
    // A template without the placeholder is passed over and the bare number is written.
    r->formatTemplate = "no placeholder";
    r->showPlusSymbol = false;
    r->ForceSetValue(7);
    EXPECT_EQ(label->text, "7");
}

TEST_F(UIRollNumberTest, CustomerNeverWritesButStillRollsAndEnds) {
    UIRollNumber* r = MakeRoller();
    label->text = "keep";
    r->valueType = VT::CUSTOMER;
    r->SetTargetValue(3);
    Frames(120);
    EXPECT_EQ(label->text, "keep");
    EXPECT_EQ(r->value, 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIRollNumberTest, WritesDuringAWaitStartOneDelayedRoll) {
    UIRollNumber* r = MakeRoller();
    r->runWaitTimer = 0.5f;
    r->SetTargetValue(10);
    Frames(6);
    // This write comes 6 frames into a wait of 30. It replaces the target but adds no second roll,
    // so the value ends at 20 with a single event.
    r->SetTargetValue(20);
    EXPECT_TRUE(r->isDelayWait);
    Frames(20);
    EXPECT_EQ(r->value, 0);  // still waiting
    Frames(10);
    EXPECT_TRUE(r->isScrolling);
    Frames(200);
    EXPECT_EQ(r->value, 20);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIRollNumberTest, StopCancelsThePendingStartWithoutAnEvent) {
    UIRollNumber* r = MakeRoller();
    r->runWaitTimer = 0.2f;
    r->SetTargetValue(10);
    // Stop takes the value and the text to the target at once. The 30 frames that follow outlast
    // the 12-frame wait, so a start left pending would show up.
    r->Stop();
    EXPECT_EQ(r->value, 10);
    EXPECT_EQ(label->text, "10");
    Frames(30);
    EXPECT_FALSE(r->isScrolling);
    EXPECT_EQ(ends, 0);
}

TEST_F(UIRollNumberTest, ForceSetValueEndsOnTheNextFrame) {
    UIRollNumber* r = MakeRoller();
    r->ForceSetValue(42);
    EXPECT_EQ(label->text, "42");
    // The text changes inside the call, but the event waits for the next frame and is not repeated
    // after it.
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
    Frames(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIRollNumberTest, PlayAtStartWritesTheTextOnCreation) {
    GameObject* canvas = MakeCanvas();
    engine::RectTransform* rt = MakeRect("label", canvas->transform(), 0, 0, 100, 40);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    // The object is active, so the creation step runs within AddComponent and uses the default
    // playAtStart. The text is written and the roll has begun before the test could change a
    // field.
    auto* r = rt->gameObject()->AddComponent<UIRollNumber>();
    EXPECT_EQ(text->text, "0");
    EXPECT_TRUE(r->isScrolling);
}

TEST_F(UIRollNumberTest, RollCustomDrivesASlider) {
    GameObject* canvas = MakeCanvas();
    engine::RectTransform* rt = MakeRect("slider", canvas->transform(), 0, 0, 100, 40);
    auto* slider = rt->gameObject()->AddComponent<engine::Slider>();
    rt->gameObject()->SetActive(false);
    auto* r = rt->gameObject()->AddComponent<UIRollCustom>();
    // Chosen while the object is inactive, so the creation step already knows that it drives a
    // slider. One frame then moves it a tenth of the way to 1.
    r->compType = UIRollCustom::ComponentType::Slider;
    rt->gameObject()->SetActive(true);
    int ends = 0;
    r->scrollEndEvent.AddListener([&] { ++ends; });
    r->SetTargetValue(1);
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.1f, 1e-4);
    Frames(200);
    EXPECT_EQ(r->value, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace zeph::testing
