/*
 * Box2D's callbacks and the queries all start from a fixture, whose user data gives the index of a
 * collider slot, and that slot leads on to the body slot. While Box2D runs, the listener only
 * updates the map of touching pairs and appends to the pending events. QueueStays then adds an
 * event for pairs that touched before the current step, and Deliver hands everything to the
 * handlers, so it belongs after QueueStays. Queries go through collectors, which drop fixtures by
 * slot and measure the rest with a ray or the hull tests. Handles join an index to a generation,
 * and lookups refuse one whose generation no longer matches.
 */
#pragma once
// Private to engine/physics: what PhysicsWorld keeps behind its face (the Box2D world, the slots of
// bodies and colliders, the contact listener and filter, the events waiting for delivery) and the
// helpers its sources share.

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ShapeSweep.h"

#include <box2d/box2d.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zeph::engine {

namespace physics_internal {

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
    // An index into Impl::bodies, not a handle. Queue and DeliverSide use it unchecked, so it must
    // name the owning body for as long as the collider lives.
    std::uint32_t body = 0;
    std::vector<b2Fixture*> fixtures;  // one, or one per segment of a chain
    // Queryable shifts a 32-bit mask by this, so it must stay within 0 to 31.
    int layer = 0;
    bool enabled = true;
    bool trigger = false;
    void* userData = nullptr;
};

// A snapshot taken when the contact changes. Handles and user data are copied here because either
// side may be gone by delivery, and the surviving side is still told who the other one was.
struct PendingEvent {
    ContactPhase phase = ContactPhase::Enter;
    // True when either side is a trigger; such an event keeps a zero point and normal.
    bool trigger = false;
    ColliderHandle collider[2];
    BodyHandle body[2];
    void* bodyUserData[2] = {nullptr, nullptr};
    void* colliderUserData[2] = {nullptr, nullptr};
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};  // from side 0 to side 1
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// The index takes the high half, so keys order by index first and generation second. Index 3 with
// generation 2 becomes 0x0000000300000002. Widening comes before the shift because shifting a
// 32-bit value by 32 is undefined.
inline std::uint64_t KeyOf(ColliderHandle h) {
    return (std::uint64_t{h.index} << 32) | h.generation;
}
inline ColliderHandle HandleOf(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key & 0xFFFFFFFFu)};
}

struct PairState {
    int touching = 0;  // Box2D contacts of the pair that touch (a chain has one per segment)
    // The stepIndex at which the pair began touching; QueueStays compares it so that a pair does
    // not get Enter and Stay in one step.
    std::uint64_t enteredStep = 0;
};

// Wraps from 0xFFFFFFFF to 1, skipping 0. Slots start at 1 too, so a handle with generation 0
// matches no slot advanced this way.
inline std::uint32_t NextGeneration(std::uint32_t g) {
    return g + 1 == 0 ? 1 : g + 1;
}

inline bool Finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A value outside the enumeration passes the switch and becomes dynamic; FromBox2D does the same
// in the other direction.
inline b2BodyType ToBox2D(BodyType type) {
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

inline BodyType FromBox2D(b2BodyType type) {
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

inline std::optional<QueryRay> CheckRay(const char* what, b2Vec2 origin, b2Vec2 direction, float distance) {
    // A non-finite direction is given length 0, so the length test below rejects it along with the
    // zero vector.
    const float length = Finite(direction) ? direction.Length() : 0.0f;
    // NaN needs its own test because `NaN <= 0` is false. An infinite distance passes and is cut
    // to the maximum below.
    if (!Finite(origin) || length <= b2_epsilon || std::isnan(distance) || distance <= 0.0f) {
        log::Warn("physics: {} needs a finite origin, a non-zero direction and a positive distance", what);
        return std::nullopt;
    }
    // The distance is in world units whatever the direction's length: (3, 4) has length 5 and
    // becomes (0.6, 0.8), while a distance of 10 stays 10.
    return QueryRay{origin, (1.0f / length) * direction, std::min(distance, PhysicsWorld::kMaxQueryDistance)};
}

inline void SortNearestFirst(std::vector<RaycastHit>& hits) {
    // One hit per collider (a chain's segments are one collider), then nearest first; the index breaks
    // ties so equal distances come back in the same order every run.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.collider.index != b.collider.index ? a.collider.index < b.collider.index
                                                    : a.distance < b.distance;
    });
    // unique removes only neighbours and keeps the first of them, so it relies on the sort above
    // having put each collider's nearest hit in front.
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) { return a.collider == b.collider; }),
               hits.end());
    // Must be stable to keep the index order among ties. Collider 2 at 5 and 3 with collider 1 at
    // 3 sorts to (1, 3), (2, 3), (2, 5), loses the last entry, and this pass leaves 1 before 2.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace physics_internal

