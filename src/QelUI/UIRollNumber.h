#pragma once
// Number labels that count toward a new value: each frame the shown value covers a fixed fraction of
// the way to the target (scaled by the frame time) and is written in one of nine formats. UIRollCustom
// rolls the same way without text and drives a slider.

#include "QelUtils/StringTool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace zeph {

// The start, pending mark and per-frame step that both rollers share.
class RollState {
  public:
    float value = 0;
    float _targetValue = 0;
    float lerpValue = 0.1f;
    bool playAtStart = true;
    float runWaitTimer = 0;
    bool isScrolling = false;
    bool isDelayWait = false;
    engine::UiEvent<> scrollStartEvent;
    engine::UiEvent<> scrollEndEvent;

    // Starts a roll now, or marks one pending and asks `self` for the delayed "ActiveScroll" by name.
    void StartRoll(engine::Component& self);
    // One frame of a roll; true when it reached its target this frame.
    bool StepRoll();
};

class UIRollNumber : public engine::ComponentT<UIRollNumber>, public RollState {
  public:
    using VALUE_TYPE = StringTool::VALUE_TYPE;
    static constexpr const char* REPLACE_STRING = "{{0}}";

    engine::Handle<engine::Text> textLabel;
    bool showPlusSymbol = false;
    std::string formatTemplate = REPLACE_STRING;
    VALUE_TYPE valueType = VALUE_TYPE::INTEGER;

    static void RegisterMethods(engine::MethodTable<UIRollNumber>& t) {
        t.Add("ActiveScroll", &UIRollNumber::ActiveScroll);
    }

    void Awake() override;
    void Update() override;

    [[nodiscard]] float targetValue() const { return _targetValue; }
    void SetTargetValue(float v);
    void ScrollTo(float target) { SetTargetValue(target); }
    void Scroll();
    void ActiveScroll();
    void Stop();
    void ForceSetValue(float v);
    void UpdateText();

    [[nodiscard]] static std::string Format(float value, VALUE_TYPE type);
    [[nodiscard]] static std::string ParseTimer(float timer, bool isFullTimer);
};

}  // namespace zeph
