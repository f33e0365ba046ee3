#pragma once
// ButtonDragMove: lets the player drag a button around the screen; the button takes no click while it is
// dragged, and stays whole on screen. Pointer positions are the event system's (bottom left, y up), the
// interface's own space, so the button's centre follows the finger.

#include "engine/core/Component.h"

namespace zeph::engine {
struct PointerEventData;
}

namespace zeph {

class ButtonDragMove : public engine::ComponentT<ButtonDragMove> {
  public:
    void Start() override;
    // Clamps the object's screen position so its whole rect stays on the screen, at depth 0.
    static void DragRangeLimit(engine::Transform* object);

  private:
    void SetButton(bool on) const;
    void OnDrag(const engine::PointerEventData& e);
};

}  // namespace zeph
