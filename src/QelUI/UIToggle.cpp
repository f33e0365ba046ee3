#include "QelUI/UIToggle.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zeph {

void UIToggle::SetIndex(int value) {
    const int clamped = std::max(0, std::min(value, static_cast<int>(handleStates.size()) - 1));
    UpdateFromIndex(clamped);
    _index = clamped;
}

void UIToggle::UpdateFromIndex(int value) {
    if (handleStates.empty()) return;
    const HandleState& state = handleStates[static_cast<std::size_t>(
        std::clamp(value, 0, static_cast<int>(handleStates.size()) - 1))];
    if (engine::Image* h = handle.Get()) {
        engine::SetLastingLocalPosition(h->transform(), state.position);
        h->sprite = state.sprite;
    }
    if (engine::Image* m = mark.Get()) m->gameObject()->SetActive(value > 0);
}

void UIToggle::SaveHandleState() {
    engine::Image* h = handle.Get();
    if (!h) {
        engine::log::Warn("UIToggle on '{}': no handle to record", gameObject()->Name());
        return;
    }
    handleStates.push_back({h->sprite, h->transform()->LocalPosition()});
}

void UIToggle::Click() {
    const int count = static_cast<int>(handleStates.size());
    SetIndex(count > 0 ? (_index + 1) % count : _index + 1);
    onEventToggle.Invoke();
    if (onToggle) onToggle(_index);
}

void UIToggle::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    Click();
}

}  // namespace zeph
