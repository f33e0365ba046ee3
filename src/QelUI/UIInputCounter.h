/*
 * Holds the counter's value, its limits and the widgets that edit it; changes go through
 * SetCounter so that the field and the listeners follow.
 */
#pragma once
// A number field with minus and plus buttons.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

#include <string>

namespace zeph {

class UIInputCounter : public engine::ComponentT<UIInputCounter> {
  public:
    using CounterUpdateEvent = engine::UiEvent<int>;

    int _counter = 0;
    // min must not exceed max, because std::clamp requires ordered bounds.
    int min = 0;
    int max = 9999;
    engine::Handle<engine::InputField> numberField;
    engine::Handle<engine::Button> buttonLeft;
    engine::Handle<engine::Button> buttonRight;
    CounterUpdateEvent onCounterChange;

    void Awake() override;
    [[nodiscard]] int counter() const { return _counter; }
    // Stores the value as given; AddCount, SubCount and OnEditCounter apply the limits before they
    // call it.
    void SetCounter(int value);
    void UpdateCounter();
    void OnEditCounter(const std::string& text);
    void AddCount();
    void SubCount();
};

}  // namespace zeph
