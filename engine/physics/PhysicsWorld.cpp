#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/internal/ShapeSweep.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

// Sections: [slots and events] [Impl] [world and layers] [bodies] [colliders] [events] [queries]

namespace zeph::engine {

namespace {

namespace pi = physics_internal;

// ---- [slots and events]

struct BodySlot {
    b2Body* body = nullptr;  // null: the slot is free
    std::uint32_t generation = 1;
    void* userData = nullptr;
    // Shared so a handler that destroys its own body (or replaces its callback) is not running a
    // destroyed function.
    std::shared_ptr<ContactCallback> callback;
    std::vector<std::uint32_t> colliders;
};

struct ColliderSlot {
    bool alive = false;
    std::uint32_t generation = 1;
    std::uint32_t body = 0;
    std::vector<b2Fixture*> fixtures;  // one, or one per segment of a chain
    int layer = 0;
    bool enabled = true;
    bool trigger = false;
    void* userData = nullptr;
};

struct PendingEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    ColliderHandle collider[2];
    BodyHandle body[2];
    void* bodyUserData[2] = {nullptr, nullptr};
    void* colliderUserData[2] = {nullptr, nullptr};
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};  // from side 0 to side 1
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

std::uint64_t KeyOf(ColliderHandle h) {
    return (std::uint64_t{h.index} << 32) | h.generation;
}
ColliderHandle HandleOf(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key & 0xFFFFFFFFu)};
}

struct PairState {
    int touching = 0;  // Box2D contacts of the pair that touch (a chain has one per segment)
    std::uint64_t enteredStep = 0;
};

std::uint32_t NextGeneration(std::uint32_t g) {
    return g + 1 == 0 ? 1 : g + 1;
}

bool Finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

BodyType FromBox2D(b2BodyType type) {
    switch (type) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            return BodyType::Dynamic;
    }
    return BodyType::Dynamic;
}

// A query's validated ray: unit direction and a finite length.
struct QueryRay {
    b2Vec2 origin;
    b2Vec2 direction;
    float distance;
};

std::optional<QueryRay> CheckRay(const char* what, b2Vec2 origin, b2Vec2 direction, float distance) {
    const float length = Finite(direction) ? direction.Length() : 0.0f;
    if (!Finite(origin) || length <= b2_epsilon || std::isnan(distance) || distance <= 0.0f) {
        log::Warn("physics: {} needs a finite origin, a non-zero direction and a positive distance", what);
        return std::nullopt;
    }
    return QueryRay{origin, (1.0f / length) * direction, std::min(distance, PhysicsWorld::kMaxQueryDistance)};
}

void SortNearestFirst(std::vector<RaycastHit>& hits) {
    // One hit per collider (a chain's segments are one collider), then nearest first; the index breaks
    // ties so equal distances come back in the same order every run.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.collider.index != b.collider.index ? a.collider.index < b.collider.index
                                                    : a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
               hits.end());
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

