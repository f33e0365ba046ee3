#pragma once
// The pointer notifications that reach scene components: event data, one handler interface per
// notification, and the calls that deliver a notification to an object (or to the nearest object up
// its parents that handles it). The pointer router (PointerEventRouter.h) raises them from Input;
// EventTriggerListener and EventForward take them.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"

namespace zeph {

struct BaseEventData {
    // Set by a handler that consumed the notification.
    bool used = false;
};

struct PointerEventData : BaseEventData {
    int pointerId = 0;
    engine::ScreenPoint position;
    engine::ScreenPoint delta;                        // since the previous notification
    engine::ScreenPoint pressPosition;                // where the current press began
    engine::Handle<engine::GameObject> pointerPress;  // the object that took the press
    engine::Handle<engine::GameObject> pointerEnter;  // the object under the pointer
    engine::Handle<engine::GameObject> pointerDrag;   // the object being dragged
    bool dragging = false;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& data) = 0;
};
class IUpdateSelectedHandler {
  public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

namespace pointer_events {

// Whether `target` itself has an active and enabled component implementing Handler.
template <class Handler>
bool CanHandle(const engine::GameObject* target) {
    if (!target || !target->IsAlive()) return false;
    for (int i = 0; i < target->ComponentCount(); ++i) {
        engine::Component* c = target->GetComponentAt(i);
        if (dynamic_cast<Handler*>(c) && c->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Calls `call(handler)` on every active and enabled Handler of `target` itself; true when one took it.
template <class Handler, class Call>
bool Execute(engine::GameObject* target, Call&& call) {
    if (!target || !target->IsAlive()) return false;
    // Collected first: a handler may add or remove components.
    std::vector<engine::Handle<engine::Component>> handlers;
    for (int i = 0; i < target->ComponentCount(); ++i) {
        engine::Component* c = target->GetComponentAt(i);
        if (dynamic_cast<Handler*>(c) && c->IsActiveAndEnabled()) handlers.emplace_back(c);
    }
    for (const auto& h : handlers) {
        if (engine::Component* c = h.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
    return !handlers.empty();
}

// The object itself or the nearest of its parents that handles Handler, or null.
template <class Handler>
engine::GameObject* FindHandler(engine::GameObject* start) {
    for (engine::GameObject* go = start; go;
         go = go->transform()->Parent() ? go->transform()->Parent()->gameObject() : nullptr) {
        if (CanHandle<Handler>(go)) return go;
    }
    return nullptr;
}

// Delivers to the nearest handling object up from `start`; that object, or null when none handles it.
template <class Handler, class Call>
engine::GameObject* ExecuteHierarchy(engine::GameObject* start, Call&& call) {
    engine::GameObject* target = FindHandler<Handler>(start);
    if (target) Execute<Handler>(target, std::forward<Call>(call));
    return target;
}

}  // namespace pointer_events

}  // namespace zeph
