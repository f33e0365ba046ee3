#pragma once
// Steady rotations: BhvRotate spins by Euler degrees per second about its own or the world axes;
// BhvRotateAlone spins about the world vertical whatever its parent does; BhvRotateAround turns its
// object (place and heading) about a pivot.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvRotate : public engine::ComponentT<BhvRotate> {
  public:
    enum class Space { World = 0, Self = 1 };

    Space space = Space::Self;
    engine::Vec3 angle{0, 0, 0};  // degrees per second

    void Update() override;
};

class BhvRotateAlone : public engine::ComponentT<BhvRotateAlone> {
  public:
    engine::Vec3 angles;  // world Euler angles, degrees
    float speed = 60.0f;  // degrees per second

    void OnEnable() override { SyncAngles(); }
    void Update() override;
    // Takes the object's world Euler angles as the start.
    void SyncAngles();
};

class BhvRotateAround : public engine::ComponentT<BhvRotateAround> {
  public:
    engine::Handle<engine::Transform> pivot;
    engine::Vec3 rotateAxis{0, 0, 0};
    float speed = 0.0f;  // degrees per second

    void Update() override;
};

}  // namespace zeph
