/*
 * Casts rays through a gravity-free PhysicsWorld that holds static colliders and checks what comes
 * back. A table of single-shape cases drives one parameterised test of distance, fraction, normal
 * and point; two further tests cover hit order, layer masks and triggers, and unusable arguments.
 * The world is a fixture member, so each test starts with a new one. No test steps the world, so
 * queries have to see a collider as soon as it is added.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

constexpr float kTol = 1.0e-4f;

class RaycastTest : public ::testing::Test {
  protected:
    RaycastTest() : world_(PhysicsWorldDef{.gravity = {0.0f, 0.0f}}) {}

    // Each call makes a body of its own, so no two colliders share one. The returned handle is
    // what the tests compare with a hit's collider.
    ColliderHandle AddStatic(const ColliderDef& def, b2Vec2 position = {0.0f, 0.0f}) {
        return world_.AddCollider(world_.CreateBody({.type = BodyType::Static, .position = position}), def);
    }

    PhysicsWorld world_;
};

struct RayCase {
    const char* name;
    ColliderDef collider;
    b2Vec2 bodyPosition;
    b2Vec2 origin;
    b2Vec2 direction;
    float expectedDistance;  // < 0: no hit
    b2Vec2 expectedNormal;
};

// Directions need not have unit length: CircleDiagonal aims along {3, 4} at a circle of radius 1
// centred 5 away, so the hit is at 5 - 1 = 4 with normal -{3, 4} / 5. The edge is hit from both
// sides, and its normal faces the ray's origin each time. TooFar's near side is at 14, beyond the
// cast length of 10.
const RayCase kRayCases[] = {
    {"Circle", ColliderDef::Circle(1.0f), {5, 0}, {0, 0}, {1, 0}, 4.0f, {-1, 0}},
    {"CircleDiagonal", ColliderDef::Circle(1.0f), {3, 4}, {0, 0}, {3, 4}, 4.0f, {-0.6f, -0.8f}},
    {"BoxFace", ColliderDef::Box({2, 4}), {5, 0}, {0, 1}, {1, 0}, 4.0f, {-1, 0}},
    {"BoxFromBelow", ColliderDef::Box({2, 2}), {0, 5}, {0.5f, 0}, {0, 1}, 4.0f, {0, -1}},
    {"EdgeFront", ColliderDef::Edge({3, -1}, {3, 1}), {0, 0}, {0, 0}, {1, 0}, 3.0f, {-1, 0}},
    {"EdgeBack", ColliderDef::Edge({3, -1}, {3, 1}), {0, 0}, {5, 0}, {-1, 0}, 2.0f, {1, 0}},
    {"Miss", ColliderDef::Circle(1.0f), {5, 2}, {0, 0}, {1, 0}, -1.0f, {0, 0}},
    {"TooFar", ColliderDef::Circle(1.0f), {15, 0}, {0, 0}, {1, 0}, -1.0f, {0, 0}},
};

class RaycastAgainstShape : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastAgainstShape, ReportsPointNormalAndDistance) {
    const RayCase& c = GetParam();
    const ColliderHandle target = AddStatic(c.collider, c.bodyPosition);
    const std::optional<RaycastHit> hit = world_.Raycast(c.origin, c.direction, 10.0f);
    if (c.expectedDistance < 0.0f) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, target);
    EXPECT_NEAR(hit->distance, c.expectedDistance, kTol);
    // The fraction is a share of the maximum distance, not of the direction's length: a hit at 4
    // gives 0.4.
    EXPECT_NEAR(hit->fraction, c.expectedDistance / 10.0f, kTol);
    EXPECT_NEAR(hit->normal.x, c.expectedNormal.x, kTol);
    EXPECT_NEAR(hit->normal.y, c.expectedNormal.y, kTol);
    b2Vec2 unit = c.direction;
    unit.Normalize();
    const b2Vec2 point = c.origin + c.expectedDistance * unit;
    EXPECT_NEAR(hit->point.x, point.x, kTol);
    EXPECT_NEAR(hit->point.y, point.y, kTol);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RaycastAgainstShape, ::testing::ValuesIn(kRayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, NearestAndAllHitsHonourOrderMaskAndTriggers) {
    ColliderDef onLayer5 = ColliderDef::Circle(0.5f);
    onLayer5.layer = 5;
    ColliderDef trigger = ColliderDef::Box({1, 1});
    trigger.isTrigger = true;
    // Added from far to near, so results in distance order cannot come from insertion order.
    const ColliderHandle far = AddStatic(ColliderDef::Circle(0.5f), {9, 0});
    const ColliderHandle chain = AddStatic(ColliderDef::Chain({{6, -1}, {6, 1}, {7, 1}, {7, -1}}));
    const ColliderHandle layered = AddStatic(onLayer5, {4, 0});
    const ColliderHandle sensor = AddStatic(trigger, {2, 0});

    // The chain crosses the ray at x = 6 and again at x = 7 but counts as one hit, the nearer. The
    // circles give 4 - 0.5 = 3.5 and 9 - 0.5 = 8.5. The trigger at x = 2 is left out by default.
    const std::vector<RaycastHit> all = world_.RaycastAll({0, 0}, {1, 0}, 20.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, layered);
    EXPECT_NEAR(all[0].distance, 3.5f, kTol);
    EXPECT_EQ(all[1].collider, chain);
    EXPECT_NEAR(all[1].distance, 6.0f, kTol);
    EXPECT_EQ(all[2].collider, far);
    EXPECT_NEAR(all[2].distance, 8.5f, kTol);

    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0}, 20.0f)->collider, layered);
    // Clearing bit 5 hides the layered circle, so the chain behind it becomes the nearest. The
    // next mask has bit 9 alone, which matches none of the colliders.
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0}, 20.0f, ~(1u << 5))->collider, chain);
    EXPECT_FALSE(world_.Raycast({0, 0}, {1, 0}, 20.0f, 1u << 9).has_value());

    world_.SetQueriesHitTriggers(true);
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0}, 20.0f)->collider, sensor);
    EXPECT_EQ(world_.RaycastAll({0, 0}, {1, 0}, 20.0f).size(), 4u);
}

TEST_F(RaycastTest, BadArgumentsAreLoggedAndMiss) {
    // This circle lies on the positive x axis, so the cast with a negative length misses because
    // it is refused, not because the way is empty.
    AddStatic(ColliderDef::Circle(1.0f), {3, 0});
    log::Capture capture;
    EXPECT_FALSE(world_.Raycast({0, 0}, {0, 0}, 10.0f).has_value());
    EXPECT_FALSE(world_.Raycast({0, 0}, {1, 0}, -1.0f).has_value());
    EXPECT_TRUE(world_.RaycastAll({0, 0}, {NAN, 0}, 10.0f).empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
}

}  // namespace
}  // namespace zeph::engine
