/*
 * Re-sends a click to the target and runs the success callbacks only if a handler there took it.
 */
#include "QelUtils/EventForward.h"

#include "engine/ui/events/ExecuteEvents.h"

namespace zeph {

void EventForward::OnPointerClick(engine::PointerEventData& data) {
    engine::GameObject* to = target.Get();
    if (!to || forwarding_) return;
    forwarding_ = true;
    const engine::Handle<EventForward> self(this);
    const bool handled = engine::execute_events::Execute<engine::IPointerClickHandler>(
        to, [&data](engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
    // A click handler may have destroyed this component; after that no member may be touched.
    if (!self) return;
    forwarding_ = false;
    if (!handled) return;
    _DoSuccess();
    // Copied, so an action may change the list.
    const auto actions = OnAreaClick;
    for (const auto& action : actions) {
        if (action) action();
    }
}

void EventForward::_DoSuccess() {
    if (SuccessAction) SuccessAction();
}

}  // namespace zeph
