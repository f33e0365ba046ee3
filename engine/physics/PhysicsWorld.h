#pragma once
// The 2D physics world on Box2D 2.4: bodies and their colliders reached through generation-checked
// handles, contact and trigger events gathered during a fixed step and delivered after it, and ray casts,
// circle casts and circle overlaps filtered by layer masks. The player loop steps it at the fixed rate.
// Calls through a stale handle are logged and do nothing (getters return zero values).
//
// Sections: world and layers; bodies; colliders; events; queries.

#include "engine/physics/BodyDef.h"
#include "engine/physics/ColliderDef.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/RaycastHit.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zeph::engine {

struct PhysicsWorldDef {
    b2Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    CollisionLayers layers;
    bool queriesHitTriggers = false;
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const PhysicsWorldDef& def = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- World and layers
    // Advances by `dt` seconds, then delivers the step's events (and any queued since the last step)
    // before returning. Not re-entrant: a Step from inside an event handler is logged and skipped.
    void Step(float dt);
    void SetGravity(b2Vec2 gravity);
    [[nodiscard]] b2Vec2 Gravity() const;
    void SetIterations(int velocityIterations, int positionIterations);
    // Whether queries see triggers (off by default).
    void SetQueriesHitTriggers(bool hit);
    [[nodiscard]] bool QueriesHitTriggers() const;
    [[nodiscard]] const CollisionLayers& Layers() const;
    void SetLayerName(int layer, std::string_view name);
    // Existing contacts between the two layers end (with exit events) at the next step.
    void SetLayerCollision(int a, int b, bool collide);

    // ---- Bodies
    BodyHandle CreateBody(const BodyDef& def = {});
    // Ends the body's contacts (the other side gets exits after the next step, or later in the current
    // delivery when called from a handler) and invalidates its handle and its colliders' handles.
    void DestroyBody(BodyHandle body);
    [[nodiscard]] bool IsValid(BodyHandle body) const;
    [[nodiscard]] std::size_t BodyCount() const;

    [[nodiscard]] BodyType GetType(BodyHandle body) const;
    void SetType(BodyHandle body, BodyType type);
    [[nodiscard]] b2Vec2 GetPosition(BodyHandle body) const;
    void SetPosition(BodyHandle body, b2Vec2 position);
    [[nodiscard]] float GetAngle(BodyHandle body) const;  // radians
    void SetAngle(BodyHandle body, float angle);
    [[nodiscard]] b2Vec2 GetLinearVelocity(BodyHandle body) const;
    void SetLinearVelocity(BodyHandle body, b2Vec2 velocity);
    [[nodiscard]] float GetAngularVelocity(BodyHandle body) const;
    void SetAngularVelocity(BodyHandle body, float velocity);
    [[nodiscard]] float GetGravityScale(BodyHandle body) const;
    void SetGravityScale(BodyHandle body, float scale);
    [[nodiscard]] bool IsBullet(BodyHandle body) const;
    void SetBullet(BodyHandle body, bool bullet);
    // An unsimulated body keeps its colliders but has no contacts (they end now) and is not queried:
    // the way to park a pooled body.
    [[nodiscard]] bool IsSimulated(BodyHandle body) const;
    void SetSimulated(BodyHandle body, bool simulated);
    [[nodiscard]] float GetMass(BodyHandle body) const;
    void ApplyForce(BodyHandle body, b2Vec2 force, b2Vec2 worldPoint);
    void ApplyForceToCenter(BodyHandle body, b2Vec2 force);
    void ApplyImpulse(BodyHandle body, b2Vec2 impulse, b2Vec2 worldPoint);
    void ApplyImpulseToCenter(BodyHandle body, b2Vec2 impulse);
    void ApplyTorque(BodyHandle body, float torque);
    void ApplyAngularImpulse(BodyHandle body, float impulse);
    [[nodiscard]] void* GetUserData(BodyHandle body) const;
    void SetUserData(BodyHandle body, void* userData);
    // The body's contact and trigger events; an empty callback removes it.
    void SetContactCallback(BodyHandle body, ContactCallback callback);

    // ---- Colliders
    // An invalid handle (and a logged line) for a bad body or bad sizes.
    ColliderHandle AddCollider(BodyHandle body, const ColliderDef& def);
    void DestroyCollider(ColliderHandle collider);
    [[nodiscard]] bool IsValid(ColliderHandle collider) const;
    [[nodiscard]] BodyHandle GetBody(ColliderHandle collider) const;
    [[nodiscard]] std::vector<ColliderHandle> GetColliders(BodyHandle body) const;
    // A disabled collider has no contacts (they end at the next step) and is not queried.
    [[nodiscard]] bool IsEnabled(ColliderHandle collider) const;
    void SetEnabled(ColliderHandle collider, bool enabled);
    [[nodiscard]] bool IsTrigger(ColliderHandle collider) const;
    void SetTrigger(ColliderHandle collider, bool trigger);
    [[nodiscard]] int GetLayer(ColliderHandle collider) const;
    void SetLayer(ColliderHandle collider, int layer);
    [[nodiscard]] void* GetUserData(ColliderHandle collider) const;
    void SetUserData(ColliderHandle collider, void* userData);

    // ---- Queries
    // `direction` need not be unit length; `distance` must be positive (an infinite one is capped at
    // kMaxQueryDistance). Only colliders whose layer bit is set in `mask` are seen. Rays see a shape only
    // from outside it, as Box2D casts them; circle casts report a starting overlap at distance 0.
    static constexpr float kMaxQueryDistance = 1.0e5f;
    [[nodiscard]] std::optional<RaycastHit> Raycast(b2Vec2 origin, b2Vec2 direction, float distance,
                                                    std::uint32_t mask = kAllLayers) const;
    // Every collider crossed, nearest first, one hit per collider.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                                     std::uint32_t mask = kAllLayers) const;
    [[nodiscard]] std::optional<RaycastHit> CircleCast(b2Vec2 origin, float radius, b2Vec2 direction,
                                                       float distance, std::uint32_t mask = kAllLayers) const;
    [[nodiscard]] std::vector<RaycastHit> CircleCastAll(b2Vec2 origin, float radius, b2Vec2 direction,
                                                        float distance,
                                                        std::uint32_t mask = kAllLayers) const;
    // Walks the colliders along a circle cast nearest first, one hit per collider, until `visit` returns
    // false. The cast is swept in pieces of doubling length and a piece is only queried once the walk
    // has passed the one before, so a walk that stops early never tests the rest of a long cast. `hits`
    // is the caller's storage: it ends holding the hits visited, in order, and keeps its capacity, so a
    // caller that keeps it does not allocate once it has grown.
    using HitVisitor = bool (*)(void* context, const RaycastHit& hit);
    void CircleCastInOrder(b2Vec2 origin, float radius, b2Vec2 direction, float distance, std::uint32_t mask,
                           std::vector<RaycastHit>& hits, HitVisitor visit, void* context) const;
    // Colliders that overlap the circle (touching is not overlapping), the deepest first.
    [[nodiscard]] std::optional<ColliderHandle> OverlapCircle(b2Vec2 center, float radius,
                                                              std::uint32_t mask = kAllLayers) const;
    [[nodiscard]] std::vector<ColliderHandle> OverlapCircleAll(b2Vec2 center, float radius,
                                                               std::uint32_t mask = kAllLayers) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zeph::engine
