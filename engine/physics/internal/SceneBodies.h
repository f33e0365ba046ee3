#pragma once
// Private to engine/physics: the state behind Physics2D that its components share. One world per scene,
// the bodies that follow Transforms, the attached colliders (checked each step for layer and scale
// changes), the colliders by id for events and queries, and the contacts waiting for delivery.
//
// Components keep the epoch of the state they attached to: after Physics2D::Reset their handles belong to
// a world that is gone, and they only forget them.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsWorld.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zeph::engine {

class Collider2D;
class Rigidbody2D;
class Transform;

namespace physics_internal {

struct QueuedContact {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    Handle<Collider2D> self;
    Handle<Collider2D> other;
    Vec2 point;
    Vec2 normal;  // from the other collider towards this one
};

struct SceneState {
    std::uint64_t epoch = 0;
    std::unique_ptr<PhysicsWorld> world;
    std::vector<BodyLink*> links;
    std::vector<Collider2D*> colliders;  // attached to the world
    std::unordered_map<std::uintptr_t, Handle<Collider2D>> byId;
    std::uintptr_t nextId = 1;
    std::vector<QueuedContact> queue;
    bool stepping = false;
};

// Null when no world exists (nothing has used physics since the last reset).
SceneState* Current();
// The state, made with its world on first use.
SceneState& Get();
// The state the epoch belongs to, or null when it was reset since.
SceneState* Current(std::uint64_t epoch);

// Pose of a Transform in the plane.
Vec2 PositionOf(const Transform& t);
float AngleOf(const Transform& t);  // degrees about z

// Makes the body at the Transform's pose, routes its contacts to the queue and starts syncing it.
BodyHandle CreateLinkedBody(SceneState& s, BodyLink& link, BodyDef def);
// Destroys the body (its colliders with it) and stops syncing.
void DestroyLinkedBody(SceneState& s, BodyLink& link);
// Pushes moved Transforms into their bodies and reapplies changed layers and scales.
void PushTransforms(SceneState& s);

Collider2D* ColliderById(const SceneState& s, std::uintptr_t id);
Collider2D* ColliderOf(const SceneState& s, ColliderHandle handle);

}  // namespace physics_internal
}  // namespace zeph::engine
