#pragma once
// BhvCameraFollow: late in each frame, trails a target from an offset turned by the target's heading,
// easing its place and angles toward the goal (or looking straight at the target for a while).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvCameraFollow : public engine::ComponentT<BhvCameraFollow> {
  public:
    bool followAtStart = true;
    // Offset from the target before it is turned by the target's yaw.
    engine::Vec3 pinOffset;
    // Euler degrees; only x and z are used.
    engine::Vec3 defaultRotation;
    engine::Handle<engine::Transform> followTarget;
    bool isLookAt = false;
    float followLerpSpeed = 2.0f;
    float followLerpSpeedPlus = 1.0f;
    bool isFollow = false;

    static void RegisterMethods(engine::MethodTable<BhvCameraFollow>& t);

    void Start() override;
    void LateUpdate() override;

    void Follow(engine::Transform* target, engine::Vec3 offset);
    void UnFollow();
    void ForceSetPostion();
    void SetLookAtDelay(float time);
    void SetLookAtDefault() { isLookAt = false; }
    void SetRotateSpeedUp(float time);
    void SetRotateLerpDefault() { followLerpSpeedPlus = 1.0f; }

    [[nodiscard]] engine::Vec3 GoalPosition() const;
};

}  // namespace zeph
