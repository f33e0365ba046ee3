#include "screens/ButtonDragMove.h"

#include "QelUtils/EventTriggerListener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

namespace zeph {

namespace {

// Only events with an object under the pointer move or lock the button.
bool OverSomething(const engine::PointerEventData& e) {
    return e.pointerCurrentRaycast.gameObject.Get() != nullptr;
}

float ClampCentre(float value, float size, float screen) {
    const float lo = size * 0.5f;
    const float hi = screen - size * 0.5f;
    if (lo > hi) return screen * 0.5f;  // larger than the screen: centred
    return std::clamp(value, lo, hi);
}

}  // namespace

void ButtonDragMove::Start() {
    EventTriggerListener& listener = EventTriggerListener::Get(gameObject());
    engine::Handle<ButtonDragMove> self(this);
    listener.onBeginDrag.Add([self](engine::PointerEventData& e) {
        if (ButtonDragMove* d = self.Get(); d && OverSomething(e)) d->SetButton(false);
    });
    listener.onDrag.Add([self](engine::PointerEventData& e) {
        if (ButtonDragMove* d = self.Get(); d && OverSomething(e)) d->OnDrag(e);
    });
    // The end of a drag gives the button back wherever the pointer is: a drag released past the screen's
    // edge, over nothing, would otherwise leave it disabled for good.
    listener.onEndDrag.Add([self](engine::PointerEventData&) {
        if (ButtonDragMove* d = self.Get()) d->SetButton(true);
    });
}

void ButtonDragMove::SetButton(bool on) const {
    if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(on);
}

void ButtonDragMove::OnDrag(const engine::PointerEventData& e) {
    engine::Transform* t = transform();
    t->SetPosition({e.position.x, e.position.y, t->Position().z});
    DragRangeLimit(t);
}

void ButtonDragMove::DragRangeLimit(engine::Transform* object) {
    if (!object) return;
    const auto* rect = object->gameObject()->GetComponent<engine::RectTransform>();
    const float w = rect ? rect->rect().width : 0.0f;
    const float h = rect ? rect->rect().height : 0.0f;
    const engine::Vec2 screen = engine::UI::ScreenSize();
    const engine::Vec3 p = object->Position();
    object->SetPosition({ClampCentre(p.x, w, screen.x), ClampCentre(p.y, h, screen.y), 0});
}

}  // namespace zeph
