#include "QelUI/UITextTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zeph {

void UITextTimer::Awake() {
    if (!textLabel) textLabel = gameObject()->GetComponent<engine::Text>();
    if (activeAtStart) StartTimer(targetTimer, finishLabelString, "");
}

void UITextTimer::StartTimer(float timeSecond, const std::string& finishText, const std::string& tag) {
    if (!tag.empty()) timerTag = tag;
    if (!finishText.empty()) finishLabelString = finishText;
    timer = targetTimer = timeSecond;
    isPause = false;
}

void UITextTimer::StopTimer(bool forceTrigger) {
    isPause = true;
    if (forceTrigger) OnFinishTimer();
}

void UITextTimer::Update() {
    if (isPause) return;
    timer -= engine::Time::DeltaTime();
    if (timer <= 0) {
        // The label keeps the last value shown.
        isPause = true;
        OnFinishTimer();
        return;
    }
    UpdateText();
}

float UITextTimer::getPercentage() const {
    if (targetTimer <= 0) {
        // A zero target would divide by zero; nothing is left to count, so it reads as done.
        if (!warnedTarget_) {
            engine::log::Warn("UITextTimer '{}': target {} is not positive; showing 100%", timerTag,
                              targetTimer);
            warnedTarget_ = true;
        }
        return 1.0f;
    }
    return std::clamp(1.0f - timer / targetTimer, 0.0f, 1.0f);
}

void UITextTimer::UpdateText() {
    engine::Text* label = textLabel.Get();
    if (!label) return;
    switch (timeType) {
        case TIMER_TYPE::INTER:
            label->text = std::to_string(engine::RoundToInt(timer));
            break;
        case TIMER_TYPE::PERCENTAGE:
            label->text = std::to_string(static_cast<int>(std::floor(getPercentage() * 100))) + "%";
            break;
        case TIMER_TYPE::TIMER_MINUTE:
            label->text = ParseTimeStamp(timer, "min");
            break;
        case TIMER_TYPE::TIMER_SECOND:
            label->text = ParseTimeStamp(timer, "sec");
            break;
        case TIMER_TYPE::TIMER_MINUTE_SECOND:
            label->text = ParseTimeStamp(timer, "min-sec");
            break;
        case TIMER_TYPE::TIMER_MS:
            label->text = ParseTimeStamp(timer, "ms");
            break;
        default:
            label->text.clear();
            break;
    }
}

std::string UITextTimer::ParseTimeStamp(double timeStamp, const std::string& timerUnit) {
    const auto ms = static_cast<long long>(std::floor(std::fmod(timeStamp * 1000, 1000)));
    const auto s = static_cast<long long>(std::floor(std::fmod(timeStamp, 60)));
    const auto m = static_cast<long long>(std::floor(std::fmod(timeStamp / 60, 60)));
    const auto h = static_cast<long long>(std::floor(std::fmod(timeStamp / 3600, 24)));
    const auto pad2 = [](long long v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    const std::string msText = ms < 100 ? "0" + std::to_string(ms) : std::to_string(ms);
    if (timerUnit == "ms") return fmt::format("{}:{}:{}:{}", pad2(h), pad2(m), pad2(s), msText);
    if (timerUnit == "min") return fmt::format("{}:{}", pad2(h), pad2(m));
    if (timerUnit == "min-sec") return fmt::format("{}:{}", m + 60 * h, pad2(s));
    return fmt::format("{}:{}:{}", pad2(h), pad2(m), pad2(s));
}

UITextTimer* UITextTimer::Find(engine::GameObject* obj, const std::string& tag) {
    if (!obj) return nullptr;
    for (UITextTimer* t : obj->GetComponentsInChildren<UITextTimer>()) {
        if (t->Enabled() && t->timerTag == tag) return t;
    }
    return nullptr;
}

}  // namespace zeph
