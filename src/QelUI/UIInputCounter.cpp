/*
 * Keeps one integer in step with a text field and two buttons. Clicks and finished edits clamp
 * their new value to min..max and pass it to SetCounter, which stores it, rewrites the field and
 * then tells the listeners. Awake connects the widgets that are set and shows the starting value
 * without raising the event.
 */
#include "QelUI/UIInputCounter.h"

#include "engine/tweenfx/TweenFx.h"

#include <algorithm>
#include <charconv>

namespace zeph {

void UIInputCounter::Awake() {
    // The listeners test this handle before they touch the component, since a button or field may
    // outlive it.
    engine::Handle<engine::Component> self(this);
    if (buttonLeft)
        buttonLeft->onClick.AddListener([self, this] {
            if (self) SubCount();
        });
    if (buttonRight)
        buttonRight->onClick.AddListener([self, this] {
            if (self) AddCount();
        });
    if (numberField)
        numberField->onEndEdit.AddListener([self, this](const std::string& text) {
            if (self) OnEditCounter(text);
        });
    UpdateCounter();
}

void UIInputCounter::SetCounter(int value) {
    // An unchanged value stops here: plus at a max of 9999 clamps 10000 back to 9999 and raises no
    // event.
    if (value == _counter) return;
    _counter = value;
    UpdateCounter();
    onCounterChange.Invoke(value);
}

void UIInputCounter::UpdateCounter() {
    if (numberField) numberField->SetText(std::to_string(_counter));
}

void UIInputCounter::OnEditCounter(const std::string& text) {
    int value = 0;
    // The whole text must be a number: "12abc" and an empty field count as 0, while a number too
    // large for int becomes max, or min if it starts with a minus.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        value = !text.empty() && text[0] == '-' ? min : max;
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        value = 0;
    }
    SetCounter(std::clamp(value, min, max));
}

void UIInputCounter::AddCount() {
    SetCounter(std::clamp(_counter + 1, min, max));
}

void UIInputCounter::SubCount() {
    SetCounter(std::clamp(_counter - 1, min, max));
}

}  // namespace zeph
