/*
 * Keeps a component's body settings in its own fields and copies them to a world body whenever one
 * exists. Setters that have a field write it first and then forward the value through LiveWorld(),
 * while MakeBody() loads the fields into a new body, so both routes lead to the same state. Values
 * that the simulation changes are read from the body while it lives, and OnDisable() saves the
 * velocities back. Angles are degrees here and radians in the world, converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/internal/SceneBodies.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <numbers>

namespace zeph::engine {

namespace pi = physics_internal;

namespace {

// Degrees per radian: multiply what comes from the world, divide what goes to it. 90 / kDegrees is
// about 1.571.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Hands its argument back so a setter can log and leave in one line. Callers test before storing,
// since a NaN kept in a field would otherwise reach the next body through MakeBody().
bool CheckFinite(const char* what, bool finite) {
    if (!finite) log::Warn("physics: Rigidbody2D::{} needs finite values", what);
    return finite;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (pi::SceneState* s = pi::Current(runtime_.epoch)) pi::DestroyLinkedBody(*s, runtime_.link);
}

void Rigidbody2D::OnEnable() {
    // Set first, because HasBody() is false without it. The colliders are refreshed last, once
    // there is a body for them to move onto.
    runtime_.live = true;
    MakeBody(pi::Get());
    RefreshColliders();
}

void Rigidbody2D::OnDisable() {
    // From here HasBody() is false, so Velocity() would return the old field; the code below
    // therefore asks the world directly.
    runtime_.live = false;
    if (pi::SceneState* s = pi::Current(runtime_.epoch)) {
        // Kept for the next time the body exists, as a pooled object expects.
        if (s->world->IsValid(runtime_.link.body)) {
            // Must come before the body is destroyed: a stale handle reads as zero velocity.
            velocity_ = {s->world->GetLinearVelocity(runtime_.link.body).x,
                         s->world->GetLinearVelocity(runtime_.link.body).y};
            angularVelocity_ = s->world->GetAngularVelocity(runtime_.link.body) * kDegrees;
        }
        pi::DestroyLinkedBody(*s, runtime_.link);
    }
    runtime_.epoch = 0;
    // A pending MovePosition ends with this body and is not carried over to the next one.
    runtime_.moving = false;
    RefreshColliders();
}

void Rigidbody2D::MakeBody(pi::SceneState& s) {
    // A second call must not replace the link of a living body, as its handle would be lost.
    if (HasBody()) return;
    runtime_.link = pi::BodyLink{};
    runtime_.link.transform = transform();
    runtime_.link.rigidbody = this;
    BodyDef def;
    def.type = type_;
    def.linearVelocity = {velocity_.x, velocity_.y};
    // A stored 180 degrees per second becomes about 3.142 radians per second.
    def.angularVelocity = angularVelocity_ / kDegrees;
    def.gravityScale = gravityScale_;
    def.bullet = continuous_;
    def.simulated = simulated_;
    pi::CreateLinkedBody(s, runtime_.link, def);
    runtime_.epoch = s.epoch;
}

void Rigidbody2D::RefreshColliders() {
    for (Collider2D* c : GetComponents<Collider2D>()) c->Refresh();
}

bool Rigidbody2D::HasBody() const {
    const pi::SceneState* s = pi::Current(runtime_.epoch);
    // The epoch is checked before the handle, which means something only in the world that issued
    // it.
    return runtime_.live && s && s->world->IsValid(runtime_.link.body);
}

PhysicsWorld* Rigidbody2D::LiveWorld() const {
    return HasBody() ? pi::Current(runtime_.epoch)->world.get() : nullptr;
}

BodyType Rigidbody2D::GetBodyType() const {
    return type_;
}
void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (PhysicsWorld* w = LiveWorld()) w->SetType(runtime_.link.body, type);
}

float Rigidbody2D::GravityScale() const {
    return gravityScale_;
}
void Rigidbody2D::SetGravityScale(float scale) {
    if (!CheckFinite("SetGravityScale", std::isfinite(scale))) return;
    gravityScale_ = scale;
    if (PhysicsWorld* w = LiveWorld()) w->SetGravityScale(runtime_.link.body, scale);
}

Vec2 Rigidbody2D::Velocity() const {
    if (const PhysicsWorld* w = LiveWorld()) {
        const b2Vec2 v = w->GetLinearVelocity(runtime_.link.body);
        return {v.x, v.y};
    }
    return velocity_;
}
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!CheckFinite("SetVelocity", Finite(velocity))) return;
    velocity_ = velocity;
    if (PhysicsWorld* w = LiveWorld()) w->SetLinearVelocity(runtime_.link.body, {velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (const PhysicsWorld* w = LiveWorld()) return w->GetAngularVelocity(runtime_.link.body) * kDegrees;
    return angularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!CheckFinite("SetAngularVelocity", std::isfinite(degreesPerSecond))) return;
    angularVelocity_ = degreesPerSecond;
    if (PhysicsWorld* w = LiveWorld()) w->SetAngularVelocity(runtime_.link.body, degreesPerSecond / kDegrees);
}

bool Rigidbody2D::Simulated() const {
    return simulated_;
}
void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (PhysicsWorld* w = LiveWorld()) w->SetSimulated(runtime_.link.body, simulated);
}

bool Rigidbody2D::Continuous() const {
    return continuous_;
}
void Rigidbody2D::SetContinuous(bool continuous) {
    continuous_ = continuous;
    if (PhysicsWorld* w = LiveWorld()) w->SetBullet(runtime_.link.body, continuous);
}

float Rigidbody2D::Mass() const {
    const PhysicsWorld* w = LiveWorld();
    return w ? w->GetMass(runtime_.link.body) : 0.0f;
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (!CheckFinite("AddForce", Finite(force))) return;
    // Nothing is stored: a force or impulse given without a body is dropped, unlike a velocity.
    if (PhysicsWorld* w = LiveWorld()) w->ApplyForceToCenter(runtime_.link.body, {force.x, force.y});
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (!CheckFinite("AddImpulse", Finite(impulse))) return;
    if (PhysicsWorld* w = LiveWorld()) w->ApplyImpulseToCenter(runtime_.link.body, {impulse.x, impulse.y});
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!CheckFinite("MovePosition", Finite(position))) return;
    // Without a body no step would carry out the move, so it happens now. Otherwise only the
    // target is noted, and a later call before the step replaces it.
    if (!LiveWorld()) {
        SetPosition(position);
        return;
    }
    runtime_.moving = true;
    runtime_.moveTarget = position;
}

Vec2 Rigidbody2D::Position() const {
    if (const PhysicsWorld* w = LiveWorld()) {
        const b2Vec2 p = w->GetPosition(runtime_.link.body);
        return {p.x, p.y};
    }
    return pi::PositionOf(*transform());
}

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!CheckFinite("SetPosition", Finite(position))) return;
    Transform& t = *transform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (PhysicsWorld* w = LiveWorld()) {
        w->SetPosition(runtime_.link.body, {position.x, position.y});
        // The link records the pose each side now holds, read back rather than copied from the
        // argument, so the pair matches what was really stored.
        runtime_.link.transformPosition = pi::PositionOf(t);
        const b2Vec2 p = w->GetPosition(runtime_.link.body);
        runtime_.link.bodyPosition = {p.x, p.y};
    }
}

float Rigidbody2D::Rotation() const {
    if (const PhysicsWorld* w = LiveWorld()) return w->GetAngle(runtime_.link.body) * kDegrees;
    return pi::AngleOf(*transform());
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!CheckFinite("SetRotation", std::isfinite(degrees))) return;
    Transform& t = *transform();
    // Replaces the whole rotation, so a tilt about x or y is lost.
    t.SetRotation(Quat::AngleAxis(degrees, Vec3::Forward()));
    if (PhysicsWorld* w = LiveWorld()) {
        w->SetAngle(runtime_.link.body, degrees / kDegrees);
        runtime_.link.transformAngle = pi::AngleOf(t);
        // Box2D's angle counts full turns and a quaternion does not: after 450 degrees the body
        // holds about 7.854 radians, so each side keeps its own reading.
        runtime_.link.bodyAngle = w->GetAngle(runtime_.link.body);
    }
}

}  // namespace zeph::engine
