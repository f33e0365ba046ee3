/*
 * Clicks, presses and drags at points on a 1000 x 2000 screen and checks what the widgets under
 * them do: their values, tints, scales and the calls their listeners get. A pointer helper injects
 * input and steps a frame, the widget found at that point reacts, and its listeners append to
 * local vectors that the test then compares. The widget tests build on one root canvas at scale 1,
 * so the numbers given to MakeImage are the same ones that are clicked. UiEvent is also tested
 * alone, without a scene.
 */
#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/support/AllocationCounter.h"

#include <array>

namespace zeph::engine::testing {
namespace {

class WidgetTest : public UiTest {
  protected:
    Canvas* canvas = nullptr;
    // The base set-up resets the world, so it has to run before the canvas is made; the other way
    // round the canvas would be wiped.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
};

TEST_F(WidgetTest, ButtonListenersAddedInCodeAreRemovablePersistentOnesStay) {
    Image* img = MakeImage("button", canvas->transform(), 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    // The persistent listener belongs to the button itself: it outlives RemoveAllListeners below
    // and is what a clone inherits.
    button->onClick.AddPersistentListener([&] { calls.push_back("template"); });
    const UiListenerId a = button->onClick.AddListener([&] { calls.push_back("a"); });
    button->onClick.AddListener([&] { calls.push_back("b"); });
    Click({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "a", "b"}));

    calls.clear();
    EXPECT_TRUE(button->onClick.RemoveListener(a));
    // An id works once. Removing it again returns false and leaves the other listeners alone.
    EXPECT_FALSE(button->onClick.RemoveListener(a));
    Click({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "b"}));

    calls.clear();
    button->onClick.RemoveAllListeners();
    Click({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"template"}));
}

TEST_F(WidgetTest, ClonedButtonKeepsOnlyTheTemplateListeners) {
    Image* img = MakeImage("button", canvas->transform(), 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener([&] { calls.push_back("template"); });
    button->onClick.AddListener([&] { calls.push_back("code"); });
    GameObject* copy = Instantiate(img->gameObject(), canvas->transform());
    // The clone starts on top of its source. Moved to x 300..400, it alone is hit at x 350, and
    // the source alone at x 50.
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
    // Without a fade the tint reaches its final colour at once, so it can be read after the single
    // frame that Press steps.
    button->colors.fadeDuration = 0.0f;
    copy->GetComponent<Button>()->colors.fadeDuration = 0.0f;
    Press({350, 50});
    // The copy tints its own image, not the original's.
    EXPECT_EQ(copy->GetComponent<Image>()->Tint(), button->colors.pressedColor);
    EXPECT_EQ(img->Tint(), button->colors.normalColor);
    Release();
    // The cloned persistent listener still holds a reference to the same vector, so a click on the
    // copy shows up here; the listener added with AddListener was not cloned.
    EXPECT_EQ(calls, (std::vector<std::string>{"template"}));
    calls.clear();
    Click({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "code"}));
}

