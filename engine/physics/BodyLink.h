#pragma once
// The part of a physics component that ties it to its body: the body it owns and the Transform it keeps
// in step with. Held by Collider2D and Rigidbody2D; only the physics module reads or writes it.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsHandles.h"

#include <cstddef>
#include <cstdint>

namespace zeph::engine {

class Rigidbody2D;
class Transform;

namespace physics_internal {

inline constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

// A body that a component owns and keeps in step with its object's Transform. The pose each side had at
// the last sync is kept apart, so float round trips through the Transform never read as a move.
struct BodyLink {
    BodyHandle body;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: a collider's own static body
    Vec2 transformPosition;
    float transformAngle = 0.0f;  // degrees
    Vec2 bodyPosition;
    float bodyAngle = 0.0f;  // radians
    std::size_t slot = kNoSlot;
};

}  // namespace physics_internal
}  // namespace zeph::engine
