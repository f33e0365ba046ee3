/*
 * Sweeps a circle through the ball layer and appends the position of each hit object's transform,
 * not the contact point; `positions` is not cleared, so earlier entries stay.
 */
#include "board/PhysicsBallRays.h"

#include "board/BoardLayers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace zeph {

void PhysicsBallRays::Cast(engine::Vec2 origin, float radius, engine::Vec2 direction, float distance,
                           std::vector<engine::Vec3>& positions) {
    const std::uint32_t mask = 1u << BoardLayers::kBall;
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::CircleCastAll(origin, radius, direction, distance, mask))
        if (hit.transform) positions.push_back(hit.transform->Position());
}

}  // namespace zeph