TEST_F(WidgetTest, ListenerRemovingItselfDuringTheClickIsSafe) {
    Image* img = MakeImage("button", canvas->transform(), 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    int once = 0, always = 0;
    // The id exists only once AddListener has returned, so the lambda captures the variable by
    // reference and reads it at click time.
    UiListenerId self = 0;
    self = button->onClick.AddListener([&] {
        ++once;
        button->onClick.RemoveListener(self);
    });
    button->onClick.AddListener([&] { ++always; });
    Click({50, 50});
    Click({50, 50});
    EXPECT_EQ(once, 1);
    // The second listener runs in both clicks, so a removal in the middle of a call makes it skip
    // nothing.
    EXPECT_EQ(always, 2);
}

TEST(UiEventTest, ListenersRunInOrderAFewWithoutAllocatingAndRemovalsApplyFromTheNextCall) {
    // Sizes 1 and 8 are also checked for allocations; 12 is past the limit of that check and tests
    // only the order.
    for (const int n : {1, 8, 12}) {
        SCOPED_TRACE(n);
        UiEvent<int> event;
        std::vector<int> calls;
        // Room for 64 values up front, so that push_back inside the listeners does not allocate
        // and spoil the count below.
        calls.reserve(64);
        std::vector<UiListenerId> ids;
        for (int i = 0; i < n; ++i) {
            std::array<char, 64>
                bulk{};  // too big for a function's own buffer: the listener lives on the heap
            bulk[0] = static_cast<char>(i);
            // Each listener adds its own index to the argument, so the results reveal the order:
            // with n = 8, Invoke(100) gives 100, 101 and so on up to 107.
            ids.push_back(event.AddListener([&calls, bulk](int value) { calls.push_back(bulk[0] + value); }));
        }
        event.Invoke(100);
        std::vector<int> expected;
        for (int i = 0; i < n; ++i) expected.push_back(100 + i);
        EXPECT_EQ(calls, expected);
        if (testsupport::kCountsAllocations && n <= 8) {
            calls.clear();
            // Built after the clear and just before the call, so that nothing but Invoke lies
            // between it and the check.
            const testsupport::AllocationCount count;
            event.Invoke(0);
            EXPECT_EQ(count.Count(), 0);
        }
    }
    // A listener that removes the next one: it still runs this time, not the next.
    UiEvent<> event;
    std::vector<std::string> calls;
    UiListenerId second = 0;
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
    });
    second = event.AddListener([&] { calls.push_back("second"); });
    event.Invoke();
    event.Invoke();
    // The first call gives "first" and "second", although "second" was removed halfway through;
    // the second call gives only "first".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(WidgetTest, NonInteractableButtonOrGroupTakesNoClickAndShowsDisabled) {
    Image* img = MakeImage("button", canvas->transform(), 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(img->Tint(), button->colors.disabledColor);

    // The button itself is switched on again, so from here only the group can hold the click back.
    // The group sits on the canvas, which shows that its flag reaches down to children.
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ColourTintAndScaleFollowThePress) {
    Image* img = MakeImage("button", canvas->transform(), 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    button->colors.fadeDuration = 0.0f;
    Press({50, 50});
    EXPECT_EQ(img->Tint(), button->colors.pressedColor);
    Release();
    // After the release the button remains the selected one, so its tint goes to the selected
    // colour and not to the normal one.
    EXPECT_EQ(img->Tint(), button->colors.selectedColor);

    Image* img2 = MakeImage("scaled", canvas->transform(), 200, 0, 100, 100);
    // Starting at 2 instead of 1 shows that the press factor multiplies the object's own scale: 2
    // * 0.9 = 1.8 while held, and back to 2 afterwards.
    img2->transform()->SetLocalScale({2, 2, 1});
    auto* scaled = img2->gameObject()->AddComponent<Button>();
    scaled->transition = Selectable::Transition::Scale;
    scaled->scales.duration = 0.1f;
    Press({250, 50});
    // The scale moves over a duration of 0.1, so several frames must pass before the end value can
    // be read.
    StepFrames(10);
    EXPECT_NEAR(img2->transform()->LocalScale().x, 2 * 0.9f, 1e-4f);
    Release();
    StepFrames(10);
    EXPECT_NEAR(img2->transform()->LocalScale().x, 2.0f, 1e-4f);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    RectTransform* holder = MakeRect("group", canvas->transform(), 0, 0, 600, 100);
    auto* group = holder->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Image* img = MakeImage("t" + std::to_string(i), holder->transform(), 200.0f * static_cast<float>(i),
                               0, 100, 100);
        auto* t = img->gameObject()->AddComponent<Toggle>();
        // Set silently and before the listener is added, so the log starts empty with the first
        // toggle on.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Click({250, 50});  // the second
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    // The toggle that goes off reports before the one that goes on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));

    // Clicking the one that is on leaves it on, and tells nobody.
    log.clear();
    Click({250, 50});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    // With switch-off allowed it goes off.
    group->allowSwitchOff = true;
    Click({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"1-"}));

    // A toggle outside a group just flips.
    Image* lone = MakeImage("lone", canvas->transform(), 0, 500, 100, 100);
    auto* single = lone->gameObject()->AddComponent<Toggle>();
    Click({50, 550});
    EXPECT_TRUE(single->isOn());
    Click({50, 550});
    EXPECT_FALSE(single->isOn());
}

