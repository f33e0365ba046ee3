#pragma once
// BhvBullet: flies along its forward axis, speeding up, while dropping at a steady `gravity` units per
// second (the fall does not build up).

#include "engine/core/Component.h"

namespace zeph {

class BhvBullet : public engine::ComponentT<BhvBullet> {
  public:
    float speed = 1.0f;
    float acceleration = 1.0f;
    float gravity = 9.8f;

    void Update() override;
};

}  // namespace zeph
