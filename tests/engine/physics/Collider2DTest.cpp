/*
 * Checks that colliders on GameObjects follow their transform, scale, activity and lifetime, as
 * seen through Physics2D queries. Most tests shoot a horizontal ray from x = -10 and turn the
 * distance it travels into the position of a shape's left side. The tables hold functions that add
 * a collider or take an object away, so one test body serves many cases. When a change shows
 * matters throughout: some must be visible at once, others only after a frame or an explicit sync.
 */
#include "engine/core/Log.h"
#include "tests/engine/physics/SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zeph::engine::test {
namespace {

using Collider2DTest = PhysicsScene;

// The distance a ray along +x from (-10, y) travels to the object, or -1 for a miss.
float DistanceFromLeft(float y) {
    // The ray starts outside all the shapes used here, so a real distance is positive and -1
    // cannot be mistaken for a hit. Callers test for a miss with "less than 0".
    const RaycastHit2D hit = Physics2D::Raycast(Vec2{-10, y}, Vec2{1, 0}, 100.0f);
    return hit ? hit.distance : -1.0f;
}

// The function adds and sizes the collider, so each row can use a different component type.
struct ScaleCase {
    const char* name;
    std::function<void(GameObject*)> add;
    Vec3 scale;
    float rayY;
    float expected;  // DistanceFromLeft(rayY)
};

// The ray starts at -10, so the expected value is 10 plus the x of the shape's left side.
// CircleUniform: radius 0.5 * 2 = 1, left side at -1, distance 9. BoxWide: half width 0.5 * 3 =
// 1.5, distance 8.5.
const ScaleCase kScaleCases[] = {
    {"CircleUniform",
     [](GameObject* go) { go->AddComponent<CircleCollider2D>()->SetRadius(0.5f); },
     {2, 2, 1},
     0.0f,
     9.0f},
    // A circle takes the larger of the two scales.
    {"CircleUneven",
     [](GameObject* go) { go->AddComponent<CircleCollider2D>()->SetRadius(0.5f); },
     {1, 3, 1},
     0.0f,
     8.5f},
    {"CircleOffsetScales",
     [](GameObject* go) {
         auto* c = go->AddComponent<CircleCollider2D>();
         c->SetRadius(0.5f);
         // The offset is scaled along with the radius: centre at 1 * 2 = 2, radius 1, left side at
         // 1, distance 11.
         c->SetOffset({1, 0});
     },
     {2, 2, 1},
     0.0f,
     11.0f},
    {"BoxWide",
     [](GameObject* go) {
         go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
     },
     {3, 1, 1},
     0.0f,
     8.5f},
    {"BoxShortMissesAbove",
     [](GameObject* go) {
         // Only the width is scaled here, so the top stays at 0.5 and a ray at 0.7 passes over it.
         go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
     },
     {3, 1, 1},
     0.7f,
     -1.0f},
    {"BoxTallHitsAbove",
     [](GameObject* go) {
         go->AddComponent<BoxCollider2D>()->SetSize({1, 1});
     },
     {1, 2, 1},
     0.7f,
     9.5f},
    // A vertical edge: the scale stretches its points.
    {"EdgeStretched",
     [](GameObject* go) {
         // The end points move from 0.5 to 2, so a ray at 1.9 still hits and the next row's ray at
         // 2.1 does not.
         go->AddComponent<EdgeCollider2D>()->SetPoints({{0, -0.5f}, {0, 0.5f}});
     },
     {1, 4, 1},
     1.9f,
     10.0f},
    {"EdgeStretchedMissesPastItsEnd",
     [](GameObject* go) {
         go->AddComponent<EdgeCollider2D>()->SetPoints({{0, -0.5f}, {0, 0.5f}});
     },
     {1, 4, 1},
     2.1f,
     -1.0f},
};

class ShapesScale : public Collider2DTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ShapesScale, WithTheirObject) {
    GameObject* go = GameObject::Create("Shape");
    // Scaled before the collider is added, so the shape has to be right from its creation, without
    // a frame in between.
    go->transform()->SetLocalScale(GetParam().scale);
    GetParam().add(go);
    EXPECT_NEAR(DistanceFromLeft(GetParam().rayY), GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapesScale, ::testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The other order: the collider exists first, and a new scale reaches its shape only with a step.
// The radius goes from 0.5 to 2, the distance from 9.5 to 8.
TEST_F(Collider2DTest, ScaleChangedLaterReshapesAtTheNextStep) {
    GameObject* go = Circle("Ball", {0, 0}, 0.5f);
    go->transform()->SetLocalScale({4, 4, 1});
    EXPECT_NEAR(DistanceFromLeft(0), 9.5f, 1e-3f);  // not yet
    RunFrames(1);
    EXPECT_NEAR(DistanceFromLeft(0), 8.0f, 1e-3f);
}

// For the row without a body the type is not read.
struct MoverCase {
    const char* name;
    bool withBody;
    BodyType type;
};

const MoverCase kMoverCases[] = {
    {"ColliderAlone", false, BodyType::Static},
    {"StaticBody", true, BodyType::Static},
    {"KinematicBody", true, BodyType::Kinematic},
    {"DynamicBody", true, BodyType::Dynamic},
};

class MovedTransform : public Collider2DTest, public ::testing::WithParamInterface<MoverCase> {};

// Writing to the transform must carry the collider along whatever kind of body it has, or none.
TEST_P(MovedTransform, MovesTheCollider) {
    GameObject* go = Circle("Mover", {0, 0}, 0.5f);
    if (GetParam().withBody) {
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(GetParam().type);
        // Keeps the dynamic body from falling, so that its height stays exactly where the test
        // puts it.
        body->SetGravityScale(0.0f);
    }
    RunFrames(1);
    go->transform()->SetPosition({0, 5, 0});
    RunFrames(1);
    // The step must take the new position from the transform and not write the body's old one back
    // over it.
    EXPECT_FLOAT_EQ(go->transform()->Position().y, 5.0f);
    EXPECT_LT(DistanceFromLeft(0), 0.0f);
    EXPECT_NEAR(DistanceFromLeft(5), 9.5f, 1e-3f);

    // Without waiting for a step.
    go->transform()->SetPosition({0, -5, 0});
    // Hands the transform's move to the physics world, so the query below sees it with no frame
    // run.
    Physics2D::SyncTransforms();
    EXPECT_NEAR(DistanceFromLeft(-5), 9.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedTransform, ::testing::ValuesIn(kMoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Lying flat the box reaches only 0.25 up, so a ray at 1.5 misses. Turned by 90 degrees it reaches
// 2 up and its left side is at -0.25, which gives 9.75.
TEST_F(Collider2DTest, RotatedStaticBoxTurnsItsShape) {
    GameObject* wall = Box("Wall", {0, 0}, {4, 0.5f});
    EXPECT_LT(DistanceFromLeft(1.5f), 0.0f);
    wall->transform()->SetEulerAngles({0, 0, 90});
    RunFrames(1);
    EXPECT_NEAR(DistanceFromLeft(1.5f), 9.75f, 1e-3f);
}

// One way for an object or its collider to leave the world.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject*)> leave;
    bool seenRightAfter;  // deferred destruction waits for the end of the frame
};

// Both uses of Destroy are still seen right after the call; the other four must take effect at
// once. The row that deactivates the parent needs the ball to have one, which the test sets up.
const LeaveCase kLeaveCases[] = {
    {"Destroy", [](GameObject* go) { Destroy(go); }, true},
    {"DestroyImmediate", [](GameObject* go) { DestroyImmediate(go); }, false},
    {"DestroyCollider", [](GameObject* go) { Destroy(go->GetComponent<Collider2D>()); }, true},
    {"Deactivate", [](GameObject* go) { go->SetActive(false); }, false},
    {"DeactivateParent", [](GameObject* go) { go->transform()->Parent()->gameObject()->SetActive(false); },
     false},
    {"DisableCollider", [](GameObject* go) { go->GetComponent<Collider2D>()->SetEnabled(false); }, false},
};

class LeavingObject : public Collider2DTest, public ::testing::WithParamInterface<LeaveCase> {};

// A second circle behind the ball shows that the queries still work and that only the ball is
// gone.
TEST_P(LeavingObject, VanishesFromQueries) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f);
    ball->transform()->SetParent(parent->transform());
    Floating(ball);
    GameObject* behind = Circle("Behind", {5, 0}, 0.5f);
    RunFrames(1);
    // Both must be found first, or a later count of one would prove nothing.
    ASSERT_EQ(Physics2D::RaycastAll(Vec2{-10, 0}, Vec2{1, 0}, 100.0f).size(), 2u);

    GetParam().leave(ball);
    const std::vector<RaycastHit2D> now = Physics2D::RaycastAll(Vec2{-10, 0}, Vec2{1, 0}, 100.0f);
    EXPECT_EQ(now.size(), GetParam().seenRightAfter ? 2u : 1u);
    RunFrames(1);
    const RaycastHit2D hit = Physics2D::Raycast(Vec2{-10, 0}, Vec2{1, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, behind);
    EXPECT_TRUE(Physics2D::CircleCastAll(Vec2{-10, 0}, 0.2f, Vec2{1, 0}, 20.0f).size() == 1);
    // The remaining circle at x = 5 is well outside this radius, so nothing may be found.
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{0, 0}, 1.0f), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingObject, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No frame runs in this test, so activation itself must put the collider where the transform is
// now.
TEST_F(Collider2DTest, ReactivatedObjectIsQueriedAgain) {
    GameObject* ball = Circle("Ball", {0, 0}, 0.5f);
    ball->SetActive(false);
    ball->transform()->SetPosition({0, 3, 0});  // moved while parked
    ball->SetActive(true);
    EXPECT_NEAR(DistanceFromLeft(3), 9.5f, 1e-3f);
    EXPECT_LT(DistanceFromLeft(0), 0.0f);
}

// A clone that shared the original's body would drag it along or take it away when destroyed.
TEST_F(Collider2DTest, ClonesGetTheirOwnBodies) {
    GameObject* ball = Ball("Ball", {0, 0}, 0.5f);
    Floating(ball);
    GameObject* copy = Instantiate(ball);
    copy->transform()->SetPosition({5, 0, 0});
    copy->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    // At one unit per second, 60 frames lift the clone by 1 while the original stays at 0.
    RunFrames(60);
    EXPECT_FLOAT_EQ(ball->transform()->Position().y, 0.0f);
    EXPECT_NEAR(copy->transform()->Position().y, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody2D>()->GravityScale(), 0.0f);
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->Radius(), 0.5f);
    DestroyImmediate(copy);
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{0, 0}, 0.1f), ball->GetComponent<Collider2D>());
}

