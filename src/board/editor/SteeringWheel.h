#pragma once
// SteeringWheel: a UI control shaped like a steering wheel. A press beside its centre and a drag round
// it turn the picture with the finger up to maxAngle each way, and while held it raises a steering value
// from -1 to 1 every frame (clockwise positive). Released, it eases back to straight. One pointer at a
// time holds it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UiEvent.h"

namespace zeph {

class SteeringWheel : public engine::ComponentT<SteeringWheel>,
                      public engine::IPointerDownHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
  public:
    using SteeringEvent = engine::UiEvent<float>;
    static constexpr int kNoPointer = -1;

    float maxAngle = 90.0f;
    SteeringEvent OnValueChanged;
    engine::Handle<engine::Transform> backGround;

    [[nodiscard]] float Value() const { return value; }
    [[nodiscard]] bool IsDraging() const { return isDraging; }
    [[nodiscard]] float TargetAngle() const { return targetAngle; }
    [[nodiscard]] float ShownAngle() const { return shownAngle; }

    // The pointer's events as the UI reports them: ids and screen positions (y up).
    void Press(int pointer, engine::Vec2 position);
    void Drag(int pointer, engine::Vec2 position);
    void Release(int pointer);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;

  private:
    void Free();
    void Turn(engine::Transform* picture, float angle) const;

    float value = 0.0f;
    bool isDraging = false;
    int pointerId = kNoPointer;
    engine::Vec2 pressPosition;
    float targetAngle = 0.0f;
    int directionLock = 0;
    float shownAngle = 0.0f;
};

}  // namespace zeph
