/*
 * Binds the tween to the button's click in Start; without a button it logs a warning and binds
 * nothing.
 */
#include "QelUI/UIButtonTween.h"

#include "engine/core/Log.h"

namespace zeph {

void UIButtonTween::Start() {
    button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::log::Warn("UIButtonTween on '{}': no button", gameObject()->Name());
        return;
    }
    engine::Handle<engine::Component> self(this);
    button->onClick.AddListener([self, this] {
        if (self) RunTween();
    });
}

}  // namespace zeph
