#pragma once
// BallRays: the swept-circle query of the laser and the arrows. It reports where each ball collider that
// the circle touches sits, nearest first; the shot rules map each position to its cell.

#include "engine/core/Math.h"

#include <vector>

namespace zeph {

class BallRays {
  public:
    virtual ~BallRays() = default;
    // Appends to `positions` the position of every ball hit by a circle of `radius` swept from `origin`
    // along the unit vector `direction` for `distance`.
    virtual void Cast(engine::Vec2 origin, float radius, engine::Vec2 direction, float distance,
                      std::vector<engine::Vec3>& positions) = 0;
};

}  // namespace zeph
