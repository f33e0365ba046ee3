#pragma once
// 2D colliders on scene objects: a circle, a box or a chain of edges, placed by the object's Transform
// (position, rotation about z, and scale on the sizes and the offset). A collider joins the Rigidbody2D on
// its own object; without one it is static where its object is, and moving the object moves it. It is in
// the world while it is enabled on an active object, on the physics layer of its object.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/ColliderDef.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace zeph::engine {

class Rigidbody2D;

namespace physics_internal {
struct SceneState;
void PushTransforms(SceneState& s);
// The world side of a collider; a copy (a cloned component) starts detached.
struct ColliderRuntime {
    ColliderRuntime() = default;
    ColliderRuntime(const ColliderRuntime&) {}
    ColliderRuntime& operator=(const ColliderRuntime&) { return *this; }

    bool live = false;            // between OnEnable and OnDisable
    std::uint64_t liveEpoch = 0;  // the state it was enabled into; a reset since leaves it out
    std::uint64_t epoch = 0;      // the state it is attached to (0: none)
    ColliderHandle collider;
    BodyLink ownBody;               // used when no Rigidbody2D carries it
    Handle<Rigidbody2D> rigidbody;  // the body it is on, when it is a Rigidbody2D's
    int layer = 0;                  // the object's layer when it was last applied
    Vec3 scale{1, 1, 1};
    std::size_t slot = kNoSlot;  // in SceneState::colliders
    std::uintptr_t id = 0;       // the world's user data for it, valid in idEpoch
    std::uint64_t idEpoch = 0;
};
}  // namespace physics_internal

class Collider2D : public ComponentT<Collider2D> {
  public:
    ~Collider2D() override;

    void OnEnable() override;
    void OnDisable() override;

    // A trigger reports OnTrigger* and pushes nothing.
    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // In the object's local space (scaled with it).
    [[nodiscard]] Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // The Rigidbody2D it moves with; null when it is static on its object or not in the world.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    // In the world now (enabled, active, valid sizes).
    [[nodiscard]] bool IsInWorld() const;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    // The shape in the body's space for the object's scale, without trigger, layer and user data.
    [[nodiscard]] virtual ColliderDef MakeShape(Vec3 scale) const = 0;
    // Rebuilds the shape after a size change.
    void ShapeChanged();

  private:
    friend class Rigidbody2D;
    friend void physics_internal::PushTransforms(physics_internal::SceneState&);

    // Brings the world in line with the component: attached to the right body, or not at all.
    void Refresh();
    void Attach(physics_internal::SceneState& s, Rigidbody2D* rigidbody);
    void Detach();

    bool isTrigger_ = false;
    Vec2 offset_;
    physics_internal::ColliderRuntime runtime_;
};

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
  public:
    // The radius scales by the larger of the object's x and y scale.
    [[nodiscard]] float Radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    [[nodiscard]] ColliderDef MakeShape(Vec3 scale) const override;

  private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
  public:
    // Full width and height.
    [[nodiscard]] Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    [[nodiscard]] ColliderDef MakeShape(Vec3 scale) const override;

  private:
    Vec2 size_{1.0f, 1.0f};
};

// Two-sided segments between neighbouring points.
class EdgeCollider2D : public ComponentT<EdgeCollider2D, Collider2D> {
  public:
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }
    // Fewer than two points (or points closer than 0.005) log a line and leave it out of the world.
    void SetPoints(std::vector<Vec2> points);

  protected:
    [[nodiscard]] ColliderDef MakeShape(Vec3 scale) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace zeph::engine