// Checks both ways to make the box visible: queries that include triggers, and a collider that
// stops being one.
TEST_F(Collider2DTest, TriggersAreSkippedByQueriesUnlessAsked) {
    GameObject* zone = Box("Zone", {0, 0}, {1, 1}, true);
    EXPECT_LT(DistanceFromLeft(0), 0.0f);
    Physics2D::SetQueriesHitTriggers(true);
    EXPECT_NEAR(DistanceFromLeft(0), 9.5f, 1e-3f);
    zone->GetComponent<Collider2D>()->SetIsTrigger(false);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_NEAR(DistanceFromLeft(0), 9.5f, 1e-3f);
}

// A collider with unusable values stays out of the world, with a message, and gets in once a good
// value is set.
TEST_F(Collider2DTest, BadSizesAndLayersAreLogged) {
    log::Capture capture;
    GameObject* go = GameObject::Create("Ball");
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(-1.0f);
    EXPECT_TRUE(capture.HasPart("positive radius"));
    EXPECT_FALSE(circle->IsInWorld());
    circle->SetRadius(1.0f);
    EXPECT_TRUE(circle->IsInWorld());

    auto* edge = GameObject::Create("Edge")->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}});
    EXPECT_TRUE(capture.HasPart("two edge points"));
    EXPECT_FALSE(edge->IsInWorld());

    // Drops the messages from above, so that the count below covers the layer alone.
    capture.Clear();
    go->SetLayer(40);
    RunFrames(2);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);  // once, not every step
    // With a layer outside the 32 bits of a mask, the collider is still found through bit 0.
    EXPECT_EQ(Physics2D::Raycast(Vec2{-10, 0}, Vec2{1, 0}, 100.0f, 1u).collider, circle);
}

}  // namespace
}  // namespace zeph::engine::test
