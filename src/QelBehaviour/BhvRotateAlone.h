#pragma once
// Spins about the world vertical whatever its parent does.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvRotateAlone : public engine::ComponentT<BhvRotateAlone> {
  public:
    engine::Vec3 angles;  // world Euler angles, degrees
    float speed = 60.0f;  // degrees per second

    void OnEnable() override { SyncAngles(); }
    void Update() override;
    // Takes the object's world Euler angles as the start.
    void SyncAngles();
};

}  // namespace zeph
