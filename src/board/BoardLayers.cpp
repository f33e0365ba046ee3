/*
 * Gives Physics2D the four layer names and switches off two collision pairs; the ball and Border
 * pair stays as the physics world already has it.
 */
#include "board/BoardLayers.h"

#include "engine/physics/Physics2D.h"

namespace zeph {

void BoardLayers::Install() {
    engine::Physics2D::SetLayerName(kBall, kBallName);
    engine::Physics2D::SetLayerName(kBorder, kBorderName);
    engine::Physics2D::SetLayerName(kTopBorder, kTopBorderName);
    engine::Physics2D::SetLayerName(kPropTopBorder, kPropTopBorderName);
    engine::Physics2D::SetLayerCollision(kBall, kTopBorder, false);
    engine::Physics2D::SetLayerCollision(kBall, kPropTopBorder, false);
}

}  // namespace zeph