// ---- [Impl]

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
    explicit Impl(const PhysicsWorldDef& def)
        : layers(def.layers),
          velocityIterations(def.velocityIterations),
          positionIterations(def.positionIterations),
          queriesHitTriggers(def.queriesHitTriggers),
          world(std::make_unique<b2World>(def.gravity)) {
        world->SetContactListener(this);
        world->SetContactFilter(this);
    }
    ~Impl() override {
        // Box2D reports nothing while it frees itself, but make sure of it.
        world->SetContactListener(nullptr);
        world->SetContactFilter(nullptr);
    }

    CollisionLayers layers;
    int velocityIterations;
    int positionIterations;
    bool queriesHitTriggers;
    std::vector<BodySlot> bodies;
    std::vector<std::uint32_t> freeBodies;
    std::vector<ColliderSlot> colliders;
    std::vector<std::uint32_t> freeColliders;
    std::map<PairKey, PairState> pairs;  // ordered: stay events come out in the same order every run
    std::vector<PendingEvent> pending;
    std::uint64_t stepIndex = 0;
    bool delivering = false;
    std::unique_ptr<b2World> world;  // last: destroyed first, while the slots it points into exist

    // Lookups that log misuse.
    BodySlot* Body(BodyHandle h, const char* what) {
        if (BodySlot* slot = LiveBody(h)) return slot;
        log::Warn("physics: {} through an invalid body handle", what);
        return nullptr;
    }
    ColliderSlot* Collider(ColliderHandle h, const char* what) {
        if (ColliderSlot* slot = LiveCollider(h)) return slot;
        log::Warn("physics: {} through an invalid collider handle", what);
        return nullptr;
    }
    BodySlot* LiveBody(BodyHandle h) {
        if (h.index >= bodies.size()) return nullptr;
        BodySlot& slot = bodies[h.index];
        return slot.body && slot.generation == h.generation ? &slot : nullptr;
    }
    ColliderSlot* LiveCollider(ColliderHandle h) {
        if (h.index >= colliders.size()) return nullptr;
        ColliderSlot& slot = colliders[h.index];
        return slot.alive && slot.generation == h.generation ? &slot : nullptr;
    }
    bool WorldLocked(const char* what) const {
        if (!world->IsLocked()) return false;
        log::Warn("physics: {} while the world is stepping, ignored", what);
        return true;
    }

    std::uint32_t ColliderIndex(const b2Fixture* fixture) const {
        // Box2D 2.4.1 has no const accessor for the user data.
        return static_cast<std::uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    ColliderHandle ColliderHandleOf(std::uint32_t index) const {
        return {index, colliders[index].generation};
    }
    BodyHandle BodyHandleOf(std::uint32_t index) const { return {index, bodies[index].generation}; }

    void Refilter(const ColliderSlot& slot) {
        for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
    }

    // Contact filter and listener (called by Box2D inside Step, and inside destruction calls) ----------

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const ColliderSlot& ca = colliders[ColliderIndex(a)];
        const ColliderSlot& cb = colliders[ColliderIndex(b)];
        return ca.enabled && cb.enabled && layers.Collide(ca.layer, cb.layer);
    }

    void BeginContact(b2Contact* contact) override {
        const std::uint32_t a = ColliderIndex(contact->GetFixtureA());
        const std::uint32_t b = ColliderIndex(contact->GetFixtureB());
        const bool flip = a > b;
        const PairKey key{KeyOf(ColliderHandleOf(flip ? b : a)), KeyOf(ColliderHandleOf(flip ? a : b))};
        PairState& pair = pairs[key];
        if (pair.touching++ > 0) return;
        pair.enteredStep = stepIndex;
        PendingEvent& e = Queue(ContactPhase::Enter, HandleOf(key.first), HandleOf(key.second));
        const int points = contact->GetManifold()->pointCount;
        if (points > 0 && !e.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            b2Vec2 sum{0.0f, 0.0f};
            for (int i = 0; i < points; ++i) sum += manifold.points[i];
            e.point = (1.0f / static_cast<float>(points)) * sum;
            e.normal = flip ? -manifold.normal : manifold.normal;
        }
    }

    void EndContact(b2Contact* contact) override {
        const std::uint32_t a = ColliderIndex(contact->GetFixtureA());
        const std::uint32_t b = ColliderIndex(contact->GetFixtureB());
        const PairKey key{KeyOf(ColliderHandleOf(std::min(a, b))), KeyOf(ColliderHandleOf(std::max(a, b)))};
        auto it = pairs.find(key);
        if (it == pairs.end() || --it->second.touching > 0) return;
        pairs.erase(it);
        Queue(ContactPhase::Exit, HandleOf(key.first), HandleOf(key.second));
    }

    PendingEvent& Queue(ContactPhase phase, ColliderHandle a, ColliderHandle b) {
        PendingEvent& e = pending.emplace_back();
        e.phase = phase;
        const ColliderHandle sides[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            const ColliderSlot& slot = colliders[sides[i].index];
            e.collider[i] = sides[i];
            e.body[i] = BodyHandleOf(slot.body);
            e.bodyUserData[i] = bodies[slot.body].userData;
            e.colliderUserData[i] = slot.userData;
            e.trigger = e.trigger || slot.trigger;
        }
        return e;
    }

    void QueueStays() {
        for (const auto& [key, pair] : pairs) {
            if (pair.enteredStep == stepIndex) continue;
            const ColliderHandle a = HandleOf(key.first);
            const ColliderHandle b = HandleOf(key.second);
            // A collider disabled since the last step still touches until Box2D refilters it.
            if (!colliders[a.index].enabled || !colliders[b.index].enabled) continue;
            Queue(ContactPhase::Stay, a, b);
        }
    }

    // Handlers may destroy, disable or create bodies: events they cause are appended and delivered in
    // the same pass, and a side whose collider is gone by its turn is skipped.
    void Deliver() {
        delivering = true;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const PendingEvent e = pending[i];
            DeliverSide(e, 0);
            DeliverSide(e, 1);
        }
        pending.clear();
        delivering = false;
    }

    void DeliverSide(const PendingEvent& e, int self) {
        const int other = 1 - self;
        const ColliderSlot* collider = LiveCollider(e.collider[self]);
        if (!collider) return;
        const std::shared_ptr<ContactCallback> callback = bodies[collider->body].callback;
        if (!callback) return;
        ContactEvent event;
        event.phase = e.phase;
        event.isTrigger = e.trigger;
        event.collider = e.collider[self];
        event.body = e.body[self];
        event.otherCollider = e.collider[other];
        event.otherBody = e.body[other];
        event.otherBodyUserData = e.bodyUserData[other];
        event.otherColliderUserData = e.colliderUserData[other];
        event.point = e.point;
        event.normal = self == 0 ? e.normal : -e.normal;
        try {
            (*callback)(event);
        } catch (const std::exception& ex) {
            log::Error("physics: a contact handler threw: {}", ex.what());
        } catch (...) {
            log::Error("physics: a contact handler threw");
        }
    }

    // Query filter: enabled, on a layer of the mask, and a trigger only when queries see triggers.
    const ColliderSlot* Queryable(const b2Fixture* fixture, std::uint32_t mask) const {
        const ColliderSlot& slot = colliders[ColliderIndex(fixture)];
        if (!slot.enabled || !((mask >> slot.layer) & 1u)) return nullptr;
        if (slot.trigger && !queriesHitTriggers) return nullptr;
        return &slot;
    }

    RaycastHit HitOn(const b2Fixture* fixture) const {
        RaycastHit hit;
        const std::uint32_t index = ColliderIndex(fixture);
        hit.collider = ColliderHandleOf(index);
        hit.body = BodyHandleOf(colliders[index].body);
        return hit;
    }

    // Query collectors (Box2D callbacks).
    class RayCollector final : public b2RayCastCallback {
      public:
        RayCollector(const Impl& impl, const QueryRay& ray, std::uint32_t mask, bool all)
            : impl_(impl), ray_(ray), mask_(mask), all_(all) {}

        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            if (!impl_.Queryable(fixture, mask_)) return -1.0f;
            RaycastHit hit = impl_.HitOn(fixture);
            hit.point = point;
            hit.centroid = point;
            hit.normal = normal;
            hit.fraction = fraction;
            hit.distance = fraction * ray_.distance;
            if (all_) {
                hits.push_back(hit);
                return 1.0f;
            }
            if (hits.empty())
                hits.push_back(hit);
            else if (fraction < hits.front().fraction)
                hits.front() = hit;
            return fraction;
        }

        std::vector<RaycastHit> hits;

      private:
        const Impl& impl_;
        QueryRay ray_;
        std::uint32_t mask_;
        bool all_;
    };

    class CircleCastCollector final : public b2QueryCallback {
      public:
        CircleCastCollector(const Impl& impl, const QueryRay& ray, float radius, std::uint32_t mask, bool all)
            : impl_(impl), ray_(ray), radius_(radius), mask_(mask), all_(all) {}

        bool ReportFixture(b2Fixture* fixture) override {
            if (!impl_.Queryable(fixture, mask_)) return true;
            pi::Hull hull;
            if (!pi::HullOf(*fixture, hull)) return true;
            const std::optional<pi::Sweep> sweep =
                pi::CastCircle(hull, ray_.origin, radius_, ray_.direction, ray_.distance);
            if (!sweep) return true;
            if (!all_ && best && best->distance <= sweep->distance) return true;
            RaycastHit hit = impl_.HitOn(fixture);
            hit.point = sweep->point;
            hit.normal = sweep->normal;
            hit.distance = sweep->distance;
            hit.fraction = sweep->distance / ray_.distance;
            hit.centroid = ray_.origin + sweep->distance * ray_.direction;
            if (all_)
                hits.push_back(hit);
            else
                best = hit;
            return true;
        }

        std::optional<RaycastHit> best;
        std::vector<RaycastHit> hits;

      private:
        const Impl& impl_;
        QueryRay ray_;
        float radius_;
        std::uint32_t mask_;
        bool all_;
    };

    class OverlapCollector final : public b2QueryCallback {
      public:
        OverlapCollector(const Impl& impl, b2Vec2 center, float radius, std::uint32_t mask)
            : impl_(impl), center_(center), radius_(radius), mask_(mask) {}

        bool ReportFixture(b2Fixture* fixture) override {
            if (!impl_.Queryable(fixture, mask_)) return true;
            pi::Hull hull;
            if (!pi::HullOf(*fixture, hull)) return true;
            const float separation = pi::Measure(hull, center_, radius_).separation;
            if (separation < 0.0f) found.emplace_back(separation, impl_.HitOn(fixture).collider);
            return true;
        }

        std::vector<std::pair<float, ColliderHandle>> found;

      private:
        const Impl& impl_;
        b2Vec2 center_;
        float radius_;
        std::uint32_t mask_;
    };
};

