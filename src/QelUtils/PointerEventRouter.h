#pragma once
// PointerEventRouter: turns the primary pointer of Input into pointer notifications (PointerEvents.h)
// once a frame, from its Update: enter and exit as the object under the pointer changes, down, up,
// click (press and release on the same handler, without a drag), and begin-drag, drag, drop and
// end-drag once the pointer has moved `dragThreshold` pixels from where it was pressed. Which object is
// under a screen point is the `pick` function's answer (the UI's ray cast supplies it; tests give their
// own); without one nothing is under the pointer.

#include "QelUtils/PointerEvents.h"
#include "engine/core/Component.h"

#include <functional>

namespace zeph {

class PointerEventRouter : public engine::ComponentT<PointerEventRouter> {
  public:
    using Pick = std::function<engine::GameObject*(engine::ScreenPoint)>;

    void Update() override;
    void OnDisable() override;

    Pick pick;
    float dragThreshold = 10.0f;

  private:
    void Release(engine::GameObject* under);

    PointerEventData data_;
    engine::Handle<engine::GameObject> hovered_;
    engine::Handle<engine::GameObject> clickTarget_;
    bool pressed_ = false;
};

}  // namespace zeph
