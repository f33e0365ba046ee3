#pragma once
// A one-line text entry. Pressing it selects and focuses it; while focused, text typed through the app's
// text entry (UI::TypeText, or HandleTextInput directly) is appended, each character checked
// against the content type, up to characterLimit characters (0: none). Focus ends on Return, on a press
// elsewhere or when the field is disabled, and onEndEdit then hears the text. onValueChanged hears every
// change. The text shows in textComponent, and the placeholder while the text is empty.
//
// Content types: Standard (any printable character), IntegerNumber (digits, a leading '-'),
// DecimalNumber (digits, one '.', a leading '-'), PhoneNumber (digits, a leading '+', spaces, '-', '('
// and ')'), EmailAddress (letters, digits, the address specials !#$%&'*+-/=?^_`{|}~, one '@', '.' never
// first and never twice in a row). Text set from code passes the same checks.

#include "engine/core/Handle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Selectable.h"

#include <string>
#include <string_view>

namespace zeph::engine {

class Graphic;
class Text;

class InputField : public ComponentT<InputField, Selectable>, public IPointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, PhoneNumber, EmailAddress };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    [[nodiscard]] ContentType contentType() const { return contentType_; }
    // Re-checks the current text against the new type.
    void SetContentType(ContentType type);
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);  // negative counts as 0 (no limit)

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

    [[nodiscard]] bool isFocused() const;
    void ActivateInputField();
    // Ends the edit (onEndEdit) if focused.
    void DeactivateInputField();
    // The focused field, if any.
    // The platform's text entry (an on-screen keyboard, an IME) on while a field is focused: the app
    // installs the switch; without one, focusing only routes the typed text.
    static void SetTextEntrySwitch(void (*turn)(bool on));
    [[nodiscard]] static InputField* Focused();
    // Drops the focus without events (tests, scene restarts).
    static void ClearFocus();

    // UTF-8 text typed into the field; ignored unless focused. Invalid UTF-8 is skipped.
    void HandleTextInput(std::string_view utf8);
    // Deletes the last character; ignored unless focused.
    void HandleBackspace();
    // Return: ends the edit.
    void Submit();

    // Whether `ch` may be appended to `text` under `type`.
    [[nodiscard]] static bool Accepts(ContentType type, std::string_view text, char32_t ch);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

  private:
    void Assign(std::string_view text, bool notify);
    // Appends what passes; true when the text changed.
    bool Append(std::string_view utf8);
    void Show();

    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    std::string text_;
};

}  // namespace zeph::engine
