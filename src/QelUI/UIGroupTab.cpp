/*
 * Passes one interactable state on to the buttons found among the strip's children.
 */
#include "QelUI/UIGroupTab.h"

#include "engine/ui/widgets/Button.h"

namespace zeph {

void UIGroupTab::SetInteractable(bool interactable) {
    for (auto* button : gameObject()->GetComponentsInChildren<engine::Button>(true))
        button->SetInteractable(interactable);
}

}  // namespace zeph
