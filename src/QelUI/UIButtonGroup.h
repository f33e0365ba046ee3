/*
 * Holds the choice of report and the last selection; mode decides which of the two events a click
 * raises.
 */
#pragma once
// UIButtonGroup reports the clicks of its children by name or position.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/events/UiEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class UIButtonGroup : public engine::ComponentT<UIButtonGroup> {
  public:
    enum class Mode { Name = 0, Index = 1 };
    using ButtonEvent = engine::UiEvent<std::string>;
    using ButtonIndexEvent = engine::UiEvent<int>;

    Mode mode = Mode::Index;
    ButtonEvent OnButtonDown;
    ButtonIndexEvent OnButtonDownIndex;
    int lastSelectIndex = 0;
    std::string lastSelectName;
    // Empty until the first click, while lastSelectIndex already reads 0, so this field tells
    // "nothing clicked" from "first child clicked".
    engine::Handle<engine::GameObject> lastSelectObject;

    void Awake() override;
    void OnButtonClick(engine::GameObject* obj);
};

}  // namespace zeph
