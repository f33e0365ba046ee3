#pragma once
// One result of a ray cast or a circle cast.

#include "engine/physics/PhysicsHandles.h"

#include <box2d/b2_math.h>

namespace zeph::engine {

struct RaycastHit {
    ColliderHandle collider;
    BodyHandle body;
    b2Vec2 point{0.0f, 0.0f};     // where the ray or the circle touches the collider's surface
    b2Vec2 normal{0.0f, 0.0f};    // the surface normal there, pointing back at the caster
    b2Vec2 centroid{0.0f, 0.0f};  // the cast circle's centre at the hit (the point itself for rays)
    float distance = 0.0f;        // travelled along the direction; 0 when the cast starts overlapping
    float fraction = 0.0f;        // distance / the cast's length
};

}  // namespace zeph::engine