using namespace physics_internal;

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter {
    explicit Impl(const PhysicsWorldDef& def)
        : layers(def.layers),
          velocityIterations(def.velocityIterations),
          positionIterations(def.positionIterations),
          queriesHitTriggers(def.queriesHitTriggers),
          world(std::make_unique<b2World>(def.gravity)) {
        // The world keeps this raw pointer, so an Impl must stay at one address for as long as its
        // world lives.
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
    // The result points into a vector, so creating a body may move it. Do not keep it across
    // anything that can grow `bodies`, a handler call included.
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
    // Box2D does not allow bodies or fixtures to be created or destroyed during Step, so such
    // changes must ask here first and give up on true.
    bool WorldLocked(const char* what) const {
        if (!world->IsLocked()) return false;
        log::Warn("physics: {} while the world is stepping, ignored", what);
        return true;
    }

    // The user data must hold the slot index before Box2D can report the fixture, since callers
    // index `colliders` with the result unchecked. Segments of a chain give the same index, which
    // is how their contacts fold into one pair.
    std::uint32_t ColliderIndex(const b2Fixture* fixture) const {
        // Box2D 2.4.1 has no const accessor for the user data.
        return static_cast<std::uint32_t>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
    }
    // Takes whatever generation the slot has now, without checking that it is alive, so pass only
    // the index of a collider that still exists.
    ColliderHandle ColliderHandleOf(std::uint32_t index) const {
        return {index, colliders[index].generation};
    }
    BodyHandle BodyHandleOf(std::uint32_t index) const { return {index, bodies[index].generation}; }

    // Box2D consults ShouldCollide for new pairs and for contacts flagged for filtering. Without
    // this call, a change of layer or enabled state would leave existing contacts as they were.
    void Refilter(const ColliderSlot& slot) {
        for (b2Fixture* fixture : slot.fixtures) fixture->Refilter();
    }

    // Contact filter and listener (called by Box2D inside Step, and inside destruction calls) ----------

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // This override replaces Box2D's own category and mask test, so the fixtures' filter data
        // plays no part. The trigger flag is not consulted either: triggers need contacts to
        // report events.
        const ColliderSlot& ca = colliders[ColliderIndex(a)];
        const ColliderSlot& cb = colliders[ColliderIndex(b)];
        return ca.enabled && cb.enabled && layers.Collide(ca.layer, cb.layer);
    }

    void BeginContact(b2Contact* contact) override {
        const std::uint32_t a = ColliderIndex(contact->GetFixtureA());
        const std::uint32_t b = ColliderIndex(contact->GetFixtureB());
        // Box2D may give the fixtures in either order. The lower collider index becomes side 0, so
        // one pair has one key.
        const bool flip = a > b;
        const PairKey key{KeyOf(ColliderHandleOf(flip ? b : a)), KeyOf(ColliderHandleOf(flip ? a : b))};
        PairState& pair = pairs[key];
        // A new pair starts at 0. The first touching segment of a chain raises it to 1 and queues
        // Enter; a second raises it to 2 and stops here.
        if (pair.touching++ > 0) return;
        pair.enteredStep = stepIndex;
        PendingEvent& e = Queue(ContactPhase::Enter, HandleOf(key.first), HandleOf(key.second));
        // Sensor contacts have no manifold points, so their event keeps the zero point and normal.
        const int points = contact->GetManifold()->pointCount;
        if (points > 0 && !e.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            b2Vec2 sum{0.0f, 0.0f};
            for (int i = 0; i < points; ++i) sum += manifold.points[i];
            // The mean of the one or two manifold points: (1, 0) and (3, 0) give (2, 0).
            e.point = (1.0f / static_cast<float>(points)) * sum;
            // Box2D's normal runs from fixture A to fixture B, so it is negated when the sides
            // were swapped.
            e.normal = flip ? -manifold.normal : manifold.normal;
        }
    }

    void EndContact(b2Contact* contact) override {
        const std::uint32_t a = ColliderIndex(contact->GetFixtureA());
        const std::uint32_t b = ColliderIndex(contact->GetFixtureB());
        // The key is rebuilt from the current generations and must equal the one BeginContact
        // stored. Box2D also calls this while destroying a fixture, so a slot's generation may
        // advance only after its fixtures are gone, or the pair would stay in the map without an
        // Exit.
        const PairKey key{KeyOf(ColliderHandleOf(std::min(a, b))), KeyOf(ColliderHandleOf(std::max(a, b)))};
        auto it = pairs.find(key);
        // Uses find so that an unknown pair is not created. With two segments touching, the first
        // end takes 2 to 1 and returns; the second reaches 0 and queues the Exit.
        if (it == pairs.end() || --it->second.touching > 0) return;
        pairs.erase(it);
        Queue(ContactPhase::Exit, HandleOf(key.first), HandleOf(key.second));
    }

    // Both handles must name slots whose data is still in place, since they are read without a
    // liveness check. The returned reference is good only until the next event is appended.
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

    // Must run with the same stepIndex the step's BeginContact calls saw, and before Deliver. It
    // only appends to `pending`, so the map is not changed while it is walked.
    void QueueStays() {
        for (const auto& [key, pair] : pairs) {
            // At stepIndex 8, a pair entered at 7 gets a Stay; one entered at 8 already has its
            // Enter.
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
        // Walks by index and rereads the size each time, because handlers can append events, which
        // would invalidate iterators and a stored end.
        for (std::size_t i = 0; i < pending.size(); ++i) {
            // A copy, not a reference: an append during the handler call may reallocate `pending`.
            const PendingEvent e = pending[i];
            DeliverSide(e, 0);
            DeliverSide(e, 1);
        }
        pending.clear();
        delivering = false;
    }

    void DeliverSide(const PendingEvent& e, int self) {
        const int other = 1 - self;
        // Checked again for each side, because the handler of side 0 may have destroyed the
        // collider on side 1.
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
        // Each receiver sees the normal pointing from itself to the other side: (1, 0) for side 0
        // is (-1, 0) for side 1.
        event.normal = self == 0 ? e.normal : -e.normal;
        // An exception stops here, so the other side and later events still go out, and Deliver
        // gets to clear its list and flag.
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
        // The mask holds one bit per layer: layer 3 passes a mask of 8 and fails a mask of 7. A
        // zero mask matches nothing.
        if (!slot.enabled || !((mask >> slot.layer) & 1u)) return nullptr;
        if (slot.trigger && !queriesHitTriggers) return nullptr;
        return &slot;
    }

    // Fills in only who was hit; the caller adds the geometry.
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
            // To Box2D, -1 means to ignore this fixture and carry on with the ray unchanged.
            if (!impl_.Queryable(fixture, mask_)) return -1.0f;
            RaycastHit hit = impl_.HitOn(fixture);
            hit.point = point;
            hit.centroid = point;
            hit.normal = normal;
            hit.fraction = fraction;
            // Holds only if the world is asked to cast over exactly ray_.distance: a fraction of
            // 0.25 on a ray of 40 is 10.
            hit.distance = fraction * ray_.distance;
            if (all_) {
                hits.push_back(hit);
                // Returning 1 keeps the full ray, so everything along it is reported, in no set
                // order and with possibly several hits per chain. SortNearestFirst puts that
                // right.
                return 1.0f;
            }
            if (hits.empty())
                hits.push_back(hit);
            else if (fraction < hits.front().fraction)
                hits.front() = hit;
            // Clips the ray to this hit, so Box2D can skip whatever lies farther; `hits` never
            // holds more than one entry in this mode.
            return fraction;
        }

        std::vector<RaycastHit> hits;

      private:
        const Impl& impl_;
        QueryRay ray_;
        std::uint32_t mask_;
        bool all_;
    };

    // Box2D's query offers fixtures by bounding box, so the box passed to it must cover the whole
    // swept circle. Each candidate is then solved exactly.
    class CircleCastCollector final : public b2QueryCallback {
      public:
        // Without `into`, into_ points at this object's own `hits`, so a copy of the collector
        // would write into the original.
        CircleCastCollector(const Impl& impl, const QueryRay& ray, float radius, std::uint32_t mask, bool all,
                            std::vector<RaycastHit>* into = nullptr)
            : impl_(impl), ray_(ray), radius_(radius), mask_(mask), all_(all), into_(into ? into : &hits) {}

        bool ReportFixture(b2Fixture* fixture) override {
            // True means go on to the next fixture; false would end the whole query, so skipped
            // fixtures return true as well.
            if (!impl_.Queryable(fixture, mask_)) return true;
            pi::Hull hull;
            if (!pi::HullOf(*fixture, hull)) return true;
            const std::optional<pi::Sweep> sweep =
                pi::CastCircle(hull, ray_.origin, radius_, ray_.direction, ray_.distance);
            if (!sweep) return true;
            // On a tie the fixture reported first stays. Unlike a ray, a box query cannot be
            // shortened, so farther fixtures still arrive and are dropped here.
            if (!all_ && best && best->distance <= sweep->distance) return true;
            RaycastHit hit = impl_.HitOn(fixture);
            hit.point = sweep->point;
            hit.normal = sweep->normal;
            hit.distance = sweep->distance;
            // CheckRay has refused distances of zero or less, so a ray from it cannot divide by
            // zero.
            hit.fraction = sweep->distance / ray_.distance;
            // The circle's centre at the moment of touch, whereas `point` lies on the hull.
            hit.centroid = ray_.origin + sweep->distance * ray_.direction;
            if (all_)
                into_->push_back(hit);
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
        std::vector<RaycastHit>* into_;  // `hits` unless the caller keeps the storage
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
            // Touching alone is not overlap: a circle whose edge just meets the hull has
            // separation 0 and is left out. A chain can add one entry per segment, so the caller
            // has to merge them by collider.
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

}  // namespace zeph::engine
