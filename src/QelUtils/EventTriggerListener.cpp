/*
 * Hands each event-system callback to the delegate of the same kind, which runs its handlers; a
 * delegate without handlers is skipped. Get finds the listener or adds one, so repeated calls for
 * an object reach the same delegates.
 */
#include "QelUtils/EventTriggerListener.h"

#include "engine/core/GameObject.h"

namespace zeph {

EventTriggerListener& EventTriggerListener::Get(engine::GameObject* obj) {
    // Reusing the listener keeps the ids of earlier Add calls valid for Remove. The object is used
    // untested and must not be null.
    if (auto* existing = obj->GetComponent<EventTriggerListener>()) return *existing;
    return *obj->AddComponent<EventTriggerListener>();
}

EventTriggerListener& EventTriggerListener::Get(engine::Transform* transform) {
    return Get(transform->gameObject());
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData& data) {
    // The handlers share one data object by reference, so a change made by one is seen by the
    // next.
    if (onClick) onClick(data);
}
void EventTriggerListener::OnPointerDown(engine::PointerEventData& data) {
    if (onDown) onDown(data);
}
void EventTriggerListener::OnPointerEnter(engine::PointerEventData& data) {
    if (onEnter) onEnter(data);
}
void EventTriggerListener::OnPointerExit(engine::PointerEventData& data) {
    if (onExit) onExit(data);
}
void EventTriggerListener::OnPointerUp(engine::PointerEventData& data) {
    if (onUp) onUp(data);
}
void EventTriggerListener::OnSelect(engine::BaseEventData& data) {
    if (onSelect) onSelect(data);
}
void EventTriggerListener::OnUpdateSelected(engine::BaseEventData& data) {
    if (onUpdateSelect) onUpdateSelect(data);
}
void EventTriggerListener::OnBeginDrag(engine::PointerEventData& data) {
    if (onBeginDrag) onBeginDrag(data);
}
void EventTriggerListener::OnDrag(engine::PointerEventData& data) {
    if (onDrag) onDrag(data);
}
void EventTriggerListener::OnDrop(engine::PointerEventData& data) {
    if (onDrop) onDrop(data);
}
void EventTriggerListener::OnEndDrag(engine::PointerEventData& data) {
    if (onEndDrag) onEndDrag(data);
}

}  // namespace zeph
