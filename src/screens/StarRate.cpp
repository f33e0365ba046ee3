/*
 * Hooks the button's click at start and sends index up through the parents.
 */
#include "screens/StarRate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"

namespace zeph {

void StarRate::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a handle, so a click after destruction finds nothing.
        engine::Handle<StarRate> self(this);
        button->onClick.AddListener([self] {
            if (StarRate* s = self.Get()) s->OnButtonClick();
        });
    }
}

void StarRate::OnButtonClick() {
    gameObject()->SendMessageUpwards("RateUs", index, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace zeph
