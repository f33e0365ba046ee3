/*
 * Drives Rigidbody2D components through whole frames and checks that the physics body, the
 * Transform and the collider stay in step. The tests build objects with the fixture's helpers,
 * change the body through its component, run frames of 1/60 second and read the result back.
 * Floating turns gravity off, so motion follows from the set velocity alone. The scenarios cover
 * parenting, kinematic moves, adding and removing a body, deactivation, forces and rejected input.
 */
#include "engine/core/Log.h"
#include "tests/engine/physics/SceneFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace zeph::engine::test {
namespace {

using Rigidbody2DTest = PhysicsScene;

TEST_F(Rigidbody2DTest, TransformFollowsTheBody) {
    GameObject* ball = Ball("Ball", {1, 2});
    Rigidbody2D* body = Floating(ball);
    // One second at 3 units a second takes x from 1 to 4. Angular velocity is in degrees a second,
    // so the same second turns the ball by 90 degrees.
    body->SetVelocity({3, 0});
    body->SetAngularVelocity(90.0f);
    RunFrames(60);  // one second of fixed steps
    const Vec3 p = ball->transform()->Position();
    EXPECT_NEAR(p.x, 4.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(ball->transform()->EulerAngles().z, 90.0f, 0.05f);
    EXPECT_NEAR(body->Position().x, p.x, 1e-5f);
    EXPECT_NEAR(body->Rotation(), 90.0f, 0.05f);
    EXPECT_NEAR(body->Velocity().x, 3.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, GravityScaleAndChildUnderAMovedParent) {
    Physics2D::SetGravity({0, -10});
    GameObject* parent = GameObject::Create("Board");
    parent->transform()->SetPosition({100, 0, 5});
    GameObject* ball = Ball("Ball", {0, 0});
    // With false the ball keeps its local position, so its world position becomes the parent's,
    // {100, 0, 5}. The body was made at the origin and has to pick up that move.
    ball->transform()->SetParent(parent->transform(), false);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(3.0f);
    RunFrames(30);
    // Semi-implicit Euler: v_n = n g dt, y_n = g dt^2 n (n + 1) / 2.
    const float dt = 1.0f / 60.0f;
    // Gravity of 10 scaled by 3 gives 30, so after 30 steps y is -30 * 30 * 31 / 2 / 3600 =
    // -3.875. The continuous formula would give -3.75, which is outside the tolerance.
    EXPECT_NEAR(ball->transform()->Position().y, -30.0f * dt * dt * 30 * 31 / 2, 1e-3f);
    EXPECT_NEAR(ball->transform()->Position().x, 100.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ball->transform()->Position().z, 5.0f);  // depth is kept
}

TEST_F(Rigidbody2DTest, InstallingTwiceStepsOnce) {
    // SetUp has already installed the physics step. If a second install added another one, the
    // ball would end at x = 2 instead of 1.
    Physics2D::Install();
    Rigidbody2D* body = Floating(Ball("Ball", {0, 0}));
    body->SetVelocity({1, 0});
    RunFrames(60);
    EXPECT_NEAR(body->Position().x, 1.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, KinematicMovePositionArrivesInOneStepAndPushes) {
    GameObject* paddle = Box("Paddle", {0, 0}, {1, 1});
    auto* kinematic = paddle->AddComponent<Rigidbody2D>();
    kinematic->SetBodyType(BodyType::Kinematic);
    Rigidbody2D* ball = Floating(Ball("Ball", {1.0f, 0}));
    auto* log = ball->gameObject()->AddComponent<ContactLog>();

    // The paddle's right side starts at 0.5 and the ball's left side at 0.75. This move brings the
    // paddle's side to 0.9, past the ball's, and the loop below carries its centre on to 1.4 in
    // steps of 0.05.
    kinematic->MovePosition({0.4f, 0});
    RunFrames(1);
    EXPECT_NEAR(paddle->transform()->Position().x, 0.4f, 1e-5f);
    EXPECT_NEAR(kinematic->Velocity().x, 0.0f, 1e-6f);  // the travel speed lasts one step
    for (int i = 0; i < 20; ++i) {
        kinematic->MovePosition({0.4f + 0.05f * static_cast<float>(i + 1), 0});
        RunFrames(1);
    }
    // One enter for the whole push: the contact may not end and begin again between the small
    // moves.
    EXPECT_EQ(log->Count(Heard::CollisionEnter), 1);
    EXPECT_GT(ball->Position().x, 1.0f + 0.05f);  // pushed along
}

TEST_F(Rigidbody2DTest, AddingAndRemovingTheBodyOfAStaticBall) {
    GameObject* ball = Circle("Ball", {0, 5}, 0.5f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(ball->transform()->Position().y, 5.0f);  // static on its object
    EXPECT_EQ(ball->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);

    // The fall: a body is added, and the collider moves onto it.
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetContinuous(true);
    // The collider belongs to the new body at once, before a frame has run.
    EXPECT_EQ(ball->GetComponent<Collider2D>()->attachedRigidbody(), body);
    RunFrames(10);
    const float fallen = ball->transform()->Position().y;
    EXPECT_LT(fallen, 4.9f);
    // Exactly one hit shows that the move to the body left no second shape behind near the old
    // height.
    ASSERT_EQ(Physics2D::RaycastAll(Vec2{-5, fallen}, Vec2{1, 0}, 10.0f).size(), 1u);

    // The reset: the body goes, the collider stays where the ball is, static again.
    DestroyImmediate(body);
    RunFrames(10);
    EXPECT_FLOAT_EQ(ball->transform()->Position().y, fallen);
    const RaycastHit2D hit = Physics2D::Raycast(Vec2{-5, fallen}, Vec2{1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, ball);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The ray starts 5 to the left of the ball's centre and the radius is 0.5, which leaves 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(Rigidbody2DTest, SettingsAndVelocityOutliveADeactivation) {
    GameObject* ball = Ball("Ball", {0, 0});
    Rigidbody2D* body = Floating(ball);
    body->SetVelocity({2, 0});
    RunFrames(30);
    ball->SetActive(false);
    // Deactivation gives up the physics body, so the component itself has to hold the velocity and
    // gravity scale and hand them to the body made on reactivation. At 2 units a second, each
    // active half second adds 1 to x.
    EXPECT_FALSE(body->HasBody());
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
    RunFrames(30);
    EXPECT_NEAR(ball->transform()->Position().x, 1.0f, 1e-3f);  // parked while inactive
    ball->SetActive(true);
    EXPECT_TRUE(body->HasBody());
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.0f);
    RunFrames(30);
    EXPECT_NEAR(ball->transform()->Position().x, 2.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, UnsimulatedBodyStopsAndLeavesQueries) {
    GameObject* ball = Ball("Ball", {0, 0});
    Rigidbody2D* body = Floating(ball);
    body->SetVelocity({1, 0});
    body->SetSimulated(false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(ball->transform()->Position().x, 0.0f);
    EXPECT_FALSE(Physics2D::OverlapCircle(Vec2{0, 0}, 0.1f));
    body->SetSimulated(true);
    // The collider can be found again right after the switch, with no frame in between.
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{0, 0}, 0.1f), ball->GetComponent<Collider2D>());
}

TEST_F(Rigidbody2DTest, ForceAndImpulseChangeTheVelocity) {
    Rigidbody2D* body = Floating(Ball("Ball", {0, 0}, 0.5f));
    const float mass = body->Mass();
    ASSERT_GT(mass, 0.0f);
    // Scaling by the mass makes the result independent of density and radius: an impulse of 2m
    // changes the velocity by 2, and a force of 6m over one step of 1/60 second changes it by 0.1.
    body->AddImpulse({2.0f * mass, 0});
    EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-4f);  // at once
    body->AddForce({0, 6.0f * mass});
    EXPECT_FLOAT_EQ(body->Velocity().y, 0.0f);
    RunFrames(1);
    EXPECT_NEAR(body->Velocity().y, 6.0f / 60.0f, 1e-4f);  // over the step
    RunFrames(1);
    EXPECT_NEAR(body->Velocity().y, 6.0f / 60.0f, 1e-4f);  // and only that one
}

TEST_F(Rigidbody2DTest, NonFiniteValuesAreLoggedAndIgnored) {
    Rigidbody2D* body = Floating(Ball("Ball", {0, 0}));
    body->SetVelocity({1, 0});
    // The capture starts after the valid setup, so it counts just the three refused calls. The
    // final position shows that the velocity of 1 set earlier survived them.
    log::Capture capture;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->SetVelocity({nan, 0});
    body->AddForce({0, nan});
    body->MovePosition({nan, nan});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    RunFrames(60);
    EXPECT_NEAR(body->Position().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace zeph::engine::test