// One row: the range, whether values are whole, the value asked for and the value the slider
// should end up with.
struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

// Ties round to the even number: 2.5 gives 2 and 3.5 gives 4. Values outside the range stop at its
// ends, so 12 in 0..10 gives 10 and -7 in -5..5 gives -5, with or without whole numbers.
TEST_F(WidgetTest, SliderClampsAndRoundsWholeNumbers) {
    const SliderCase cases[] = {
        {0, 10, false, 3.3f, 3.3f}, {0, 10, true, 3.3f, 3.0f},   {0, 10, true, 3.5f, 4.0f},
        {0, 10, true, 2.5f, 2.0f},  {0, 10, true, 12.0f, 10.0f}, {-5, 5, true, -7.0f, -5.0f},
        {1, 3, true, 1.49f, 1.0f},  {0, 1, false, -1.0f, 0.0f},
    };
    for (const SliderCase& c : cases) {
        GameObject* go = GameObject::Create("slider", canvas->transform());
        auto* s = go->AddComponent<Slider>();
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        // Set last, once the range and the rounding it has to obey are in place.
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected)
            << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set;
        DestroyImmediate(go);
    }
}

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsTrack) {
    // A 500-wide track at screen x 100..600 with a fill child.
    Image* track = MakeImage("slider", canvas->transform(), 100, 100, 500, 40);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    Image* fill = MakeImage("fill", track->transform(), 0, 0, 0, 0);
    // The fill is created with no size and stretched over the track; from then on the slider moves
    // its right anchor to show the value.
    fill->rectTransform()->StretchToParent();
    slider->fillRect = fill->rectTransform();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // (300 - 100) / 500 = 0.4 of the track, times 10 is 4.
    Press({300, 120});  // 40 %: 4
    EXPECT_FLOAT_EQ(slider->value(), 4);
    MoveTo({304, 120});  // a small move already drags (no threshold): 40.8 % rounds to 4
    MoveTo({420, 120});  // 64 %: 6
    MoveTo({900, 120});  // past the end: 10
    Release();
    // Four pointer positions but three reports: the move to 304 rounds to 4 again, and an
    // unchanged value is not announced.
    EXPECT_EQ(values, (std::vector<float>{4, 6, 10}));
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 1.0f);
    slider->SetValue(5);
    // 5 of 10 is half of the 500-wide track.
    EXPECT_NEAR(fill->rectTransform()->WorldBounds().width, 250, 1e-3f);
}

TEST_F(WidgetTest, DropdownOpensAListAndAChoiceSetsTheValue) {
    Image* img = MakeImage("dropdown", canvas->transform(), 100, 1000, 300, 60);
    auto* dropdown = img->gameObject()->AddComponent<Dropdown>();
    Text* caption = MakeRect("caption", img->transform(), 0, 0, 300, 60)->gameObject()->AddComponent<Text>();
    // The caption covers the whole dropdown, so it must not be a target for the pointer itself.
    caption->raycastTarget = false;
    // Assigned before the options are added, so that AddOptions can write the first one into it.
    dropdown->captionText = caption;
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption->text, "Easy");
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });

    Click({250, 1030});
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = dropdown->ListObject();
    // Fatal on failure, because the third child is fetched next.
    ASSERT_EQ(list->transform()->ChildCount(), 3);
    // Items run down from the dropdown's bottom edge, 60 each: "Hard" is the third.
    const UiRect hard =
        list->transform()->GetChild(2)->gameObject()->GetComponent<RectTransform>()->WorldBounds();
    // The dropdown spans y 1000..1060. Two items of 60 lie above the third, so its top is at 1000
    // - 120 = 880.
    EXPECT_NEAR(hard.yMax(), 1000 - 120, 1e-3f);
    Click(hard.center());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "Hard");
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // A press outside the open list closes it and changes nothing.
    Click({250, 1030});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({900, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // An index past the end is held to the last option, 2.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    // With no options left the value falls back to 0 and the caption is emptied.
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
}

}  // namespace
}  // namespace zeph::engine::testing
