#include "QelUtils/EventTriggerListener.h"

#include "engine/core/GameObject.h"

namespace zeph {

EventTriggerListener& EventTriggerListener::Get(engine::GameObject* obj) {
    if (auto* existing = obj->GetComponent<EventTriggerListener>()) return *existing;
    return *obj->AddComponent<EventTriggerListener>();
}

EventTriggerListener& EventTriggerListener::Get(engine::Transform* transform) {
    return Get(transform->gameObject());
}

void EventTriggerListener::OnPointerClick(PointerEventData& data) {
    if (onClick) onClick(data);
}
void EventTriggerListener::OnPointerDown(PointerEventData& data) {
    if (onDown) onDown(data);
}
void EventTriggerListener::OnPointerEnter(PointerEventData& data) {
    if (onEnter) onEnter(data);
}
void EventTriggerListener::OnPointerExit(PointerEventData& data) {
    if (onExit) onExit(data);
}
void EventTriggerListener::OnPointerUp(PointerEventData& data) {
    if (onUp) onUp(data);
}
void EventTriggerListener::OnSelect(BaseEventData& data) {
    if (onSelect) onSelect(data);
}
void EventTriggerListener::OnUpdateSelected(BaseEventData& data) {
    if (onUpdateSelect) onUpdateSelect(data);
}
void EventTriggerListener::OnBeginDrag(PointerEventData& data) {
    if (onBeginDrag) onBeginDrag(data);
}
void EventTriggerListener::OnDrag(PointerEventData& data) {
    if (onDrag) onDrag(data);
}
void EventTriggerListener::OnDrop(PointerEventData& data) {
    if (onDrop) onDrop(data);
}
void EventTriggerListener::OnEndDrag(PointerEventData& data) {
    if (onEndDrag) onEndDrag(data);
}

}  // namespace zeph
