#pragma once
// A switch with any number of positions: each click moves the handle image to the next recorded look
// (sprite and local position), back to the first after the last, and reports the new index. The mark
// shows in every position but the first.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace zeph {

class UIToggle : public engine::ComponentT<UIToggle>, public engine::IPointerClickHandler {
  public:
    struct HandleState {
        std::shared_ptr<const engine::Sprite> sprite;
        engine::Vec3 position;
        engine::UiColor color = engine::UiColor::White();  // recorded by neither the toggle nor its setup
    };

    engine::Handle<engine::Image> mark;
    engine::Handle<engine::Image> handle;
    std::vector<HandleState> handleStates;
    engine::UiEvent<> onEventToggle;
    std::function<void(int)> onToggle;
    int _index = 0;

    [[nodiscard]] int index() const { return _index; }
    void SetIndex(int value);
    void UpdateFromIndex(int value);
    void SaveHandleState();
    void Click();

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace zeph
