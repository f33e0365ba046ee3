/*
 * Holds the one physics state of the scene and carries data between components and the
 * PhysicsWorld inside it. Simulate pushes changed Transforms into the world, applies pending
 * moves, steps, writes moved bodies back to their Transforms and then delivers the contacts queued
 * during the step. Queries go the other way: raw world hits are turned into hits on components
 * through the ids stored as user data. The state is made on first use and dropped by Reset, and
 * its epoch lets components tell a new state from the one they joined.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/SceneBodies.h"

#include <cmath>
#include <exception>
#include <numbers>

// Sections: [state] [linked bodies] [step] [delivery] [world settings and layers] [queries]

namespace zeph::engine {

namespace pi = physics_internal;

namespace {

// Degrees per radian. Angles from Transforms are in degrees and the world's are in radians, so
// multiply on the way out and divide on the way in: 90 / kDegrees is about 1.571.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// ---- [state]

// Never freed, so that components destroyed during static destruction still find a (possibly empty)
// slot rather than a destroyed one.
std::unique_ptr<pi::SceneState>& Slot() {
    static auto* slot = new std::unique_ptr<pi::SceneState>();
    return *slot;
}
// Outlives the state, so an epoch is not used again after a Reset. The first state gets 1, which
// leaves 0 free to mean "none".
std::uint64_t lastEpoch = 0;
int installGeneration = 0;

}  // namespace

namespace physics_internal {

SceneState* Current() {
    return Slot().get();
}

// Finds the state only if it is still the one the caller joined. After epoch 1 is reset and a new
// state gets epoch 2, a caller holding 1 gets null and does not touch a world that never knew it.
SceneState* Current(std::uint64_t epoch) {
    SceneState* s = Slot().get();
    return s && epoch != 0 && s->epoch == epoch ? s : nullptr;
}

SceneState& Get() {
    std::unique_ptr<SceneState>& slot = Slot();
    if (!slot) {
        slot = std::make_unique<SceneState>();
        slot->epoch = ++lastEpoch;
        slot->world = std::make_unique<PhysicsWorld>();
    }
    return *slot;
}

Vec2 PositionOf(const Transform& t) {
    return t.Position().XY();
}

// Takes the heading of the rotated right vector in the xy plane, so the result lies within -180 to
// 180: a turn of 270 degrees comes back as -90.
float AngleOf(const Transform& t) {
    const Vec3 right = t.Rotation() * Vec3::Right();
    return std::atan2(right.y, right.x) * kDegrees;
}

// User data is an id looked up in byId, not a pointer to the component. An unknown id and a
// collider that has been destroyed both give null.
Collider2D* ColliderById(const SceneState& s, std::uintptr_t id) {
    const auto it = s.byId.find(id);
    return it == s.byId.end() ? nullptr : it->second.Get();
}

Collider2D* ColliderOf(const SceneState& s, ColliderHandle handle) {
    if (!s.world->IsValid(handle)) return nullptr;
    return ColliderById(s, reinterpret_cast<std::uintptr_t>(s.world->GetUserData(handle)));
}

// ---- [linked bodies]

namespace {

// Runs inside PhysicsWorld::Step's delivery: only queue, so that handlers see the Transforms already
// following their bodies.
void QueueContact(const ContactEvent& e) {
    SceneState* s = Current();
    if (!s) return;
    Collider2D* self = ColliderOf(*s, e.collider);
    // Colliders made directly on the world have no component to tell, so their events end here.
    if (!self) return;
    QueuedContact& q = s->queue.emplace_back();
    q.phase = e.phase;
    q.trigger = e.isTrigger;
    q.self = self;
    // Resolved from the user data kept in the event, not from otherCollider, whose handle may
    // already be invalid in an exit.
    q.other = ColliderById(*s, reinterpret_cast<std::uintptr_t>(e.otherColliderUserData));
    q.point = FromB2(e.point);
    // The event's normal points from this collider to the other, while ContactPoint2D promises the
    // opposite direction.
    q.normal = -FromB2(e.normal);
}

}  // namespace

// Creates a body at the Transform's pose and records that pose twice, as the Transform gives it
// and as the world gives it. Later changes on either side are found by exact comparison with its
// own record, so rounding between the two does not look like movement.
BodyHandle CreateLinkedBody(SceneState& s, BodyLink& link, BodyDef def) {
    const Vec2 position = PositionOf(*link.transform);
    const float angle = AngleOf(*link.transform);
    def.position = ToB2(position);
    def.angle = angle / kDegrees;
    link.body = s.world->CreateBody(def);
    // A body the world did not create never enters s.links, so the loops over the list need no
    // validity check.
    if (!s.world->IsValid(link.body)) return link.body;
    s.world->SetContactCallback(link.body, QueueContact);
    link.transformPosition = position;
    link.transformAngle = angle;
    link.bodyPosition = FromB2(s.world->GetPosition(link.body));
    link.bodyAngle = s.world->GetAngle(link.body);
    // The link stores its own index so that DestroyLinkedBody can remove it without a search. The
    // list holds the link's address, so the link must stay in place until it is removed.
    link.slot = s.links.size();
    s.links.push_back(&link);
    return link.body;
}

// Removes by moving the last link into the gap. With four links and slot 1 leaving, the link from
// slot 3 moves to 1 and has its slot updated. List order therefore changes, and this must not run
// during a walk over s.links.
void DestroyLinkedBody(SceneState& s, BodyLink& link) {
    // The address test keeps a link with an outdated slot from removing another link that now sits
    // there.
    if (link.slot != kNoSlot && link.slot < s.links.size() && s.links[link.slot] == &link) {
        s.links[link.slot] = s.links.back();
        s.links[link.slot]->slot = link.slot;
        s.links.pop_back();
    }
    if (s.world->IsValid(link.body)) s.world->DestroyBody(link.body);
    link.body = {};
    link.slot = kNoSlot;
}

// Compares each Transform with the value last seen on it, not with the body. A Transform nobody
// touched leaves its body alone, and position and angle are checked apart, so turning an object
// does not also reset its body's position.
void PushTransforms(SceneState& s) {
    PhysicsWorld& world = *s.world;
    for (BodyLink* link : s.links) {
        const Vec2 position = PositionOf(*link->transform);
        if (position != link->transformPosition) {
            world.SetPosition(link->body, ToB2(position));
            link->transformPosition = position;
            link->bodyPosition = FromB2(world.GetPosition(link->body));
        }
        const float angle = AngleOf(*link->transform);
        if (angle != link->transformAngle) {
            world.SetAngle(link->body, angle / kDegrees);
            link->transformAngle = angle;
            link->bodyAngle = world.GetAngle(link->body);
        }
    }
    std::vector<Collider2D*> reshape;
    for (Collider2D* c : s.colliders) {
        ColliderRuntime& rt = c->runtime_;
        const int layer = c->gameObject()->Layer();
        if (layer != rt.layer) {
            // Stored before the range check, so a bad layer is reported once when it changes and
            // not on every push.
            rt.layer = layer;
            if (CollisionLayers::IsValid(layer)) {
                world.SetLayer(rt.collider, layer);
            } else {
                log::Warn("physics: object '{}' is on layer {}, out of range 0..31; its collider stays on {}",
                          c->gameObject()->Name(), layer, world.GetLayer(rt.collider));
            }
        }
        if (c->transform()->LossyScale() != rt.scale) reshape.push_back(c);
    }
    // Rebuilding reorders the list, so it waits until the walk is over.
    for (Collider2D* c : reshape) c->ShapeChanged();
}

}  // namespace physics_internal

// ---- [step]

PhysicsWorld& Physics2D::World() {
    return *pi::Get().world;
}

int Physics2D::NextInstall() {
    return ++installGeneration;
}
int Physics2D::InstalledGeneration() {
    return installGeneration;
}

void Physics2D::SyncTransforms() {
    pi::SceneState* s = pi::Current();
    if (!s) return;
    if (s->stepping) {
        log::Warn("physics: SyncTransforms from inside a contact handler, skipped");
        return;
    }
    pi::PushTransforms(*s);
}

namespace {

void Deliver(std::vector<pi::QueuedContact>& events);

}  // namespace

// Runs one step. The order matters: Transforms go in before moves are worked out, and poses come
// back before handlers run, so handlers see objects where the step left them.
void Physics2D::Simulate(float dt) {
    pi::SceneState* s = pi::Current();
    if (!s) return;  // nothing has used physics: nothing moves
    if (s->stepping) {
        log::Warn("physics: a step from inside a contact handler, skipped");
        return;
    }
    if (!std::isfinite(dt) || dt <= 0.0f) {
        log::Warn("physics: a step needs a finite, positive time (got {})", dt);
        return;
    }
    // Stays set until delivery is over, which makes Simulate, SyncTransforms and Reset refuse
    // calls from a handler.
    s->stepping = true;
    PhysicsWorld& world = *s->world;
    pi::PushTransforms(*s);

    // A kinematic MovePosition travels at the speed that gets it there in this step, so it pushes what
    // is on the way; other bodies are placed.
    for (pi::BodyLink* link : s->links) {
        Rigidbody2D* rb = link->rigidbody;
        // A link without a Rigidbody2D belongs to a collider's own body, which has no pending
        // move.
        if (!rb || !rb->runtime_.moving) continue;
        pi::RigidbodyRuntime& rt = rb->runtime_;
        if (rb->type_ == BodyType::Kinematic) {
            // The travel speed replaces the body's velocity for this step only. With dt 0.02, a
            // target 3 units away needs 150 units per second, and the earlier velocity is put back
            // after the step.
            rt.velocityBeforeMove = FromB2(world.GetLinearVelocity(link->body));
            const Vec2 from = FromB2(world.GetPosition(link->body));
            world.SetLinearVelocity(link->body, ToB2((rt.moveTarget - from) / dt));
        } else {
            world.SetPosition(link->body, ToB2(rt.moveTarget));
            link->bodyPosition = FromB2(world.GetPosition(link->body));
            rt.moving = false;
        }
    }

    world.Step(dt);

    for (pi::BodyLink* link : s->links) {
        Rigidbody2D* rb = link->rigidbody;
        if (!rb) continue;
        pi::RigidbodyRuntime& rt = rb->runtime_;
        // Still set only for kinematic bodies here. Placing the body on the target removes
        // whatever the step left over, and restoring the velocity keeps it from travelling on.
        // This comes before the static and simulated test so that the flag is cleared for those
        // bodies too.
        if (rt.moving) {
            world.SetLinearVelocity(link->body, ToB2(rt.velocityBeforeMove));
            world.SetPosition(link->body, ToB2(rt.moveTarget));
            rt.moving = false;
        }
        if (world.GetType(link->body) == BodyType::Static || !world.IsSimulated(link->body)) continue;
        Transform& t = *link->transform;
        const Vec2 position = FromB2(world.GetPosition(link->body));
        if (position != link->bodyPosition) {
            // Physics knows nothing of z, so the object keeps its own.
            t.SetPosition({position.x, position.y, t.Position().z});
            link->bodyPosition = position;
            // Read back so that it equals what the next push will read. If a body falls from 5 to
            // 4.9 and the record stayed at 5, PushTransforms would take the change for a move by
            // the user and place the body again.
            link->transformPosition = pi::PositionOf(t);
        }
        const float angle = world.GetAngle(link->body);
        if (angle != link->bodyAngle) {
            // Replaces the whole rotation with one about z, so any tilt about x or y is lost once
            // the body turns.
            t.SetRotation(Quat::AngleAxis(angle * kDegrees, Vec3::Forward()));
            link->bodyAngle = angle;
            link->transformAngle = pi::AngleOf(t);
        }
    }

    std::vector<pi::QueuedContact> events;
    // Delivery walks a local list, so nothing added to the state's queue meanwhile can invalidate
    // the iteration.
    events.swap(s->queue);
    Deliver(events);
    // A handler cannot reset the state (Reset refuses while stepping), so s is still the state.
    s->stepping = false;
}

// ---- [delivery]

namespace {

std::string_view NameOf(const Handle<GameObject>& object) {
    return object ? std::string_view(object->Name()) : std::string_view("(destroyed)");
}

// The handle tells whether the component still exists; the receiver pointer is another base of the
// same object and may be used only after that check.
struct Receiver {
    Handle<Component> component;
    ContactReceiver2D* receiver;
};

void Call(ContactReceiver2D& r, const pi::QueuedContact& q, Collider2D* self, Collider2D* other) {
    if (q.trigger) {
        switch (q.phase) {
            case ContactPhase::Enter:
                r.OnTriggerEnter2D(other);
                break;
            case ContactPhase::Stay:
                r.OnTriggerStay2D(other);
                break;
            case ContactPhase::Exit:
                r.OnTriggerExit2D(other);
                break;
        }
        return;
    }
    const bool enter = q.phase == ContactPhase::Enter;
    // Only an enter carries a contact. For stay and exit the count is 0, so GetContact does not
    // hand out the point stored here.
    const Collision2D collision(other, self, enter ? 1 : 0, {q.point, q.normal});
    switch (q.phase) {
        case ContactPhase::Enter:
            r.OnCollisionEnter2D(collision);
            break;
        case ContactPhase::Stay:
            r.OnCollisionStay2D(collision);
            break;
        case ContactPhase::Exit:
            r.OnCollisionExit2D(collision);
            break;
    }
}

// Handlers may deactivate, destroy (even at once) or pool either side, so every object is re-read
// through a handle before each call. An enter or stay whose side has left since is dropped: its exit
// follows after the next step. Exits reach an active object even when its collider has left.
void Deliver(std::vector<pi::QueuedContact>& events) {
    std::vector<Receiver> receivers;
    for (const pi::QueuedContact& q : events) {
        const Handle<Collider2D> selfHandle = q.self;
        Collider2D* self = selfHandle.Get();
        // With the receiving collider destroyed there is no object left to ask for receivers, so
        // even an exit is dropped.
        if (!self) continue;
        const Handle<GameObject> object = self->gameObject();
        if (!object->ActiveInHierarchy()) continue;
        if (q.phase != ContactPhase::Exit) {
            const Collider2D* other = q.other.Get();
            if (!self->IsInWorld() || !other || !other->IsInWorld()) continue;
        }
        // The receivers are listed before any is called, because a handler may add or remove
        // components and shift the indices. Reusing the vector saves an allocation per event.
        receivers.clear();
        for (int i = 0; i < object->ComponentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (auto* r = c->As<ContactReceiver2D>()) receivers.push_back({c, r});
        }
        for (const Receiver& r : receivers) {
            if (!r.component || !object || !object->ActiveInHierarchy()) continue;
            // Catching per receiver lets the others still get the event, and lets Simulate reach
            // the line that clears stepping.
            try {
                Call(*r.receiver, q, selfHandle.Get(), q.other.Get());
            } catch (const std::exception& ex) {
                log::Error("physics: a contact handler on '{}' threw: {}", NameOf(object), ex.what());
            } catch (...) {
                log::Error("physics: a contact handler on '{}' threw", NameOf(object));
            }
        }
    }
}

}  // namespace

// ---- [world settings and layers]

Vec2 Physics2D::Gravity() {
    return FromB2(World().Gravity());
}
void Physics2D::SetGravity(Vec2 gravity) {
    World().SetGravity(ToB2(gravity));
}
bool Physics2D::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}

void Physics2D::SetLayerName(int layer, std::string_view name) {
    World().SetLayerName(layer, name);
}
int Physics2D::NameToLayer(std::string_view name) {
    return World().Layers().NameToLayer(name);
}
std::string_view Physics2D::LayerToName(int layer) {
    return World().Layers().Name(layer);
}
std::uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    return World().Layers().GetMask(names);
}
void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    World().SetLayerCollision(a, b, collide);
}
// Both names must be known before anything changes. An empty name counts as unknown, and when both
// are missing the log mentions only the first.
void Physics2D::SetLayerCollision(std::string_view a, std::string_view b, bool collide) {
    const int la = NameToLayer(a);
    const int lb = NameToLayer(b);
    if (la < 0 || lb < 0) {
        log::Warn("physics: SetLayerCollision: no layer is named '{}'", la < 0 ? a : b);
        return;
    }
    SetLayerCollision(la, lb, collide);
}
bool Physics2D::GetLayerCollision(int a, int b) {
    return World().Layers().Collide(a, b);
}

// Drops the world with its bodies, gravity and layer settings. The next call that needs a state
// builds a fresh one with a higher epoch, and components still holding the old epoch no longer
// match it.
void Physics2D::Reset() {
    pi::SceneState* s = pi::Current();
    if (s && s->stepping) {
        log::Warn("physics: Reset from inside a contact handler, skipped");
        return;
    }
    Slot().reset();
}

// ---- [queries]

namespace {

// Hits on colliders that no component owns (made on the world directly) are left out.
RaycastHit2D ToHit(const pi::SceneState& s, const RaycastHit& h) {
    RaycastHit2D hit;
    Collider2D* collider = pi::ColliderOf(s, h.collider);
    if (!collider) return hit;
    hit.collider = collider;
    hit.rigidbody = collider->attachedRigidbody();
    hit.gameObject = collider->gameObject();
    hit.transform = collider->transform();
    hit.point = FromB2(h.point);
    hit.normal = FromB2(h.normal);
    hit.centroid = FromB2(h.centroid);
    hit.distance = h.distance;
    hit.fraction = h.fraction;
    return hit;
}

std::vector<RaycastHit2D> ToHits(const pi::SceneState& s, const std::vector<RaycastHit>& hits) {
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (const RaycastHit& h : hits) {
        // Keeps the world's order. The result can be shorter than the input, since hits without a
        // component convert to false.
        if (RaycastHit2D hit = ToHit(s, h)) out.push_back(hit);
    }
    return out;
}

// Asks for the full list only when the nearest hit has no component. With such a collider at
// distance 2 and a component's at 5, the nearest converts to an empty hit and the list yields the
// one at 5. This relies on all() returning the nearest first.
RaycastHit2D First(const pi::SceneState& s, const std::optional<RaycastHit>& nearest, const auto& all) {
    if (!nearest) return {};
    if (RaycastHit2D hit = ToHit(s, *nearest)) return hit;
    const std::vector<RaycastHit2D> hits = ToHits(s, all());
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> ToColliders(const pi::SceneState& s, const std::vector<ColliderHandle>& handles) {
    std::vector<Collider2D*> out;
    out.reserve(handles.size());
    for (ColliderHandle h : handles) {
        if (Collider2D* c = pi::ColliderOf(s, h)) out.push_back(c);
    }
    return out;
}

}  // namespace

// Queries read the world as it stands. A Transform moved since the last push is not seen until
// SyncTransforms or Simulate runs.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    const pi::SceneState& s = pi::Get();
    return First(s, s.world->Raycast(ToB2(origin), ToB2(direction), distance, layerMask),
                 [&] { return s.world->RaycastAll(ToB2(origin), ToB2(direction), distance, layerMask); });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                std::uint32_t layerMask) {
    const pi::SceneState& s = pi::Get();
    return ToHits(s, s.world->RaycastAll(ToB2(origin), ToB2(direction), distance, layerMask));
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   std::uint32_t layerMask) {
    const pi::SceneState& s = pi::Get();
    return First(s, s.world->CircleCast(ToB2(origin), radius, ToB2(direction), distance, layerMask), [&] {
        return s.world->CircleCastAll(ToB2(origin), radius, ToB2(direction), distance, layerMask);
    });
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   std::uint32_t layerMask) {
    const pi::SceneState& s = pi::Get();
    return ToHits(s, s.world->CircleCastAll(ToB2(origin), radius, ToB2(direction), distance, layerMask));
}

void Physics2D::CircleCastInOrder(Vec2 origin, float radius, Vec2 direction, float distance,
                                  std::uint32_t layerMask, CastStorage& storage, HitVisitor2D visit,
                                  void* context) {
    // The lambda below captures nothing and gets its data through the void pointer, so the state,
    // visitor and caller's context are bundled here. The bundle lives on the stack and is valid
    // only during this call.
    struct Walk {
        const pi::SceneState& s;
        HitVisitor2D visit;
        void* context;
    } walk{pi::Get(), visit, context};
    walk.s.world->CircleCastInOrder(
        ToB2(origin), radius, ToB2(direction), distance, layerMask, storage.hits,
        [](void* w, const RaycastHit& h) {
            const Walk& self = *static_cast<const Walk*>(w);
            const RaycastHit2D hit = ToHit(self.s, h);
            // True continues the walk, so the visitor ends it by returning false.
            return !hit || self.visit(self.context, hit);  // a collider no component owns is passed over
        },
        &walk);
}

// Returns the first collider in the world's order and compares no distances, so it need not be the
// closest one.
Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, std::uint32_t layerMask) {
    const std::vector<Collider2D*> all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, std::uint32_t layerMask) {
    const pi::SceneState& s = pi::Get();
    return ToColliders(s, s.world->OverlapCircleAll(ToB2(point), radius, layerMask));
}

}  // namespace zeph::engine
