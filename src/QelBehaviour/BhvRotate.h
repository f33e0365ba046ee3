#pragma once
// Steady rotation: BhvRotate spins by Euler degrees per second about its own or the world axes
// (BhvRotateAlone and BhvRotateAround are the other rotations).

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

}  // namespace zeph
