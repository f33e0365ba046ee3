/*
 * Drives a text entry field by calling its handlers directly and by sending pointer, key and text
 * input through the engine, then compares the text it keeps. The filter table runs without the
 * fixture and clears up its own objects and focus. The other tests share a fixture that ties a
 * label to the field and records its change and end-of-edit callbacks, so they can check both the
 * final text and the order in which listeners heard of it.
 */
#include "UiTestSupport.h"
#include "engine/app/SdlEvents.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/InputField.h"

namespace zeph::engine::testing {
namespace {

struct EntryCase {
    InputField::ContentType type;
    const char* typed;
    const char* expected;
};

TEST(InputFieldFilter, ContentTypesKeepOnlyWhatTheyAllow) {
    using T = InputField::ContentType;
    // What survives depends on position and on what came before: "-12a3-4" as an integer keeps its
    // leading minus but loses the "a" and the second minus, giving "-1234". In ".x..y z" the
    // leading dot, the doubled dot and the space go, leaving "x.yz".
    const EntryCase cases[] = {
        {T::Standard, "Hi there!", "Hi there!"},
        {T::Standard, "tab\there\nline", "tabhereline"},
        {T::Standard, "Привет 你好", "Привет 你好"},
        {T::IntegerNumber, "-12a3-4", "-1234"},
        {T::IntegerNumber, "7-", "7"},
        {T::IntegerNumber, "1.5", "15"},
        {T::DecimalNumber, "-3.14.15", "-3.1415"},
        {T::DecimalNumber, "1,5", "15"},
        {T::DecimalNumber, ".5-", ".5"},
        {T::PhoneNumber, "+1 (555) 010-99x+", "+1 (555) 010-99"},
        {T::PhoneNumber, "12+3", "123"},
        {T::EmailAddress, "a.b@c@d.com", "a.b@cd.com"},
        {T::EmailAddress, ".x..y z", "x.yz"},
        {T::EmailAddress, "o'neil+tag@mail.example", "o'neil+tag@mail.example"},
        {T::EmailAddress, "имя@mail", "@mail"},
    };
    for (const EntryCase& c : cases) {
        GameObject* go = GameObject::Create("field");
        auto* field = go->AddComponent<InputField>();
        field->SetContentType(c.type);
        field->ActivateInputField();
        field->HandleTextInput(c.typed);
        EXPECT_EQ(field->text(), c.expected)
            << "typed '" << c.typed << "' as type " << static_cast<int>(c.type);
        // Text set from code passes the same checks.
        field->SetText(c.typed);
        // The field already holds the typed result, so a match also rules out SetText appending to
        // it.
        EXPECT_EQ(field->text(), c.expected) << "set '" << c.typed << "'";
        DestroyImmediate(go);
    }
    // There is no fixture here to reset the world, and focus is static state that would carry over
    // into the next test.
    Frame::ResetWorld();
    InputField::ClearFocus();
}

class InputFieldTest : public UiTest {
  protected:
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes, ends;

    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* box = MakeImage("field", canvas->transform(), 100, 100, 400, 80);
        field = box->gameObject()->AddComponent<InputField>();
        label = MakeRect("label", box->transform(), 0, 0, 400, 80)->gameObject()->AddComponent<Text>();
        // The label covers the whole field, so it must let presses through to the box beneath.
        label->raycastTarget = false;
        field->textComponent = label;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        MakeImage("elsewhere", canvas->transform(), 600, 600, 100, 100);
    }

    static SDL_Event TextEvent(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed-size buffer: longer text is cut to fit, so keep test strings
        // short.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        return e;
    }
    static SDL_Event KeyEvent(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return e;
    }
};

TEST_F(InputFieldTest, PressFocusesTypingEntersAndReturnEndsTheEdit) {
    ForwardSdlEvent(TextEvent("lost"));  // nothing focused yet
    EXPECT_EQ(field->text(), "");
    Click({200, 140});
    ASSERT_TRUE(field->isFocused());
    ForwardSdlEvent(TextEvent("ab"));
    ForwardSdlEvent(TextEvent("ç"));
    // "ç" takes two bytes in UTF-8, yet one backspace must remove all of it, taking "abç" back to
    // "ab".
    ForwardSdlEvent(KeyEvent(SDLK_BACKSPACE));
    ForwardSdlEvent(TextEvent("d"));
    EXPECT_EQ(field->text(), "abd");
    EXPECT_EQ(label->text, "abd");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abç", "ab", "abd"}));
    EXPECT_TRUE(ends.empty());
    ForwardSdlEvent(KeyEvent(SDLK_RETURN));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abd"}));
    ForwardSdlEvent(TextEvent("zz"));
    EXPECT_EQ(field->text(), "abd");
}

TEST_F(InputFieldTest, ScriptedTextReachesTheFocusedFieldOnItsFrame) {
    InputScript script;
    script.Type(0, "early");  // nothing focused yet
    script.Press(1, ToInput({200, 140})).Release(2).Type(3, "ana").Type(3, " s");
    Input::Play(script);
    // Three steps play frames 0 to 2, which covers the press and release but stops just before the
    // text of frame 3.
    for (int i = 0; i < 3; ++i) StepFrame();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "");
    StepFrame();
    EXPECT_EQ(field->text(), "ana s");
    EXPECT_EQ(changes, (std::vector<std::string>{"ana s"}));  // one frame's text arrives at once
    StepFrame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Click({200, 140});
    field->HandleTextInput("hello");
    Click({650, 650});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hello"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(4);
    field->ActivateInputField();
    field->HandleTextInput("日本語テキスト");
    // Each of these characters is three bytes long, so a limit of 4 counted in bytes would keep
    // only the first.
    EXPECT_EQ(field->text(), "日本語テ");
    field->HandleBackspace();
    EXPECT_EQ(field->text(), "日本語");
    // Bytes that are not UTF-8 (a cut sequence, a stray continuation byte) are dropped, not stored.
    field->HandleTextInput("\xE6\x97");
    // Three characters leave room for one more under the limit of 4, so "x" fits only if the
    // dropped bytes were not counted.
    field->HandleTextInput("\x80x");
    EXPECT_EQ(field->text(), "日本語x");
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    Click({200, 140});
    EXPECT_FALSE(field->isFocused());
    // Calling the handler directly skips event routing, so the field itself has to refuse the
    // text.
    field->HandleTextInput("x");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace zeph::engine::testing
