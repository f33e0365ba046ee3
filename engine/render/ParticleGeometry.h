#pragma once
// The quad of one particle, shared by the world's particle renderer and the canvas's, so that a particle
// looks the same wherever it is drawn. The caller's space is whatever its draw maps to the screen.

#include "engine/render/Mesh.h"

namespace zeph::engine::particle_geometry {

// A square of side `size` round `centre`, turned by `rotationDegrees` counter-clockwise, showing `uv`
// of a texture (or plain colour) tinted by `colour`.
void Quad(Mesh& mesh, Vec2 centre, float size, float rotationDegrees, Colour colour, Rect uv);

}  // namespace zeph::engine::particle_geometry
