#pragma once
// Counts a time down on a label in one of six formats and raises its finish events at zero.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

class UITextTimer : public engine::ComponentT<UITextTimer> {
  public:
    enum class TIMER_TYPE {
        INTER = 0,
        PERCENTAGE = 1,
        TIMER_MINUTE = 2,
        TIMER_SECOND = 3,
        TIMER_MINUTE_SECOND = 4,
        TIMER_MS = 5
    };

    engine::Handle<engine::Text> textLabel;
    std::string finishLabelString;
    TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
    std::string timerTag;
    float timer = 0;
    float targetTimer = 9.9f;
    bool isPause = true;
    engine::UiEvent<> finishEvents;
    bool activeAtStart = false;

    void Awake() override;
    void Update() override;

    void StartTimer(float timeSecond, const std::string& finishText = "", const std::string& tag = "");
    void StopTimer(bool forceTrigger = false);
    void OnFinishTimer() { finishEvents.Invoke(); }
    // 1 − timer / targetTimer in 0..1; a target of 0 or less counts as finished (1).
    [[nodiscard]] float getPercentage() const;
    void UpdateText();
    [[nodiscard]] static std::string ParseTimeStamp(double timeStamp, const std::string& timerUnit = "sec");
    [[nodiscard]] static UITextTimer* Find(engine::GameObject* obj, const std::string& tag);

  private:
    mutable bool warnedTarget_ = false;  // one log line per timer, not one per frame
};

}  // namespace zeph
