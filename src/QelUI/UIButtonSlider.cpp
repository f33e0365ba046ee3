/*
 * Switches between states 0 and 1 on a click, playing a sound first, then lets UpdateState move
 * the knob and tell the listener. Calling UpdateState directly sets a state without the sound,
 * though onToggle still runs.
 */
#include "QelUI/UIButtonSlider.h"

#include "audio_fx/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

namespace zeph {

void UIButtonSlider::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::log::Warn("UIButtonSlider on '{}': no button", gameObject()->Name());
        return;
    }
    engine::Handle<engine::Component> self(this);
    button->onClick.AddListener([self, this] {
        if (self) Toggle();
    });
}

void UIButtonSlider::Toggle() {
    // Any state other than 0 goes back to 0.
    const int next = state == 0 ? 1 : 0;
    AudioManager::Instance().Play("Click", 1);
    UpdateState(next);
}

void UIButtonSlider::UpdateState(int newState) {
    state = newState;
    if (UISwitchChild* knob = sliderImage.Get()) {
        knob->SetIndex(newState);
        if (!localPosArr.empty()) {
            // With two positions, state 1 picks the second, and so would state 5.
            const int i = std::clamp(newState, 0, static_cast<int>(localPosArr.size()) - 1);
            engine::TweenFx::DOLocalMove(knob->transform(), localPosArr[static_cast<std::size_t>(i)], 0.3f);
        }
    }
    if (onToggle) onToggle(newState);
}

}  // namespace zeph
