#include "QelUtils/EventForward.h"

namespace zeph {

void EventForward::OnPointerClick(PointerEventData& data) {
    engine::GameObject* to = target.Get();
    if (!to || forwarding_) return;
    forwarding_ = true;
    const engine::Handle<EventForward> self(this);
    const bool handled = pointer_events::Execute<IPointerClickHandler>(
        to, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (!self) return;
    forwarding_ = false;
    if (!handled) return;
    _DoSuccess();
    const auto actions = OnAreaClick;
    for (const auto& action : actions) {
        if (action) action();
    }
}

void EventForward::_DoSuccess() {
    if (SuccessAction) SuccessAction();
}

}  // namespace zeph
