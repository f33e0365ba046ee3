#pragma once
// The scene's 2D physics: its one PhysicsWorld (made on first use), gravity, the named layers and their
// collision matrix, the fixed step that moves Rigidbody2D objects and tells ContactReceiver2D components,
// and queries that answer with collider components. Colliders take the layer of their GameObject.
//
// Install() adds the step to the player loop's fixed-step phase; runners call it once after setting up
// their hooks (and again after PlayerLoop::ClearHooks). Each fixed step: moved Transforms and changed
// layers or scales go to the world, the world steps by Time::FixedDeltaTime(), Transforms follow the
// bodies, then the step's contacts are delivered.

#include "engine/core/Math.h"
#include "engine/core/PlayerLoop.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zeph::engine {

class Collider2D;

class Physics2D {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    [[nodiscard]] static PhysicsWorld& World();

    // Installing again replaces the earlier hook rather than stepping twice.
    static void Install() {
        PlayerLoop::AddHook(LoopPhase::FixedStep, [generation = NextInstall()] {
            if (generation == InstalledGeneration()) Simulate(Time::FixedDeltaTime());
        });
    }
    // One fixed step as the installed hook runs it. Not from inside a contact handler (logged, skipped).
    static void Simulate(float dt);
    // Moved Transforms and changed layers and scales into the world now (each step does it first), for a
    // query right after moving colliders.
    static void SyncTransforms();

    [[nodiscard]] static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    // Whether queries see triggers (off unless set).
    [[nodiscard]] static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // ---- layers (0..31; 0 is "Default")
    static void SetLayerName(int layer, std::string_view name);
    [[nodiscard]] static int NameToLayer(std::string_view name);  // -1 when unnamed
    [[nodiscard]] static std::string_view LayerToName(int layer);
    // Unknown names are logged and add nothing.
    [[nodiscard]] static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerCollision(int a, int b, bool collide);
    static void SetLayerCollision(std::string_view a, std::string_view b, bool collide);
    [[nodiscard]] static bool GetLayerCollision(int a, int b);

    // ---- queries: nearest first, colliders whose layer is in the mask. A distance of kInfinity is capped
    // at PhysicsWorld::kMaxQueryDistance. Circle casts report a starting overlap at distance 0.
    [[nodiscard]] static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                              float distance = kInfinity,
                                                              std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction,
                                                 float distance = kInfinity,
                                                 std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                                 float distance = kInfinity,
                                                                 std::uint32_t layerMask = kAllLayers);
    // Walks the colliders along a circle cast nearest first until `visit(const RaycastHit2D&)` returns
    // false, without collecting the whole cast: a walk that stops at its first hit of interest costs
    // about what CircleCast does. `storage` is the caller's and is reused, so a caller that keeps it
    // does not allocate once it has grown (see PhysicsWorld::CircleCastInOrder).
    struct CastStorage {
        std::vector<RaycastHit> hits;
    };
    template <class Visit>
    static void CircleCastInOrder(Vec2 origin, float radius, Vec2 direction, float distance,
                                  std::uint32_t layerMask, CastStorage& storage, Visit&& visit) {
        using V = std::remove_reference_t<Visit>;
        CircleCastInOrder(
            origin, radius, direction, distance, layerMask, storage,
            [](void* v, const RaycastHit2D& hit) { return static_cast<bool>((*static_cast<V*>(v))(hit)); },
            const_cast<void*>(static_cast<const void*>(&visit)));
    }
    using HitVisitor2D = bool (*)(void* context, const RaycastHit2D& hit);
    static void CircleCastInOrder(Vec2 origin, float radius, Vec2 direction, float distance,
                                  std::uint32_t layerMask, CastStorage& storage, HitVisitor2D visit,
                                  void* context);
    // Colliders overlapping the circle, the deepest first.
    [[nodiscard]] static Collider2D* OverlapCircle(Vec2 point, float radius,
                                                   std::uint32_t layerMask = kAllLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                                   std::uint32_t layerMask = kAllLayers);

    // The same from 3D positions and directions (z is dropped).
    [[nodiscard]] static RaycastHit2D Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers) {
        return Raycast(origin.XY(), direction.XY(), distance, layerMask);
    }
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vec3 origin, Vec3 direction,
                                                              float distance = kInfinity,
                                                              std::uint32_t layerMask = kAllLayers) {
        return RaycastAll(origin.XY(), direction.XY(), distance, layerMask);
    }
    [[nodiscard]] static RaycastHit2D CircleCast(Vec3 origin, float radius, Vec3 direction,
                                                 float distance = kInfinity,
                                                 std::uint32_t layerMask = kAllLayers) {
        return CircleCast(origin.XY(), radius, direction.XY(), distance, layerMask);
    }
    [[nodiscard]] static std::vector<RaycastHit2D> CircleCastAll(Vec3 origin, float radius, Vec3 direction,
                                                                 float distance = kInfinity,
                                                                 std::uint32_t layerMask = kAllLayers) {
        return CircleCastAll(origin.XY(), radius, direction.XY(), distance, layerMask);
    }
    [[nodiscard]] static Collider2D* OverlapCircle(Vec3 point, float radius,
                                                   std::uint32_t layerMask = kAllLayers) {
        return OverlapCircle(point.XY(), radius, layerMask);
    }
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vec3 point, float radius,
                                                                   std::uint32_t layerMask = kAllLayers) {
        return OverlapCircleAll(point.XY(), radius, layerMask);
    }

    // Drops the world with every body, layer name and queued contact (tests call it last). Components
    // still alive forget their bodies; they rejoin a new world only when enabled again.
    static void Reset();

  private:
    static int NextInstall();
    static int InstalledGeneration();
};

}  // namespace zeph::engine
