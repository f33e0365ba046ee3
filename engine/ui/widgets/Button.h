#pragma once
// A widget that runs its onClick listeners when clicked (pressed and released over it, without a drag
// taking the pointer) while it is interactable.

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace zeph::engine {

class Button : public ComponentT<Button, Selectable>, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code, under the same conditions as a pointer click.
    void Press();
};

}  // namespace zeph::engine
