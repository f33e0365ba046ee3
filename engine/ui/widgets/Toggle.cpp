/*
 * Holds an on/off flag, shows it through a graphic's alpha and lets the group overrule changes. A
 * toggle is registered with its group only while enabled, so disabled ones do not count towards
 * exclusivity.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

namespace zeph::engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle only remembers the group; OnEnable registers it later. One that joins
    // while on turns the others off.
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    // Leaves the group but keeps isOn_, so on re-enabling it can switch the others off again.
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool sendCallback) {
    // Shown even when unchanged: a graphic assigned after the toggle was enabled has never been shown.
    if (isOn_ == on) {
        ShowState();
        return;
    }
    const bool before = isOn_;
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g != nullptr && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // isOn_ is already false here when switching off, so AnyTogglesOn counts just the other
        // toggles. If none is on and allowSwitchOff is false, the flag is restored.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowState();
    // The group may have kept it on: nothing changed, so nothing is told.
    if (sendCallback && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) {
        const UiColor t = g->Tint();
        g->SetTint(t.WithAlpha(isOn_ ? 1.0f : 0.0f));
    }
}

}  // namespace zeph::engine
