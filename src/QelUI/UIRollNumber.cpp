/*
 * Counts a displayed number toward its target and writes it as text. A new target goes through
 * StartRoll, which begins at once or schedules ActiveScroll by name; Update then calls StepRoll
 * until the value is close enough. UpdateText formats the current value, fills the template and
 * writes the label. The RollState methods here also serve UIRollCustom.
 */
#include "QelUI/UIRollNumber.h"

#include "QelUtils/StringTool.h"
#include "engine/core/Rounding.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeph {

void RollState::StartRoll(engine::Component& self) {
    if (isScrolling) return;  // the running roll continues toward the new target
    if (runWaitTimer > 0) {
        // Requests made during the wait share the first timer: they neither restart it nor queue a
        // second call, and the roll uses the latest _targetValue when it begins.
        if (!isDelayWait) {
            isDelayWait = true;
            self.Invoke("ActiveScroll", runWaitTimer);
        }
        return;
    }
    isScrolling = true;
    isDelayWait = false;
}

bool RollState::StepRoll() {
    // With lerpValue 0.1, a 1/60 s frame covers 10% of the remaining gap and a 1/30 s frame 20%.
    // The clamp limits a long frame to landing on the target.
    const float t = std::clamp(60.0f * engine::Time::DeltaTime() * lerpValue, 0.0f, 1.0f);
    value = value + (_targetValue - value) * t;
    // Each step covers a share of what remains, so the value may only approach the target; the
    // tolerance lets the roll end.
    return std::abs(value - _targetValue) <= 0.001f;
}

void UIRollNumber::Awake() {
    if (!textLabel) textLabel = gameObject()->GetComponent<engine::Text>();
    if (playAtStart) {
        UpdateText();
        Scroll();
    }
}

void UIRollNumber::SetTargetValue(float v) {
    _targetValue = v;
    Scroll();
}

void UIRollNumber::Scroll() {
    StartRoll(*this);
}

void UIRollNumber::ActiveScroll() {
    isScrolling = true;
    isDelayWait = false;
}

void UIRollNumber::Update() {
    if (!isScrolling) return;
    const bool done = StepRoll();
    UpdateText();
    if (done) {
        // The text is not written again after the final snap.
        value = _targetValue;
        // Must precede the event: a listener may call SetTargetValue, and StartRoll would return
        // early if the flag were still set.
        isScrolling = false;
        scrollEndEvent.Invoke();
    }
}

void UIRollNumber::Stop() {
    value = _targetValue;
    // Drops a delayed start that is still pending, which would otherwise resume rolling after the
    // stop.
    CancelInvoke("ActiveScroll");
    isScrolling = isDelayWait = false;
    UpdateText();
}

void UIRollNumber::ForceSetValue(float v) {
    Stop();
    value = _targetValue = v;
    // Value and target are already equal, so for a finite value this roll ends on its first step
    // and still raises scrollEndEvent, after any runWaitTimer delay.
    Scroll();
    UpdateText();
}

void UIRollNumber::UpdateText() {
    std::string text = Format(value, valueType);
    if (formatTemplate.find(REPLACE_STRING) != std::string::npos) {
        std::string out;
        const std::string_view placeholder = REPLACE_STRING;
        std::size_t from = 0;
        for (auto at = formatTemplate.find(placeholder); at != std::string::npos;
             at = formatTemplate.find(placeholder, from)) {
            out.append(formatTemplate, from, at - from).append(text);
            // Resumes behind the placeholder, so every occurrence is replaced: "{{0}}/{{0}}" with
            // 5 becomes "5/5".
            from = at + placeholder.size();
        }
        out.append(formatTemplate, from);
        text = std::move(out);
    }
    // The sign goes before the filled template, not before the number inside it: "x{{0}}" with 5
    // becomes "+x5". Zero gets a plus too.
    if (value >= 0 && showPlusSymbol) text = "+" + text;
    engine::Text* label = textLabel.Get();
    if (label && valueType != VALUE_TYPE::CUSTOMER && label->text != text) label->text = text;
}

std::string UIRollNumber::Format(float value, VALUE_TYPE type) {
    const double v = value;
    switch (type) {
        case VALUE_TYPE::KMBT_FIXED2:
            // Compared with the signed value; below 9999 (negative values too) the whole number is written.
            if (v >= static_cast<double>(std::numeric_limits<float>::max())) return "MAX";
            if (v >= 9999) return StringTool::FormatKMBT(v, "F1");
            return std::to_string(engine::RoundToInt(v));
        case VALUE_TYPE::TIMER:
        case VALUE_TYPE::TIMER_FULL:
            return ParseTimer(value, type == VALUE_TYPE::TIMER_FULL);
        case VALUE_TYPE::INTEGER:
        case VALUE_TYPE::FIXED_2:
        case VALUE_TYPE::PERCENTAGE:
        case VALUE_TYPE::THOUSAND_SEPARATOR:
        case VALUE_TYPE::FIXED_1:
            return StringTool::Format(value, type);
        case VALUE_TYPE::CUSTOMER:
            break;
    }
    return "";
}

std::string UIRollNumber::ParseTimer(float timer, bool isFullTimer) {
    if (!std::isfinite(timer)) {
        // The parts of an infinite timer read as the smallest int, as a saturating conversion gives.
        const int smallest = std::numeric_limits<int>::min();
        const std::string s = std::to_string(smallest);
        return isFullTimer ? s + ":" + s + ":" + s : s + ":" + s;
    }
    return StringTool::ParseTimer(timer, isFullTimer);
}

}  // namespace zeph
