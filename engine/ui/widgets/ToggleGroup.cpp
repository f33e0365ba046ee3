/*
 * Tracks enabled toggles through handles and enforces exclusivity by writing their flags directly.
 * Toggle::Set calls in here; nothing here calls Set back, which would apply the group rules again.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

namespace zeph::engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    for (const auto& t : toggles_) {
        // Registering twice is harmless, so SetGroup and OnEnable need not check.
        if (t.Get() == toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out handles that have gone empty.
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const auto toggles = toggles_;  // callbacks may change the group
    for (const auto& h : toggles) {
        Toggle* t = h.Get();
        // Tested per step, since an earlier callback may have turned this toggle off already. Each
        // one's flag and graphic change before its own callback.
        if (t == nullptr || t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowState();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_) {
        if (Toggle* t = h.Get(); t != nullptr && t->isOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    // Registration order decides which one is first.
    for (const auto& h : toggles_) {
        if (Toggle* t = h.Get(); t != nullptr && t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const auto toggles = toggles_;
    for (const auto& h : toggles) {
        Toggle* t = h.Get();
        if (t == nullptr || !t->isOn_) continue;
        // Toggle::Set would switch the last one back on when allowSwitchOff is false.
        t->isOn_ = false;
        t->ShowState();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

}  // namespace zeph::engine