// ---- [world and layers]

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def) : impl_(std::make_unique<Impl>(def)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    if (impl_->delivering || impl_->world->IsLocked()) {
        log::Warn("physics: Step from inside a contact handler, skipped");
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0f) {
        log::Warn("physics: Step needs a finite, non-negative time step (got {})", dt);
        return;
    }
    ++impl_->stepIndex;
    if (dt > 0.0f) impl_->world->Step(dt, impl_->velocityIterations, impl_->positionIterations);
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
    if (impl_->layers.Collide(a, b) == collide) return;
    impl_->layers.SetCollision(a, b, collide);
    for (const ColliderSlot& slot : impl_->colliders) {
        if (slot.alive && (slot.layer == a || slot.layer == b)) impl_->Refilter(slot);
    }
}

// ---- [bodies]

BodyHandle PhysicsWorld::CreateBody(const BodyDef& def) {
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
    if (!impl_->freeBodies.empty()) {
        index = impl_->freeBodies.back();
        impl_->freeBodies.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    bd.userData.pointer = index;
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
    for (std::uint32_t index : slot->colliders) {
        ColliderSlot& collider = impl_->colliders[index];
        collider = ColliderSlot{.generation = NextGeneration(collider.generation)};
        impl_->freeColliders.push_back(index);
    }
    slot->colliders.clear();
    slot->body = nullptr;
    slot->generation = NextGeneration(slot->generation);
    slot->userData = nullptr;
    slot->callback.reset();
    impl_->freeBodies.push_back(body.index);
}

bool PhysicsWorld::IsValid(BodyHandle body) const {
    return impl_->LiveBody(body) != nullptr;
}
std::size_t PhysicsWorld::BodyCount() const {
    return static_cast<std::size_t>(impl_->world->GetBodyCount());
}

BodyType PhysicsWorld::GetType(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetType");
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
    if (impl_->WorldLocked("SetSimulated")) return;
    if (BodySlot* slot = impl_->Body(body, "SetSimulated")) slot->body->SetEnabled(simulated);
}

float PhysicsWorld::GetMass(BodyHandle body) const {
    const BodySlot* slot = impl_->Body(body, "GetMass");
    return slot ? slot->body->GetMass() : 0.0f;
}

void PhysicsWorld::ApplyForce(BodyHandle body, b2Vec2 force, b2Vec2 worldPoint) {
    BodySlot* slot = impl_->Body(body, "ApplyForce");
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
    slot->callback = callback ? std::make_shared<ContactCallback>(std::move(callback)) : nullptr;
}

// ---- [colliders]

namespace {

// The Box2D shapes of a collider definition, or a reason it has none.
struct ShapeList {
    b2CircleShape circle;
    b2PolygonShape box;
    std::vector<b2EdgeShape> edges;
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
            shapes.box.SetAsBox(0.5f * def.size.x, 0.5f * def.size.y, def.offset, 0.0f);
            break;
        case ColliderShape::Edge:
            if (def.points.size() < 2) {
                shapes.problem = "at least two edge points";
                break;
            }
            for (std::size_t i = 0; i + 1 < def.points.size(); ++i) {
                const b2Vec2 a = def.points[i] + def.offset;
                const b2Vec2 b = def.points[i + 1] + def.offset;
                // Box2D needs a direction for an edge's normal: a zero-length segment would divide by 0.
                if (!Finite(a) || !Finite(b) || b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) {
                    shapes.problem = "finite edge points at least 0.005 apart";
                    break;
                }
                b2EdgeShape& edge = shapes.edges.emplace_back();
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
    fd.userData.pointer = index;
    auto attach = [&](const b2Shape& shape) {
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
    for (b2Fixture* fixture : slot->fixtures) body.body->DestroyFixture(fixture);  // reports exits
    std::erase(body.colliders, collider.index);
    *slot = ColliderSlot{.generation = NextGeneration(slot->generation)};
    impl_->freeColliders.push_back(collider.index);
}

bool PhysicsWorld::IsValid(ColliderHandle collider) const {
    return impl_->LiveCollider(collider) != nullptr;
}

BodyHandle PhysicsWorld::GetBody(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "GetBody");
    return slot ? impl_->BodyHandleOf(slot->body) : BodyHandle{};
}

std::vector<ColliderHandle> PhysicsWorld::GetColliders(BodyHandle body) const {
    std::vector<ColliderHandle> result;
    if (const BodySlot* slot = impl_->Body(body, "GetColliders")) {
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
    for (b2Fixture* fixture : slot->fixtures) fixture->SetSensor(trigger);
}

int PhysicsWorld::GetLayer(ColliderHandle collider) const {
    const ColliderSlot* slot = impl_->Collider(collider, "GetLayer");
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

// ---- [queries]

namespace {

b2AABB SweptBox(const QueryRay& ray, float radius) {
    const b2Vec2 end = ray.origin + ray.distance * ray.direction;
    const b2Vec2 grow{radius, radius};
    b2AABB box;
    box.lowerBound = b2Min(ray.origin, end) - grow;
    box.upperBound = b2Max(ray.origin, end) + grow;
    return box;
}

bool CheckRadius(const char* what, float radius) {
    if (std::isfinite(radius) && radius >= 0.0f) return true;
    log::Warn("physics: {} needs a finite, non-negative radius", what);
    return false;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(b2Vec2 origin, b2Vec2 direction, float distance,
                                                std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("Raycast", origin, direction, distance);
    if (!ray) return std::nullopt;
    Impl::RayCollector collector(*impl_, *ray, mask, false);
    impl_->world->RayCast(&collector, ray->origin, ray->origin + ray->distance * ray->direction);
    if (collector.hits.empty()) return std::nullopt;
    return collector.hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                                 std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("RaycastAll", origin, direction, distance);
    if (!ray) return {};
    Impl::RayCollector collector(*impl_, *ray, mask, true);
    impl_->world->RayCast(&collector, ray->origin, ray->origin + ray->distance * ray->direction);
    SortNearestFirst(collector.hits);
    return std::move(collector.hits);
}

std::optional<RaycastHit> PhysicsWorld::CircleCast(b2Vec2 origin, float radius, b2Vec2 direction,
                                                   float distance, std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("CircleCast", origin, direction, distance);
    if (!ray || !CheckRadius("CircleCast", radius)) return std::nullopt;
    Impl::CircleCastCollector collector(*impl_, *ray, radius, mask, false);
    // A long cast's box holds most of a board, yet most casts hit early: sweep the box in pieces and stop
    // at the first piece that holds the nearest hit. Each candidate is still cast over the whole length
    // from the origin, and a hit at distance t always lies in the piece that spans t. Pieces double, so a
    // cast that misses everything costs a few dozen box queries at most.
    float piece = std::max(8.0f * radius, 2.0f);
    for (float start = 0.0f; start < ray->distance; start += piece, piece *= 2.0f) {
        const float end = std::min(start + piece, ray->distance);
        QueryRay part = *ray;
        part.origin = ray->origin + start * ray->direction;
        part.distance = end - start;
        impl_->world->QueryAABB(&collector, SweptBox(part, radius));
        if (collector.best && collector.best->distance <= end) break;
    }
    return collector.best;
}

std::vector<RaycastHit> PhysicsWorld::CircleCastAll(b2Vec2 origin, float radius, b2Vec2 direction,
                                                    float distance, std::uint32_t mask) const {
    const std::optional<QueryRay> ray = CheckRay("CircleCastAll", origin, direction, distance);
    if (!ray || !CheckRadius("CircleCastAll", radius)) return {};
    Impl::CircleCastCollector collector(*impl_, *ray, radius, mask, true);
    impl_->world->QueryAABB(&collector, SweptBox(*ray, radius));
    SortNearestFirst(collector.hits);
    return std::move(collector.hits);
}

std::vector<ColliderHandle> PhysicsWorld::OverlapCircleAll(b2Vec2 center, float radius,
                                                           std::uint32_t mask) const {
    if (!Finite(center) || !CheckRadius("OverlapCircle", radius)) {
        if (!Finite(center)) log::Warn("physics: OverlapCircle needs a finite centre");
        return {};
    }
    Impl::OverlapCollector collector(*impl_, center, radius, mask);
    b2AABB box;
    box.lowerBound = center - b2Vec2{radius, radius};
    box.upperBound = center + b2Vec2{radius, radius};
    impl_->world->QueryAABB(&collector, box);
    auto& found = collector.found;
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.index != b.second.index ? a.second.index < b.second.index : a.first < b.first;
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& a, const auto& b) { return a.second == b.second; }),
                found.end());
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ColliderHandle> result;
    result.reserve(found.size());
    for (const auto& entry : found) result.push_back(entry.second);
    return result;
}

std::optional<ColliderHandle> PhysicsWorld::OverlapCircle(b2Vec2 center, float radius,
                                                          std::uint32_t mask) const {
    std::vector<ColliderHandle> all = OverlapCircleAll(center, radius, mask);
    if (all.empty()) return std::nullopt;
    return all.front();
}

}  // namespace zeph::engine
