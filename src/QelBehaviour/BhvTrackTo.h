#pragma once
// BhvTrackTo: a homing mover. Each frame it turns toward its target — harder as it closes in — and
// moves along its heading (forward, or up in 2D mode), calling onHitTarget within 0.5 of it and
// onCancelTarget when the target goes away.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <functional>

namespace zeph {

class BhvTrackTo : public engine::ComponentT<BhvTrackTo> {
  public:
    engine::Handle<engine::Transform> target;
    float speed = 30.0f;
    float maxSpeed = 30.0f;
    float accel = 1.0f;
    // Turn factor: the fraction of the turn taken per frame is radian / distance.
    float radian = 1.0f;
    std::function<void()> onHitTarget;
    std::function<void()> onCancelTarget;
    // Head along the up axis (2D) instead of forward.
    bool mode2d = false;
    bool isTracking = false;
    engine::Vec3 targetPosition{0, 0, 0};

    void Update() override;

    void Track(engine::GameObject* obj, float speed, float radian);
    void Track(engine::GameObject* obj);
    void Track(engine::Transform* target);
    // A fixed point. The per-frame step ends a track without a target object after one step; drive
    // Track() yourself to keep heading for the point.
    void Track(engine::Vec3 position);
    // One step toward the target.
    void Track();
    void Stop();
    void CancelTrack(bool invoke = false);
    [[nodiscard]] bool IsTracking() const { return isTracking; }
};

}  // namespace zeph
