/*
 * Pointer clicks and calls from code meet in Press, so both pass the same checks before the
 * listeners run.
 */
#include "engine/ui/widgets/Button.h"

namespace zeph::engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace zeph::engine
