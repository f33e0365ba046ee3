#pragma once
// Turns its object (place and heading) about a pivot.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvRotateAround : public engine::ComponentT<BhvRotateAround> {
  public:
    engine::Handle<engine::Transform> pivot;
    engine::Vec3 rotateAxis{0, 0, 0};
    float speed = 0.0f;  // degrees per second

    void Update() override;
};

}  // namespace zeph
