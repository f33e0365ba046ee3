#pragma once
// An on/off widget: a click flips isOn (shown by `graphic`, faded in and out) and tells onValueChanged.
// In a ToggleGroup at most one toggle is on, and without allowSwitchOff exactly one stays on.

#include "engine/core/Handle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace zeph::engine {

class Graphic;
class ToggleGroup;

class Toggle : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
  public:
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    [[nodiscard]] ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);
    void ShowState();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace zeph::engine
