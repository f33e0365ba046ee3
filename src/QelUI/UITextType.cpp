#include "QelUI/UITextType.h"

#include <array>
#include <charconv>
#include <optional>

namespace zeph {

namespace {

constexpr std::array<std::string_view, 2> kOpeningTags{"b", "i"};

constexpr std::array<std::string_view, 4> kClosingTags{"b", "i", "size", "color"};

constexpr std::string_view kSpeedMark = "[speed=";

bool At(std::string_view text, std::size_t i, std::string_view what) {
    return text.substr(i, what.size()) == what;
}

std::optional<float> ParseFloat(std::string_view s) {
    float v = 0;
    const auto* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end || s.empty()) return std::nullopt;
    return v;
}

// Bytes of the UTF-8 character starting at `i`, so a character is never split while typing.
std::size_t CharLength(std::string_view text, std::size_t i) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// End of the speed mark at `i` (one past its "]", or the end of the text when it has none).
std::size_t SpeedMarkEnd(std::string_view text, std::size_t i) {
    const auto close = text.find(']', i);
    return close == std::string_view::npos ? text.size() : close + 1;
}

bool IsSpeedMark(std::string_view text, std::size_t i) {
    return text.size() - i >= kSpeedMark.size() && At(text, i, kSpeedMark);
}

}  // namespace

UITextType::UITextType(const UITextType& other)
    : ComponentT(other),
      activeAtStart(other.activeAtStart),
      delay(other.delay),
      _defaultSpeed(other._defaultSpeed),
      OnTyping(other.OnTyping),
      OnTypeComplete(other.OnTypeComplete),
      _currentText(other._currentText),
      _finalText(other._finalText) {}

void UITextType::Awake() {
    Init();
    if (activeAtStart) StartCoroutine(DelaySetText(delay));
}

void UITextType::Init() {
    if (!label) label = gameObject()->GetComponent<engine::Text>();
}

void UITextType::ShowLabel(const std::string& text) {
    if (engine::Text* l = label.Get()) l->text = text;
}

std::string UITextType::ReplaceSpeed(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (IsSpeedMark(text, i)) {
            i = SpeedMarkEnd(text, i);
        } else {
            out += text[i++];
        }
    }
    return out;
}

void UITextType::SetText(const std::string& text, float speed) {
    Init();
    if (speed > 0) _defaultSpeed = speed;
    _finalText = ReplaceSpeed(text);
    ShowLabel("");
    StopCoroutine(typing_);
    typing_ = {};
    typing_ = StartCoroutine(TypeText(text));
}

void UITextType::SkipTypeText() {
    StopCoroutine(typing_);
    typing_ = {};
    ShowLabel(_finalText);
    if (_onCompleteCallback) _onCompleteCallback();
}

engine::Routine UITextType::DelaySetText(float delaySeconds) {
    std::string text;
    if (engine::Text* l = label.Get()) text = l->text;
    ShowLabel("");
    co_await engine::WaitSeconds{delaySeconds};
    SetText(text, -1);
}

engine::Routine UITextType::TypeText(std::string text) {
    _currentText.clear();
    float pace = _defaultSpeed;
    std::string_view open;  // only the most recently opened tag is tracked
    const std::string_view t = text;
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] == '[' && IsSpeedMark(t, i)) {
            // A mark with no closing "]" runs to the end of the text, as ReplaceSpeed reads it.
            const std::size_t close = t.find(']', i);
            const std::size_t valueStart = i + kSpeedMark.size();
            const std::size_t valueEnd = close == std::string_view::npos ? t.size() : close;
            pace = ParseFloat(t.substr(valueStart, valueEnd - valueStart)).value_or(0.05f);
            i = SpeedMarkEnd(t, i);
            continue;
        }
        if (t[i] == '[' && i + 7 < t.size() && t[i + 7] == ']') {
            _currentText.append(t.substr(i, 8));
            i += 8;
            continue;
        }
        bool openedTag = false;
        for (std::string_view name : kOpeningTags) {
            if (t[i] == '<' && At(t, i + 1, name) && At(t, i + 1 + name.size(), ">")) {
                _currentText.append(t.substr(i, name.size() + 2));
                i += name.size() + 2;
                open = name;
                openedTag = true;
                break;
            }
        }
        if (!openedTag && At(t, i, "<color=#") && i + 16 < t.size() && t[i + 16] == '>') {
            // The ">" is typed as an ordinary character next, with its wait.
            _currentText.append(t.substr(i, 16));
            i += 16;
            open = "color";
            openedTag = true;
        }
        if (!openedTag && At(t, i, "<size=")) {
            const auto close = t.find('>', i);
            if (close != std::string_view::npos && ParseFloat(t.substr(i + 6, close - i - 6))) {
                _currentText.append(t.substr(i, close - i + 1));
                i = close + 1;
                open = "size";
                openedTag = true;
            }
        }
        if (openedTag) continue;
        bool closed = false;
        for (std::string_view name : kClosingTags) {
            if (At(t, i, "</") && At(t, i + 2, name) && At(t, i + 2 + name.size(), ">")) {
                _currentText.append(t.substr(i, name.size() + 3));
                i += name.size() + 3;
                open = {};
                closed = true;
                break;
            }
        }
        if (closed) continue;

        const std::size_t n = CharLength(t, i);
        _currentText.append(t.substr(i, n));
        i += n;
        std::string shown = _currentText;
        if (!open.empty()) shown.append("</").append(open).append(">");
        ShowLabel(shown);
        OnTyping.Invoke();
        co_await engine::WaitSeconds{pace};
    }
    typing_ = {};
    OnTypeComplete.Invoke();
    if (_onCompleteCallback) _onCompleteCallback();
}

}  // namespace zeph
