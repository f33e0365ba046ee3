#pragma once
// EventTriggerListener: lets code subscribe to the pointer, selection and drag notifications of any
// object without writing a component for it. Get(obj) gives the object's one listener (added when
// missing); handlers go into its eleven delegates and are taken out by the id Add returned:
//
//     auto& l = EventTriggerListener::Get(button);
//     const auto id = l.onBeginDrag.Add([this](PointerEventData& e) { BeginDrag(e); });

#include "QelUtils/EventDelegate.h"
#include "QelUtils/PointerEvents.h"
#include "engine/core/Component.h"

namespace zeph {

class EventTriggerListener : public engine::ComponentT<EventTriggerListener>,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public ISelectHandler,
                             public IUpdateSelectedHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IDropHandler,
                             public IEndDragHandler {
  public:
    using VoidEventDelegate = EventDelegate<PointerEventData>;
    using VoidBaseEventDelegate = EventDelegate<BaseEventData>;

    static EventTriggerListener& Get(engine::GameObject* obj);
    static EventTriggerListener& Get(engine::Transform* transform);

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDrop(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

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
