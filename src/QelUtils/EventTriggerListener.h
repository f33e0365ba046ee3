#pragma once
// EventTriggerListener: lets code subscribe to the UI event system's pointer, selection and drag
// notifications of any object without writing a component for it. Get(obj) gives the object's one
// listener (added when missing); handlers go into its eleven delegates and are taken out by the id Add
// returned:
//
//     auto& l = EventTriggerListener::Get(button);
//     const auto id = l.onBeginDrag.Add([this](engine::PointerEventData& e) { BeginDrag(e); });

#include "QelUtils/EventDelegate.h"
#include "engine/core/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace zeph {

class EventTriggerListener : public engine::ComponentT<EventTriggerListener>,
                             public engine::IPointerClickHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerUpHandler,
                             public engine::ISelectHandler,
                             public engine::IUpdateSelectedHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IDropHandler,
                             public engine::IEndDragHandler {
  public:
    using VoidEventDelegate = EventDelegate<engine::PointerEventData>;
    using VoidBaseEventDelegate = EventDelegate<engine::BaseEventData>;

    static EventTriggerListener& Get(engine::GameObject* obj);
    static EventTriggerListener& Get(engine::Transform* transform);

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnUpdateSelected(engine::BaseEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnDrop(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    VoidEventDelegate onClick;
    VoidEventDelegate onDown;
    VoidEventDelegate onEnter;
    VoidEventDelegate onExit;
    VoidEventDelegate onUp;
    VoidBaseEventDelegate onSelect;
    VoidBaseEventDelegate onUpdateSelect;
    VoidEventDelegate onBeginDrag;
    VoidEventDelegate onDrag;
    VoidEventDelegate onDrop;
    VoidEventDelegate onEndDrag;
};

}  // namespace zeph
