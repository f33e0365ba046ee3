#pragma once
// One result of a Physics2D ray or circle cast: the collider component hit and where. The pointers stay
// valid until the end-of-frame destruction; tests false when nothing was hit.

#include "engine/core/Math.h"

namespace zeph::engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's, if it moves with one
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vec2 point;             // on the collider's surface
    Vec2 normal;            // the surface normal there, facing the caster
    Vec2 centroid;          // the cast circle's centre at the hit (the point itself for rays)
    float distance = 0.0f;  // 0 when a circle cast starts overlapping
    float fraction = 0.0f;  // distance / the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace zeph::engine
