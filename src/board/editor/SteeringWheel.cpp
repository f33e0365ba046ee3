#include "board/editor/SteeringWheel.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/events/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::Vec2;

namespace {
constexpr float kRadToDeg = 57.29578f;
// A press nearer than this to the vertical through the centre never turns the wheel.
constexpr float kDeadZone = 20.0f;
// Within this of the press direction the side lock lets go.
constexpr float kUnlockAngle = 2.0f;
constexpr float kEaseRate = 5.0f;
}  // namespace

void SteeringWheel::Press(int pointer, Vec2 position) {
    if (pointerId != kNoPointer) return;
    pressPosition = position;
    isDraging = true;
    pointerId = pointer;
}

void SteeringWheel::Drag(int pointer, Vec2 position) {
    if (pointer != pointerId) return;
    const engine::Vec3 centre3 = transform()->Position();
    const Vec2 c{centre3.x, centre3.y};
    const Vec2 a = pressPosition - c;
    if (std::fabs(a.x) <= kDeadZone) return;
    const Vec2 b = position - c;
    const float lengths = std::sqrt(a.x * a.x + a.y * a.y) * std::sqrt(b.x * b.x + b.y * b.y);
    float angle = 0.0f;
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) * kRadToDeg;
    float theta = a.x * b.y - a.y * b.x >= 0.0f ? angle : -angle;
    if (theta != 0.0f && directionLock == 0) directionLock = theta > 0.0f ? 1 : -1;
    const float limit = maxAngle - 0.1f;
    theta = std::clamp(theta, -limit, limit);
    if (std::fabs(theta) < kUnlockAngle) {
        directionLock = 0;
    } else if (directionLock != 0 && theta * static_cast<float>(directionLock) < 0.0f) {
        // No swing across to the other side in one step: the finger comes back near the press first.
        return;
    }
    targetAngle = theta;
    Turn(backGround.Get(), theta);
}

void SteeringWheel::Release(int pointer) {
    if (pointer == pointerId) Free();
}

void SteeringWheel::Free() {
    targetAngle = 0.0f;
    directionLock = 0;
    pointerId = kNoPointer;
    isDraging = false;
}

void SteeringWheel::OnPointerDown(engine::PointerEventData& eventData) {
    Press(eventData.pointerId, eventData.position);
}

void SteeringWheel::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // The wheel turns from the first move, not after the drag threshold.
    eventData.useDragThreshold = false;
}

void SteeringWheel::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.pointerId, eventData.position);
}

void SteeringWheel::OnPointerUp(engine::PointerEventData& eventData) {
    Release(eventData.pointerId);
}

void SteeringWheel::Update() {
    float d = targetAngle - shownAngle;
    d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    shownAngle += d * std::min(1.0f, std::max(0.0f, engine::Time::DeltaTime() * kEaseRate));
    Turn(backGround.Get(), shownAngle);

    if (!isDraging) return;
    if (pointerId != kNoPointer) {
        bool found = false;
        const int count = engine::Input::TouchCount();
        for (int i = 0; i < count && !found; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.fingerId != pointerId) continue;
            found = true;
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                Free();
                return;
            }
        }
        // A touch that vanished without an end releases the wheel with a last value of 0.
        if (!found) Free();
    }
    value = std::clamp(-targetAngle / maxAngle, -1.0f, 1.0f);
    OnValueChanged.Invoke(value);
}

void SteeringWheel::Turn(engine::Transform* picture, float angle) const {
    if (picture) picture->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

}  // namespace zeph
