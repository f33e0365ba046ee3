#pragma once
// A 2D rigid body on a scene object: the colliders on the same object move with it, and after each fixed
// step the object's Transform follows the body. Moving the Transform teleports the body at the next step.
// The body exists while the component is enabled on an active object; what is set while it does not is
// kept and applied when it does (velocities are kept across a deactivation too). Angles in degrees.

#include "engine/core/Component.h"
#include "engine/physics/BodyDef.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsWorld.h"

namespace zeph::engine {

namespace physics_internal {
struct SceneState;
void PushTransforms(SceneState& s);
struct RigidbodyRuntime {
    RigidbodyRuntime() = default;
    RigidbodyRuntime(const RigidbodyRuntime&) {}
    RigidbodyRuntime& operator=(const RigidbodyRuntime&) { return *this; }

    bool live = false;  // between OnEnable and OnDisable
    std::uint64_t epoch = 0;
    BodyLink link;
    bool moving = false;  // a MovePosition waits for the next step
    Vec2 moveTarget;
    Vec2 velocityBeforeMove;
};
}  // namespace physics_internal

class Rigidbody2D : public ComponentT<Rigidbody2D> {
  public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other) = default;
    ~Rigidbody2D() override;

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] BodyType GetBodyType() const;
    void SetBodyType(BodyType type);
    [[nodiscard]] float GravityScale() const;
    void SetGravityScale(float scale);
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    [[nodiscard]] float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // An unsimulated body is out of contacts and queries, with its colliders.
    [[nodiscard]] bool Simulated() const;
    void SetSimulated(bool simulated);
    // Continuous collision against other moving bodies too (static ones always are).
    [[nodiscard]] bool Continuous() const;
    void SetContinuous(bool continuous);

    // From the colliders' areas (density 1); 0 while the body does not exist.
    [[nodiscard]] float Mass() const;

    // A force acts over the next step; an impulse changes the velocity at once.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    // Kinematic bodies travel there during the next step, so that they push and touch on the way; other
    // bodies are placed there before it.
    void MovePosition(Vec2 position);

    // The body's pose (the Transform's while the body does not exist). Setting it moves the Transform too.
    [[nodiscard]] Vec2 Position() const;
    void SetPosition(Vec2 position);
    [[nodiscard]] float Rotation() const;
    void SetRotation(float degrees);

    [[nodiscard]] bool HasBody() const;

  private:
    friend class Collider2D;
    friend class Physics2D;

    void MakeBody(physics_internal::SceneState& s);
    // The colliders of the object move on or off the body.
    void RefreshColliders();
    PhysicsWorld* LiveWorld() const;

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1.0f;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    bool simulated_ = true;
    bool continuous_ = false;
    physics_internal::RigidbodyRuntime runtime_;
};

}  // namespace zeph::engine
