/*
 * Drives PhysicsWorld directly through body and collider handles, with no scene objects or
 * components around it. The tests create bodies, attach colliders, step the world by hand and
 * compare the results with values worked out from the motion formulas. Misuse such as stale
 * handles, impossible shapes and bad step lengths must be refused with a log warning, which a log
 * capture counts, and must leave the world's state unchanged. CollisionLayers, the table of layer
 * names and colliding pairs, is tested on its own.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zeph::engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(PhysicsWorld, DestroyedHandlesReadInvalidEvenWhenTheirSlotIsReused) {
    PhysicsWorld world;
    const BodyHandle first = world.CreateBody();
    const ColliderHandle firstCollider = world.AddCollider(first, ColliderDef::Circle(0.5f));
    // Destroying a body takes its colliders with it, so both handles go stale here.
    world.DestroyBody(first);
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_FALSE(world.IsValid(firstCollider));

    const BodyHandle second = world.CreateBody({.position = {3, 4}});
    const ColliderHandle secondCollider = world.AddCollider(second, ColliderDef::Box({1, 1}));
    // The slot index is the same for old and new, so validity has to depend on more than the
    // index; otherwise the old handle would read as the new body.
    EXPECT_EQ(second.index, first.index);
    EXPECT_EQ(secondCollider.index, firstCollider.index);
    EXPECT_TRUE(world.IsValid(second));
    EXPECT_TRUE(world.IsValid(secondCollider));
    EXPECT_FALSE(world.IsValid(first));
    EXPECT_FALSE(world.IsValid(BodyHandle{}));
    EXPECT_EQ(world.BodyCount(), 1u);

    // Calls through the stale handles are logged and leave the new objects alone.
    log::Capture capture;
    world.SetPosition(first, {9, 9});
    world.DestroyBody(first);
    world.SetEnabled(firstCollider, false);
    world.DestroyCollider(firstCollider);
    EXPECT_EQ(world.GetPosition(first).x, 0.0f);
    // Five calls since the capture began: two setters, two destroys and the GetPosition above,
    // which warns as well and falls back to zero.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5u);
    EXPECT_TRUE(capture.HasPart("invalid body handle"));
    EXPECT_TRUE(capture.HasPart("invalid collider handle"));
    EXPECT_EQ(world.GetPosition(second).x, 3.0f);
    EXPECT_TRUE(world.IsEnabled(secondCollider));
    EXPECT_EQ(world.GetColliders(second), std::vector<ColliderHandle>{secondCollider});

    // Removing the last collider leaves its body alive with an empty list.
    world.DestroyCollider(secondCollider);
    EXPECT_FALSE(world.IsValid(secondCollider));
    EXPECT_TRUE(world.GetColliders(second).empty());
}

struct MotionCase {
    const char* name;
    BodyType type;
    float gravityScale;
    b2Vec2 velocity;
    b2Vec2 expectedMove;  // after one second of 60 steps under gravity (0, -10)
};

// Box2D integrates velocity before position: after n steps a body starting at rest has fallen
// g * dt^2 * n (n + 1) / 2 = 10 * 1830 / 3600.
constexpr float kFall = 10.0f * 1830.0f / 3600.0f;

// The kinematic row keeps a gravity scale of 1 and still moves by its velocity alone, which shows
// that gravity acts on dynamic bodies only.
const MotionCase kMotionCases[] = {
    {"Dynamic", BodyType::Dynamic, 1.0f, {0, 0}, {0, -kFall}},
    {"DynamicDoubleGravity", BodyType::Dynamic, 2.0f, {0, 0}, {0, -2 * kFall}},
    {"DynamicNoGravity", BodyType::Dynamic, 0.0f, {2, 1}, {2, 1}},
    {"Kinematic", BodyType::Kinematic, 1.0f, {1, -3}, {1, -3}},
    {"Static", BodyType::Static, 1.0f, {0, 0}, {0, 0}},
};

class BodyMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(BodyMotion, FollowsTypeGravityScaleAndVelocity) {
    const MotionCase& c = GetParam();
    PhysicsWorld world(PhysicsWorldDef{.gravity = {0, -10}});
    const BodyHandle body =
        world.CreateBody({.type = c.type, .position = {1, 2}, .gravityScale = c.gravityScale});
    world.AddCollider(body, ColliderDef::Circle(0.5f));
    world.SetLinearVelocity(body, c.velocity);
    for (int i = 0; i < 60; ++i) world.Step(kStep);
    // Starting away from the origin shows that motion adds to the position: the kinematic body
    // goes from (1, 2) to (2, -1). Stepping moves a body from rest by about 5.083, against 5 for
    // the exact formula, so the tolerance of 0.001 would expose a different integration order.
    EXPECT_NEAR(world.GetPosition(body).x, 1 + c.expectedMove.x, 1e-3f);
    EXPECT_NEAR(world.GetPosition(body).y, 2 + c.expectedMove.y, 1e-3f);
    EXPECT_EQ(world.GetType(body), c.type);
}

INSTANTIATE_TEST_SUITE_P(Types, BodyMotion, ::testing::ValuesIn(kMotionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorld, ImpulsesAndForcesChangeVelocityByMass) {
    PhysicsWorld world(PhysicsWorldDef{.gravity = {0, 0}});
    const BodyHandle body = world.CreateBody();
    world.AddCollider(body, ColliderDef::Box({2, 1}));  // density 1: mass 2
    ASSERT_NEAR(world.GetMass(body), 2.0f, 1e-5f);
    // An impulse changes velocity at once, by 4 / 2 = 2, so it is read before any step. The force
    // below needs a step to act: 120 / 2 / 60 = 1.
    world.ApplyImpulseToCenter(body, {4, 0});
    EXPECT_NEAR(world.GetLinearVelocity(body).x, 2.0f, 1e-5f);
    world.ApplyForceToCenter(body, {0, 120});  // for one step: dv = F / m * dt = 1
    world.Step(kStep);
    EXPECT_NEAR(world.GetLinearVelocity(body).y, 1.0f, 1e-4f);
    // An impulse off the centre also turns the body.
    world.ApplyImpulse(body, {0, 1}, world.GetPosition(body) + b2Vec2{1, 0});
    // Pushing up at a point one unit to the right turns the body counter-clockwise, which is the
    // positive direction.
    EXPECT_GT(world.GetAngularVelocity(body), 0.0f);
}

TEST(PhysicsWorld, FastBallDoesNotTunnelThroughAThinWall) {
    PhysicsWorld world(PhysicsWorldDef{.gravity = {0, 0}});
    world.AddCollider(world.CreateBody({.type = BodyType::Static, .position = {5, 0}}),
                      ColliderDef::Box({0.1f, 4}));
    // The wall's near face is at x 4.95, so a ball of radius 0.1 touches it with its centre at
    // 4.85. An x of 5 or more means it got into or past the wall.
    const BodyHandle ball = world.CreateBody({.linearVelocity = {600, 0}, .bullet = true});
    world.AddCollider(ball, ColliderDef::Circle(0.1f));
    EXPECT_TRUE(world.IsBullet(ball));
    world.Step(kStep);  // 10 m in one step
    EXPECT_LT(world.GetPosition(ball).x, 5.0f);
}

TEST(PhysicsWorld, BadCollidersAreRefusedAndLogged) {
    PhysicsWorld world;
    const BodyHandle body = world.CreateBody();
    ColliderDef badLayer = ColliderDef::Circle(1.0f);
    // The shape is valid, so only the layer can cause the refusal. Layers run from 0 to 31, one
    // for each bit of a 32-bit mask.
    badLayer.layer = 32;
    // NaN has rows of its own because a plain test such as radius <= 0 is false for it and would
    // let it through.
    const ColliderDef bad[] = {
        ColliderDef::Circle(0.0f),
        ColliderDef::Circle(NAN),
        ColliderDef::Box({1, 0}),
        ColliderDef::Edge({1, 1}, {1, 1}),
        ColliderDef::Chain({{0, 0}}),
        ColliderDef::Chain({{0, 0}, {1, 0}, {NAN, 0}}),
        badLayer,
    };
    log::Capture capture;
    for (const ColliderDef& def : bad) EXPECT_FALSE(world.IsValid(world.AddCollider(body, def)));
    // Exactly one warning for each bad definition, which also shows that IsValid on the returned
    // handle logs nothing.
    EXPECT_EQ(capture.Count(LogLevel::Warning), std::size(bad));
    EXPECT_TRUE(world.GetColliders(body).empty());
}

TEST(CollisionLayers, NamesMasksAndMatrix) {
    CollisionLayers layers;
    layers.SetName(8, "Ball");
    layers.SetName(9, "Wall");
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("Wall"), 9);
    EXPECT_EQ(layers.NameToLayer("Nope"), -1);
    EXPECT_EQ(layers.NameToLayer(""), -1);
    {
        log::Capture capture;
        // An unknown name is dropped with a warning and the known ones still count, giving 256 +
        // 512 = 768.
        EXPECT_EQ(layers.GetMask({"Ball", "Nope", "Wall"}), (1u << 8) | (1u << 9));
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        layers.SetName(40, "Out");
        layers.SetCollision(-1, 3, false);
        // The count runs on from the 1 above: layer 40 and layer -1 add one warning each.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    }
    EXPECT_TRUE(layers.Collide(8, 9));
    layers.SetCollision(8, 9, false);
    EXPECT_FALSE(layers.Collide(8, 9));
    // The matrix is symmetric: switching off (8, 9) also switches off (9, 8), while 8 against
    // itself is unaffected. A layer out of range reads as not colliding.
    EXPECT_FALSE(layers.Collide(9, 8));
    EXPECT_TRUE(layers.Collide(8, 8));
    EXPECT_FALSE(layers.Collide(8, 32));
}

TEST(PhysicsWorld, BadStepsAreLoggedAndSkipped) {
    PhysicsWorld world;
    const BodyHandle body = world.CreateBody({.position = {0, 5}});
    log::Capture capture;
    world.Step(-1.0f);
    world.Step(NAN);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    // Compared exactly, because a skipped step must not move the body at all. A NaN step let
    // through would spread into positions and velocities.
    EXPECT_EQ(world.GetPosition(body).y, 5.0f);
    world.SetAngle(body, std::numbers::pi_v<float>);
    // Pi sits on the edge of the angle range, where a conversion could return -pi for the same
    // rotation; the sign must survive.
    EXPECT_FLOAT_EQ(world.GetAngle(body), std::numbers::pi_v<float>);
}

}  // namespace
}  // namespace zeph::engine
