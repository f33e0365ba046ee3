#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Without allowSwitchOff one of them
// always stays on (clicking the one that is on leaves it on).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace zeph::engine {

class Toggle;

class ToggleGroup : public ComponentT<ToggleGroup> {
  public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    // A copy starts with no toggles: toggles join the group they name when they are enabled.
    ToggleGroup(const ToggleGroup& other) : ComponentT(other), allowSwitchOff(other.allowSwitchOff) {}

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off (allowSwitchOff or not).
    void SetAllTogglesOff(bool sendCallback = true);

  private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace zeph::engine
