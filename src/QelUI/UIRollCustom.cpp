/*
 * Runs the shared RollState roll and copies value to a Slider on the same object when compType
 * asks for it.
 */
#include "QelUI/UIRollCustom.h"

#include "engine/ui/widgets/Slider.h"

namespace zeph {

void UIRollCustom::Awake() {
    if (playAtStart) {
        UpdateComp();
        Scroll();
    }
}

void UIRollCustom::SetTargetValue(float v) {
    _targetValue = v;
    Scroll();
}

void UIRollCustom::Scroll() {
    StartRoll(*this);
}

void UIRollCustom::ActiveScroll() {
    isScrolling = true;
    isDelayWait = false;
}

void UIRollCustom::Update() {
    if (!isScrolling) return;
    const bool done = StepRoll();
    UpdateComp();
    if (done) {
        value = _targetValue;
        // Cleared before the event, so a listener that sets a new target can start another roll;
        // StartRoll ignores requests while this is true.
        isScrolling = false;
        scrollEndEvent.Invoke();
    }
}

void UIRollCustom::Stop() {
    value = _targetValue;
    // Without this, a pending delayed start would set isScrolling again after the stop.
    CancelInvoke("ActiveScroll");
    isScrolling = isDelayWait = false;
    UpdateComp();
}

void UIRollCustom::UpdateComp() {
    if (compType != ComponentType::Slider) return;
    if (auto* slider = gameObject()->GetComponent<engine::Slider>()) slider->SetValue(value);
}

}  // namespace zeph
