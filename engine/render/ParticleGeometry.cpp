/*
 * Turns a particle's centre, size and angle into one textured quad by adding and subtracting two
 * rotated half-side vectors.
 */
#include "engine/render/ParticleGeometry.h"

#include <cmath>
#include <numbers>

namespace zeph::engine::particle_geometry {

void Quad(Mesh& mesh, Vec2 centre, float size, float rotationDegrees, Colour colour, Rect uv) {
    const float half = 0.5f * size;
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const Vec2 u{std::cos(radians) * half, std::sin(radians) * half};  // half the quad's x side
    // This is u after a quarter turn counter-clockwise: at 0 degrees and size 2, u is (1, 0) and v
    // is (0, 1).
    const Vec2 v{-u.y, u.x};                                           // half its y side
    mesh.AddQuad({centre - u - v, {uv.x, uv.YMax()}, colour},
                 {centre + u - v, {uv.XMax(), uv.YMax()}, colour},
                 {centre + u + v, {uv.XMax(), uv.y}, colour}, {centre - u + v, {uv.x, uv.y}, colour});
}

}  // namespace zeph::engine::particle_geometry
