/*
 * Holds the text of a one-line entry field and edits it at its end only. Typed and assigned text
 * both go through Append, which decodes UTF-8, applies the length limit and content type character
 * by character, and encodes what passes into text_. A single shared handle names the focused
 * field, so typing and backspace reach one field at a time. Gaining and losing focus also flips
 * the installed text entry switch. Each change is drawn by Show before listeners hear of it.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace zeph::engine {

namespace {

// One handle shared by all fields. isFocused compares against it, so pointing it at a new field
// takes the focus from the old one without a flag to clear.
Handle<InputField>& FocusedField() {
    static Handle<InputField> focused;
    return focused;
}

// Decodes one UTF-8 sequence at `i`; false (and `length` bytes to skip) for a malformed one.
bool DecodeUtf8(std::string_view s, std::size_t i, char32_t& ch, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra;
    if (b0 < 0x80) {
        ch = b0;
        length = 1;
        return true;
    }
    if ((b0 & 0xE0) == 0xC0) {
        ch = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        ch = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        ch = b0 & 0x07;
        extra = 3;
    } else {
        length = 1;
        return false;
    }
    // A lead byte promises `extra` more bytes. With a three-byte lead at 4 in a six-byte string, 4
    // + 2 reaches the size, so the last byte is absent. Skipping one byte is enough: stray
    // continuation bytes fail the lead test in turn.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {  // cut short
        length = 1;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Only the lead is skipped, so the byte that broke the sequence is tried as a new start:
        // C3 41 loses C3 but keeps the 'A'.
        if ((b & 0xC0) != 0x80) {
            length = 1;
            return false;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        ch = (ch << 6) | (b & 0x3F);
    }
    // Smallest value that needs each length, indexed by `extra`. C0 AF decodes to 0x2F, below
    // 0x80, and is refused although its bit pattern is well formed.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (ch < kMin[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        length = 1;
        return false;  // overlong, out of range or a surrogate
    }
    length = static_cast<std::size_t>(extra) + 1;
    return true;
}

// Does no checking of its own: `ch` must be a valid code point, as DecodeUtf8 guarantees for
// Append.
void EncodeUtf8(char32_t ch, std::string& out) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

// Counts the bytes that start a character, so the limit is in code points: a letter followed by a
// combining accent counts as two.
int CountCharacters(std::string_view s) {
    int n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

bool IsDigit(char32_t ch) {
    return ch >= '0' && ch <= '9';
}

bool IsAsciiLetter(char32_t ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// Returns a reference to the stored function pointer, so the same call serves to read and to
// install it.
void (*&TextEntrySwitch())(bool) {
    static void (*turn)(bool) = nullptr;
    return turn;
}

void TurnTextEntry(bool on) {
    if (TextEntrySwitch() != nullptr) TextEntrySwitch()(on);
}

}  // namespace

// `text` is what stands before `ch`. As characters are only added at the end, "leading" is simply
// an empty `text`.
bool InputField::Accepts(ContentType type, std::string_view text, char32_t ch) {
    // Control characters never belong in a one-line field.
    if (ch < 0x20 || ch == 0x7F) return false;
    switch (type) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return IsDigit(ch) || (ch == '-' && text.empty());
        case ContentType::DecimalNumber:
            if (IsDigit(ch)) return true;
            if (ch == '-') return text.empty();
            if (ch == '.') return text.find('.') == std::string_view::npos;
            return false;
        case ContentType::PhoneNumber:
            if (IsDigit(ch) || ch == ' ' || ch == '-' || ch == '(' || ch == ')') return true;
            return ch == '+' && text.empty();
        case ContentType::EmailAddress: {
            if (IsAsciiLetter(ch) || IsDigit(ch)) return true;
            if (ch == '@') return text.find('@') == std::string_view::npos;
            if (ch == '.') return !text.empty() && text.back() != '.';
            static constexpr std::string_view kSpecials = "!#$%&'*+-/=?^_`{|}~";
            // The range test must come before the cast, which keeps only the low byte: U+0121
            // would otherwise turn into 0x21 and pass as '!'.
            return ch < 0x80 && kSpecials.find(static_cast<char>(ch)) != std::string_view::npos;
        }
    }
    return false;
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // The copy is needed because Assign clears text_ before reading its argument. Refiltering
    // "12a-3" as IntegerNumber gives "123": the '-' is no longer leading when it is reached.
    Assign(std::string(text_), true);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Running the text through Append again cuts it from the end: "hello" under a limit of 3
    // becomes "hel".
    Assign(std::string(text_), true);
}

bool InputField::Append(std::string_view utf8) {
    bool changed = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t ch = 0;
        std::size_t length = 1;
        const bool ok = DecodeUtf8(utf8, i, ch, length);
        // Advancing before the checks lets every `continue` below move on, malformed bytes
        // included.
        i += length;
        if (!ok) continue;
        // A full field ends the loop, while a refused character is only skipped and the ones after
        // it still get their chance.
        if (characterLimit_ > 0 && CountCharacters(text_) >= characterLimit_) break;
        if (!Accepts(contentType_, text_, ch)) continue;
        EncodeUtf8(ch, text_);
        changed = true;
    }
    return changed;
}

void InputField::Assign(std::string_view text, bool notify) {
    const std::string before = text_;
    text_.clear();
    Append(text);
    Show();
    // Compares whole strings because Append reports true even when it rebuilds the same text.
    // Setting an equal text is therefore silent.
    if (notify && text_ != before) onValueChanged.Invoke(text_);
}

void InputField::HandleTextInput(std::string_view utf8) {
    if (!isFocused()) return;
    if (Append(utf8)) {
        Show();
        // One event for each call, however many characters it brought.
        onValueChanged.Invoke(text_);
    }
}

void InputField::HandleBackspace() {
    if (!isFocused() || text_.empty()) return;
    // Back over continuation bytes to the start of the last character.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    // text_ holds only what EncodeUtf8 wrote, so the cut lands on a lead byte. A one-byte letter
    // followed by a three-byte character steps back from 3 to 1 and leaves the letter.
    text_.erase(cut);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Submit() {
    if (isFocused()) DeactivateInputField();
}

bool InputField::isFocused() const {
    return FocusedField().Get() == this;
}

// Installing does not call the switch; it first runs at the next change of focus.
void InputField::SetTextEntrySwitch(void (*turn)(bool on)) {
    TextEntrySwitch() = turn;
}

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::ClearFocus() {
    if (FocusedField()) TurnTextEntry(false);
    FocusedField().Reset();
}

void InputField::ActivateInputField() {
    if (isFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The old field finishes first, so its onEndEdit is heard and the switch goes off before it
    // comes on for this one.
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusedField() = this;
    TurnTextEntry(true);
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus is dropped before onEndEdit, so a listener sees the field unfocused, may focus
    // another, and cannot end the same edit twice.
    FocusedField().Reset();
    TurnTextEntry(false);
    onEndEdit.Invoke(text_);
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Ends the edit so that a disabled field does not keep the focus and the text entry.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // A press may arrive both as a click and as a selection; the second call returns early because
    // the field is already focused.
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

}  // namespace zeph::engine
