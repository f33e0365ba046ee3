/*
 * Wraps a Box2D world behind handles, so callers create, change and destroy bodies and colliders
 * without holding Box2D pointers. Both kinds live in slot arrays inside Impl with free lists, and
 * destroying an object moves its slot's generation on, so old handles stop matching. The slot
 * index also goes into the Box2D user data, which leads back from a body or fixture to its slot. A
 * body owns its colliders and takes them along when destroyed. Step runs the solver, then delivers
 * contacts; calls that restructure the world check WorldLocked first. Given a dead handle, getters
 * return a neutral value and setters do nothing.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/WorldImpl.h"

#include "engine/core/Log.h"
#include "engine/physics/internal/ShapeSweep.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

namespace zeph::engine {

// ---- [world and layers]

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def) : impl_(std::make_unique<Impl>(def)) {}
// Defined here rather than in the class because destroying the unique_ptr needs the full Impl
// type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    // Deliver runs after Box2D's own step has returned, when IsLocked is already false again, so
    // the delivering flag is needed as well to catch a handler that calls Step.
    if (impl_->delivering || impl_->world->IsLocked()) {
        log::Warn("physics: Step from inside a contact handler, skipped");
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0f) {
        log::Warn("physics: Step needs a finite, non-negative time step (got {})", dt);
        return;
    }
    ++impl_->stepIndex;
    // A dt of 0 is a legal step that moves nothing: the solver is skipped, but the step index
    // still advances and contacts are still queued and delivered.
    if (dt > 0.0f) impl_->world->Step(dt, impl_->velocityIterations, impl_->positionIterations);
    // Must come before Deliver, so that what it queues goes out in this step and not the next.
    impl_->QueueStays();
    impl_->Deliver();
}

void PhysicsWorld::SetGravity(b2Vec2 gravity) {
    if (!Finite(gravity)) {
        log::Warn("physics: gravity must be finite");
        return;
    }
    impl_->world->SetGravity(gravity);
}
b2Vec2 PhysicsWorld::Gravity() const {
    return impl_->world->GetGravity();
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    // The two counts are taken together or not at all: (0, 3) is refused and leaves both old
    // values in place.
    if (velocityIterations < 1 || positionIterations < 1) {
        log::Warn("physics: iterations must be at least 1 (got {} and {})", velocityIterations,
                  positionIterations);
        return;
    }
    impl_->velocityIterations = velocityIterations;
    impl_->positionIterations = positionIterations;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->queriesHitTriggers = hit;
}
bool PhysicsWorld::QueriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}
const CollisionLayers& PhysicsWorld::Layers() const {
    return impl_->layers;
}
void PhysicsWorld::SetLayerName(int layer, std::string_view name) {
    impl_->layers.SetName(layer, name);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!CollisionLayers::IsValid(a) || !CollisionLayers::IsValid(b)) {
        impl_->layers.SetCollision(a, b, collide);  // logs
        return;
    }
    // Setting the value a pair already has costs nothing; otherwise the matrix is written first
    // and the colliders are refiltered against the new state.
    if (impl_->layers.Collide(a, b) == collide) return;
    impl_->layers.SetCollision(a, b, collide);
    for (const ColliderSlot& slot : impl_->colliders) {
        // Freed slots stay in the array, so they must be skipped. For layers 3 and 5, a collider
        // on either one is refiltered and the rest are left alone.
        if (slot.alive && (slot.layer == a || slot.layer == b)) impl_->Refilter(slot);
    }
}

// ---- [bodies]

BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
    // Failure returns a default handle, whose generation 0 never matches a live body. All checks
    // come before a slot is taken, so a refused definition leaves the arrays as they were.
    if (impl_->WorldLocked("CreateBody")) return {};
    if (!Finite(def.position) || !std::isfinite(def.angle) || !Finite(def.linearVelocity) ||
        !std::isfinite(def.angularVelocity) || !std::isfinite(def.gravityScale)) {
        log::Warn("physics: CreateBody needs finite position, angle, velocities and gravity scale");
        return {};
    }
    b2BodyDef bd;
    bd.type = ToBox2D(def.type);
    bd.position = def.position;
    bd.angle = def.angle;
    bd.linearVelocity = def.linearVelocity;
    bd.angularVelocity = def.angularVelocity;
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = def.linearDamping;
    bd.angularDamping = def.angularDamping;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    bd.enabled = def.simulated;

    std::uint32_t index;
    // The slot freed last is reused first. With bodies in slots 0, 1 and 2, destroying 1 and
    // creating another gives index 1 again under a newer generation; with no free slot the new
    // index is the old array size, here 3.
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    bd.userData.pointer = index;
    // Take this reference only after emplace_back, which may move the whole array. The generation
    // is not touched here: it was already moved on when the slot was freed.
    BodySlot& slot = impl_->bodies[index];
    slot.body = impl_->world->CreateBody(&bd);
    slot.userData = def.userData;
    return {index, slot.generation};
}

void PhysicsWorld::DestroyBody(BodyHandle body) {
    if (impl_->WorldLocked("DestroyBody")) return;
    BodySlot* slot = impl_->Body(body, "DestroyBody");
    if (!slot) return;
    // Box2D ends the contacts here and reports them, so the collider slots must still map its fixtures.
    impl_->world->DestroyBody(slot->body);
    // Box2D has already destroyed the fixtures along with the body, so only the slots are left to
    // clear. Resetting a slot wipes all but its generation, which moves on so that handles to
    // these colliders read invalid.
    for (std::uint32_t index : slot->colliders) {
        ColliderSlot& collider = impl_->colliders[index];
        collider = ColliderSlot{.generation = NextGeneration(collider.generation)};
        impl_->freeColliders.push_back(index);
    }
    slot->colliders.clear();
    slot->body = nullptr;
    // Without this step an old handle would match the next body placed in the slot.
    slot->generation = NextGeneration(slot->generation);
    slot->userData = nullptr;
    slot->callback.reset();
    impl_->freeBodies.push_back(body.index);
}

bool PhysicsWorld::IsValid(BodyHandle body) const {
    // A dead handle is an ordinary answer here, so this asks LiveBody, which needs no caller name,
    // instead of Body.
    return impl_->LiveBody(body) != nullptr;
}
std::size_t PhysicsWorld::BodyCount() const {
    // Counts Box2D's bodies, not slots: after three creations and one destruction this is 2, while
    // the slot array still holds 3.
    return static_cast<std::size_t>(impl_->world->GetBodyCount());
}

BodyType PhysicsWorld::GetType(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetType");
    // Static is also the answer for a dead handle; callers that must tell the two apart check
    // IsValid first.
    return slot ? FromBox2D(slot->body->GetType()) : BodyType::Static;
}
void PhysicsWorld::SetType(BodyHandle body, BodyType type) {
    if (impl_->WorldLocked("SetType")) return;
    if (BodySlot* slot = impl_->Body(body, "SetType")) slot->body->SetType(ToBox2D(type));
}

b2Vec2 PhysicsWorld::GetPosition(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetPosition");
    return slot ? slot->body->GetPosition() : b2Vec2{0.0f, 0.0f};
}
void PhysicsWorld::SetPosition(BodyHandle body, b2Vec2 position) {
    if (impl_->WorldLocked("SetPosition")) return;
    BodySlot* slot = impl_->Body(body, "SetPosition");
    if (!slot) return;
    if (!Finite(position)) {
        log::Warn("physics: SetPosition needs a finite position");
        return;
    }
    // SetTransform replaces position and angle together, so the current angle is passed back in.
    // SetAngle does the same with the position.
    slot->body->SetTransform(position, slot->body->GetAngle());
    // A sleeping body moved into something must notice it at the next step.
    if (slot->body->GetType() != b2_staticBody) slot->body->SetAwake(true);
}

float PhysicsWorld::GetAngle(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetAngle");
    return slot ? slot->body->GetAngle() : 0.0f;
}
void PhysicsWorld::SetAngle(BodyHandle body, float angle) {
    if (impl_->WorldLocked("SetAngle")) return;
    BodySlot* slot = impl_->Body(body, "SetAngle");
    if (!slot) return;
    if (!std::isfinite(angle)) {
        log::Warn("physics: SetAngle needs a finite angle");
        return;
    }
    slot->body->SetTransform(slot->body->GetPosition(), angle);
    if (slot->body->GetType() != b2_staticBody) slot->body->SetAwake(true);
}

b2Vec2 PhysicsWorld::GetLinearVelocity(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetLinearVelocity");
    return slot ? slot->body->GetLinearVelocity() : b2Vec2{0.0f, 0.0f};
}
void PhysicsWorld::SetLinearVelocity(BodyHandle body, b2Vec2 velocity) {
    // No lock check, unlike SetPosition: a velocity change touches neither contacts nor the broad
    // phase. Box2D wakes the body itself for a non-zero velocity and ignores the call on a static
    // one.
    BodySlot* slot = impl_->Body(body, "SetLinearVelocity");
    if (!slot) return;
    if (!Finite(velocity)) {
        log::Warn("physics: SetLinearVelocity needs a finite velocity");
        return;
    }
    slot->body->SetLinearVelocity(velocity);
}

float PhysicsWorld::GetAngularVelocity(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetAngularVelocity");
    return slot ? slot->body->GetAngularVelocity() : 0.0f;
}
void PhysicsWorld::SetAngularVelocity(BodyHandle body, float velocity) {
    BodySlot* slot = impl_->Body(body, "SetAngularVelocity");
    if (!slot) return;
    if (!std::isfinite(velocity)) {
        log::Warn("physics: SetAngularVelocity needs a finite velocity");
        return;
    }
    slot->body->SetAngularVelocity(velocity);
}

float PhysicsWorld::GetGravityScale(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetGravityScale");
    return slot ? slot->body->GetGravityScale() : 0.0f;
}
void PhysicsWorld::SetGravityScale(BodyHandle body, float scale) {
    BodySlot* slot = impl_->Body(body, "SetGravityScale");
    if (!slot) return;
    if (!std::isfinite(scale)) {
        log::Warn("physics: SetGravityScale needs a finite scale");
        return;
    }
    slot->body->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, so a sleeping one would hang
    // where it is until something else disturbed it.
    slot->body->SetAwake(true);
}

bool PhysicsWorld::IsBullet(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "IsBullet");
    return slot && slot->body->IsBullet();
}
void PhysicsWorld::SetBullet(BodyHandle body, bool bullet) {
    if (BodySlot* slot = impl_->Body(body, "SetBullet")) slot->body->SetBullet(bullet);
}

bool PhysicsWorld::IsSimulated(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "IsSimulated");
    return slot && slot->body->IsEnabled();
}
void PhysicsWorld::SetSimulated(BodyHandle body, bool simulated) {
    // Disabling a body makes Box2D remove its fixtures from the broad phase and destroy its
    // contacts, which is not allowed in the middle of a step.
    if (impl_->WorldLocked("SetSimulated")) return;
    if (BodySlot* slot = impl_->Body(body, "SetSimulated")) slot->body->SetEnabled(simulated);
}

float PhysicsWorld::GetMass(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetMass");
    return slot ? slot->body->GetMass() : 0.0f;
}

void PhysicsWorld::ApplyForce(BodyHandle body, b2Vec2 force, b2Vec2 worldPoint) {
    BodySlot* slot = impl_->Body(body, "ApplyForce");
    // Non-finite input is dropped without a log here and in the other force and impulse calls. The
    // final true wakes a sleeping body, which would otherwise ignore the push. A force acts over
    // the next step, while an impulse changes the velocity at once; a point away from the centre
    // of mass also adds spin.
    if (slot && Finite(force) && Finite(worldPoint)) slot->body->ApplyForce(force, worldPoint, true);
}
void PhysicsWorld::ApplyForceToCenter(BodyHandle body, b2Vec2 force) {
    BodySlot* slot = impl_->Body(body, "ApplyForceToCenter");
    if (slot && Finite(force)) slot->body->ApplyForceToCenter(force, true);
}
void PhysicsWorld::ApplyImpulse(BodyHandle body, b2Vec2 impulse, b2Vec2 worldPoint) {
    BodySlot* slot = impl_->Body(body, "ApplyImpulse");
    if (slot && Finite(impulse) && Finite(worldPoint))
        slot->body->ApplyLinearImpulse(impulse, worldPoint, true);
}
void PhysicsWorld::ApplyImpulseToCenter(BodyHandle body, b2Vec2 impulse) {
    BodySlot* slot = impl_->Body(body, "ApplyImpulseToCenter");
    if (slot && Finite(impulse)) slot->body->ApplyLinearImpulseToCenter(impulse, true);
}
void PhysicsWorld::ApplyTorque(BodyHandle body, float torque) {
    BodySlot* slot = impl_->Body(body, "ApplyTorque");
    if (slot && std::isfinite(torque)) slot->body->ApplyTorque(torque, true);
}
void PhysicsWorld::ApplyAngularImpulse(BodyHandle body, float impulse) {
    BodySlot* slot = impl_->Body(body, "ApplyAngularImpulse");
    if (slot && std::isfinite(impulse)) slot->body->ApplyAngularImpulse(impulse, true);
}

void* PhysicsWorld::GetUserData(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetUserData");
    return slot ? slot->userData : nullptr;
}
void PhysicsWorld::SetUserData(BodyHandle body, void* userData) {
    if (BodySlot* slot = impl_->Body(body, "SetUserData")) slot->userData = userData;
}

void PhysicsWorld::SetContactCallback(BodyHandle body, ContactCallback callback) {
    BodySlot* slot = impl_->Body(body, "SetContactCallback");
    if (!slot) return;
    // An empty callback clears the slot. The shared_ptr lets anyone holding a copy keep the old
    // callable alive while this call replaces it or the body is destroyed.
    slot->callback = callback ? std::make_shared<ContactCallback>(std::move(callback)) : nullptr;
}

// ---- [colliders]

namespace {

// The Box2D shapes of a collider definition, or a reason it has none.
struct ShapeList {
    b2CircleShape circle;
    b2PolygonShape box;
    std::vector<b2EdgeShape> edges;
    // Null means the shapes are usable. Otherwise it is the phrase that completes the log line
    // "AddCollider needs ...", so write it as a noun phrase.
    const char* problem = nullptr;
};

ShapeList MakeShapes(const ColliderDef& def) {
    ShapeList shapes;
    if (!Finite(def.offset)) {
        shapes.problem = "a finite offset";
        return shapes;
    }
    switch (def.shape) {
        case ColliderShape::Circle:
            if (!std::isfinite(def.radius) || def.radius <= 0.0f) {
                shapes.problem = "a positive radius";
                break;
            }
            shapes.circle.m_p = def.offset;
            shapes.circle.m_radius = def.radius;
            break;
        case ColliderShape::Box:
            if (!Finite(def.size) || def.size.x <= b2_linearSlop || def.size.y <= b2_linearSlop) {
                shapes.problem = "a box size above 0.005 on both axes";
                break;
            }
            // SetAsBox takes half extents: a size of 2 by 1 becomes 1 and 0.5, centred on the
            // offset and not rotated against the body.
            shapes.box.SetAsBox(0.5f * def.size.x, 0.5f * def.size.y, def.offset, 0.0f);
            break;
        case ColliderShape::Edge:
            if (def.points.size() < 2) {
                shapes.problem = "at least two edge points";
                break;
            }
            // Each neighbouring pair of points becomes one segment, so 4 points give 3 edges. The
            // chain is left open; a closed outline has to repeat its first point at the end.
            for (std::size_t i = 0; i + 1 < def.points.size(); ++i) {
                const b2Vec2 a = def.points[i] + def.offset;
                const b2Vec2 b = def.points[i + 1] + def.offset;
                // Box2D needs a direction for an edge's normal: a zero-length segment would divide by 0.
                if (!Finite(a) || !Finite(b) || b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) {
                    // The break leaves only the loop, and segments built so far stay in the list.
                    // The caller must therefore check problem before using any shape.
                    shapes.problem = "finite edge points at least 0.005 apart";
                    break;
                }
                b2EdgeShape& edge = shapes.edges.emplace_back();
                // Two-sided edges collide from both sides, so the order of the points does not
                // matter.
                edge.SetTwoSided(a, b);
            }
            break;
    }
    return shapes;
}

}  // namespace

ColliderHandle PhysicsWorld::AddCollider(BodyHandle body, const ColliderDef& def) {
    if (impl_->WorldLocked("AddCollider")) return {};
    BodySlot* bodySlot = impl_->Body(body, "AddCollider");
    if (!bodySlot) return {};
    if (!CollisionLayers::IsValid(def.layer)) {
        log::Warn("physics: AddCollider: layer {} is out of range 0..31", def.layer);
        return {};
    }
    // Shapes are built and checked before a slot is taken, so a refusal cannot leave a live slot
    // without fixtures.
    const ShapeList shapes = MakeShapes(def);
    if (shapes.problem) {
        log::Warn("physics: AddCollider needs {}", shapes.problem);
        return {};
    }

    std::uint32_t index;
    if (!impl_->freeColliders.empty()) {
        index = impl_->freeColliders.back();
        impl_->freeColliders.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->colliders.size());
        impl_->colliders.emplace_back();
    }
    ColliderSlot& slot = impl_->colliders[index];
    slot.alive = true;
    slot.body = body.index;
    slot.layer = def.layer;
    slot.enabled = def.enabled;
    slot.trigger = def.isTrigger;
    slot.userData = def.userData;

    b2FixtureDef fd;
    fd.density = def.density;
    fd.friction = def.friction;
    fd.restitution = def.restitution;
    fd.isSensor = def.isTrigger;
    // Fixtures of an edge chain all carry the same collider index, so a hit on any segment maps
    // back to the one collider.
    fd.userData.pointer = index;
    auto attach = [&](const b2Shape& shape) {
        // Pointing at a local shape is enough, since CreateFixture clones it.
        fd.shape = &shape;
        slot.fixtures.push_back(bodySlot->body->CreateFixture(&fd));
    };
    switch (def.shape) {
        case ColliderShape::Circle:
            attach(shapes.circle);
            break;
        case ColliderShape::Box:
            attach(shapes.box);
            break;
        case ColliderShape::Edge:
            for (const b2EdgeShape& edge : shapes.edges) attach(edge);
            break;
    }
    bodySlot->colliders.push_back(index);
    return {index, slot.generation};
}

void PhysicsWorld::DestroyCollider(ColliderHandle collider) {
    if (impl_->WorldLocked("DestroyCollider")) return;
    ColliderSlot* slot = impl_->Collider(collider, "DestroyCollider");
    if (!slot) return;
    BodySlot& body = impl_->bodies[slot->body];
    // The slot must stay filled until this loop ends, because Box2D reports the ended contacts
    // while it destroys the fixtures and they still have to map to this collider.
    for (b2Fixture* fixture : slot->fixtures) body.body->DestroyFixture(fixture);  // reports exits
    // If the index stayed in the body's list, a later DestroyBody would free the slot a second
    // time, or wipe a collider of another body that had reused it.
    std::erase(body.colliders, collider.index);
    *slot = ColliderSlot{.generation = NextGeneration(slot->generation)};
    impl_->freeColliders.push_back(collider.index);
}

bool PhysicsWorld::IsValid(ColliderHandle collider) const {
    return impl_->LiveCollider(collider) != nullptr;
}

BodyHandle PhysicsWorld::GetBody(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "GetBody");
    // The stored body index cannot be stale, because DestroyBody frees a body's colliders with it;
    // the handle is rebuilt from that index.
    return slot ? impl_->BodyHandleOf(slot->body) : BodyHandle{};
}

std::vector<ColliderHandle> PhysicsWorld::GetColliders(BodyHandle body) const {
    std::vector<ColliderHandle> result;
    if (const BodySlot* slot = impl_->Body(body, "GetColliders")) {
        // Colliders come out in the order they were added, as removal keeps the order of the rest.
        for (std::uint32_t index : slot->colliders) result.push_back(impl_->ColliderHandleOf(index));
    }
    return result;
}

bool PhysicsWorld::IsEnabled(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "IsEnabled");
    return slot && slot->enabled;
}
void PhysicsWorld::SetEnabled(ColliderHandle collider, bool enabled) {
    if (impl_->WorldLocked("SetEnabled")) return;
    ColliderSlot* slot = impl_->Collider(collider, "SetEnabled");
    // An unchanged flag returns early and saves the refilter.
    if (!slot || slot->enabled == enabled) return;
    slot->enabled = enabled;
    impl_->Refilter(*slot);
}

bool PhysicsWorld::IsTrigger(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "IsTrigger");
    return slot && slot->trigger;
}
void PhysicsWorld::SetTrigger(ColliderHandle collider, bool trigger) {
    if (impl_->WorldLocked("SetTrigger")) return;
    ColliderSlot* slot = impl_->Collider(collider, "SetTrigger");
    if (!slot) return;
    slot->trigger = trigger;
    // Box2D wakes the body only when the sensor flag really changes, so repeating the same value
    // does no harm.
    for (b2Fixture* fixture : slot->fixtures) fixture->SetSensor(trigger);
}

int PhysicsWorld::GetLayer(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "GetLayer");
    // 0 is also a real layer, so it does not prove that the handle is live.
    return slot ? slot->layer : 0;
}
void PhysicsWorld::SetLayer(ColliderHandle collider, int layer) {
    if (impl_->WorldLocked("SetLayer")) return;
    ColliderSlot* slot = impl_->Collider(collider, "SetLayer");
    if (!slot) return;
    if (!CollisionLayers::IsValid(layer)) {
        log::Warn("physics: SetLayer: layer {} is out of range 0..31", layer);
        return;
    }
    slot->layer = layer;
    impl_->Refilter(*slot);
}

void* PhysicsWorld::GetUserData(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "GetUserData");
    return slot ? slot->userData : nullptr;
}
void PhysicsWorld::SetUserData(ColliderHandle collider, void* userData) {
    if (ColliderSlot* slot = impl_->Collider(collider, "SetUserData")) slot->userData = userData;
}

}  // namespace zeph::engine
