#pragma once
// EventForward: passes a click the UI event system delivers on its object on to `target`'s own click
// handlers, and when one of them took it runs SuccessAction and then OnAreaClick.

#include "engine/core/Component.h"
#include "engine/ui/events/EventHandlers.h"

#include <functional>
#include <vector>

namespace zeph {

class EventForward : public engine::ComponentT<EventForward>, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(engine::PointerEventData& data) override;
    void _DoSuccess();

    engine::Handle<engine::GameObject> target;
    std::vector<std::function<void()>> OnAreaClick;
    std::function<void()> SuccessAction;

  private:
    // Two forwards aimed at each other would pass one click back and forth for ever.
    bool forwarding_ = false;
};

}  // namespace zeph
