/*
 * Checks the typewriter effect for labels: its pace, its handling of rich text tags and speed
 * marks, skipping, and the events at the end. The fixture listens to the typer and records the
 * label after each typed character, together with the frame in which RunFor saw it. Most tests set
 * a text, run some frames and compare that record; the last two start from a bare label and look
 * only at its text.
 */
#include "QelUI/UITextType.h"
#include "QelUI/UITextTypeUtility.h"
#include "QelUiTest.h"
#include "engine/ui/graphics/Text.h"

#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;

class UITextTypeTest : public QelUiTest {
  protected:
    UITextType* MakeTyper() {
        GameObject* canvas = MakeCanvas();
        engine::RectTransform* rt = MakeRect("label", canvas->transform(), 300, 300, 400, 80);
        label = rt->gameObject()->AddComponent<engine::Text>();
        auto* typer = rt->gameObject()->AddComponent<UITextType>(false);
        // The listener reads the label itself, so the trace depends on OnTyping being raised after
        // the label has changed.
        typer->OnTyping.AddListener([this] { trace.push_back(label->text); });
        typer->OnTypeComplete.AddListener([this] { ++completes; });
        return typer;
    }
    // The label after each typed character, with the frame it was typed in.
    void RunFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            // Frames are run one at a time so that each new trace entry can be given its frame.
            // What SetText types at once is in the trace before this point and gets no frame
            // number, so framesTyped is one shorter than trace in tests that start with a typed
            // character.
            const std::size_t before = trace.size();
            Frames(1);
            for (std::size_t k = before; k < trace.size(); ++k) framesTyped.push_back(frame);
        }
    }
    engine::Text* label = nullptr;
    std::vector<std::string> trace;
    std::vector<int> framesTyped;
    int frame = 0;
    int completes = 0;
};

TEST(UITextTypeReplaceSpeed, RemovesEveryMark) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A mark is recognised only with its equals sign, so "a[speed" is left as it stands.
    for (const Case& c : std::vector<Case>{{"ab[speed=0.5]cd", "abcd"},
                                           {"[speed=1]x[speed=2]y", "xy"},
                                           {"ab[speed=0.5", "ab"},  // no "]": the mark runs to the end
                                           {"a[speed", "a[speed"},
                                           {"<b>hi</b>", "<b>hi</b>"}}) {
        EXPECT_EQ(UITextType::ReplaceSpeed(c.in), c.out) << c.in;
    }
}

TEST_F(UITextTypeTest, SpeedMarkChangesThePaceAndASkipShowsTheCleanText) {
    UITextType* t = MakeTyper();
    t->SetText("ab[speed=0.5]cd");
    EXPECT_EQ(t->_finalText, "abcd");
    RunFor(80);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    // The frames belong to "b", "c" and "d", as "a" was typed inside SetText. At 60 frames a
    // second 0.05 s is 3 frames, giving 3 and 6; the mark's 0.5 s is 30 frames, giving 6 + 30 =
    // 36.
    ASSERT_EQ(framesTyped.size(), 3u);
    // "a" is typed at once and "b" 0.05 s later; the mark then sets the pace that "c" waits out.
    EXPECT_EQ(framesTyped[0], 3);
    EXPECT_EQ(framesTyped[1], 6);
    EXPECT_EQ(framesTyped[2], 36);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsSkipable());

    t->SetText("xy[speed=0.5]zw");
    EXPECT_TRUE(t->IsSkipable());
    int skipped = 0;
    t->SetOnComplete([&] { ++skipped; });
    t->SkipTypeText();
    EXPECT_EQ(label->text, "xyzw");
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(completes, 1);  // a skip does not raise the typing's own end
}

TEST_F(UITextTypeTest, UnparsedSpeedTypesOnAtTheDefaultPace) {
    UITextType* t = MakeTyper();
    t->SetText("a[speed=x]bcd", 1.0f);
    RunFor(70);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    // The given speed of 1 s holds for the wait before "b", 60 frames. The unreadable mark is
    // still dropped from the text, and from there the pace is 0.05 s, or 3 frames per character,
    // although _defaultSpeed keeps the given value.
    EXPECT_EQ(framesTyped, (std::vector<int>{60, 63, 66}));
    EXPECT_EQ(t->_defaultSpeed, 1.0f);  // a given speed stays the default
}

TEST_F(UITextTypeTest, SpeedMarkWithoutClosingBracketRunsToTheEnd) {
    UITextType* t = MakeTyper();
    t->SetText("ab[speed=0.5");
    RunFor(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "ab"}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->_finalText, "ab");
}

TEST_F(UITextTypeTest, TagsStayClosedAtEveryStep) {
    struct Case {
        const char* text;
        std::vector<std::string> trace;
    };
    // An open tag is closed for display at every step, so the label never shows half a tag pair. A
    // size that is not a number makes the tag plain text, typed one character at a time. A colour
    // tag takes a step of its own before its first letter, and "[123456]" appears together with
    // the character after it.
    const std::vector<Case> cases = {
        {"<b>ab</b>c", {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
        {"<size=40>hi</size>", {"<size=40>h</size>", "<size=40>hi</size>"}},
        {"<size=x>", {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=x", "<size=x>"}},
        {"<color=#ff0000ff>r</color>", {"<color=#ff0000ff></color>", "<color=#ff0000ff>r</color>"}},
        {"[123456]z", {"[123456]z"}},
    };
    for (const Case& c : cases) {
        UITextType* t = MakeTyper();
        t->SetText(c.text, 0.01f);
        RunFor(30);
        EXPECT_EQ(trace, c.trace) << c.text;
        EXPECT_EQ(label->text, c.trace.back()) << c.text;
        // The trace is shared by all rows, so it must be emptied before the next typer adds to it.
        trace.clear();
        engine::DestroyImmediate(t->gameObject());
    }
}

TEST_F(UITextTypeTest, StartStepRetypesTheLabelAfterTheDelay) {
    GameObject* canvas = MakeCanvas();
    engine::RectTransform* rt = MakeRect("label", canvas->transform(), 300, 300, 400, 80);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->text = "hey";
    // Unlike in MakeTyper no argument is passed, and the label is emptied as soon as the component
    // is added. Its text has to be set before this line, as that is what gets typed again.
    rt->gameObject()->AddComponent<UITextType>();
    EXPECT_EQ(text->text, "");
    Frames(5);
    EXPECT_EQ(text->text, "");
    Frames(30);
    EXPECT_EQ(text->text, "hey");
}

TEST_F(UITextTypeTest, UtilityTypesWithoutRetypingTheEarlierText) {
    GameObject* canvas = MakeCanvas();
    engine::RectTransform* rt = MakeRect("label", canvas->transform(), 300, 300, 400, 80);
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->text = "old";
    int done = 0;
    UITextTypeUtility::TypeText(text, "new", 0.05f, [&] { ++done; });
    EXPECT_TRUE(UITextTypeUtility::IsSkipable(text));
    // "new" needs only a few frames at this pace. The rest leave time for a delayed retyping of
    // "old", which would show in the label.
    Frames(60);
    EXPECT_EQ(text->text, "new");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(UITextTypeUtility::IsSkipable(text));
}

}  // namespace
}  // namespace zeph::testing
