#pragma once
// PhysicsBallRays: the laser's and arrows' swept circle as a physics query over every collider on the
// "ball" layer (falling balls included), for the board in a running scene and for tests without one.

#include "board/BallRays.h"

namespace zeph {

class PhysicsBallRays final : public BallRays {
  public:
    void Cast(engine::Vec2 origin, float radius, engine::Vec2 direction, float distance,
              std::vector<engine::Vec3>& positions) override;
};

}  // namespace zeph
