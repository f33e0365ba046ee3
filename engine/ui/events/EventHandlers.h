#pragma once
// The interfaces a component implements to receive pointer and selection events. The event system
// calls them on enabled components of active objects: enter and exit on every object the pointer comes
// over or leaves (the hovered chain), the rest on the nearest object up the hierarchy that has a handler
// of that kind (so a drag on a button inside a scroll view reaches the scroll view).

#include "engine/ui/events/PointerEventData.h"

namespace zeph::engine {

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Sent on press to the object that would take a drag, before any drag starts.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Sent to the object under the pointer when a drag ends there.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
// Told once a frame while its object is the selected one.
class IUpdateSelectedHandler {
  public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace zeph::engine
