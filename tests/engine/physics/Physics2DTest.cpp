/*
 * Checks the scene-level physics queries against a fixed row of four static colliders whose
 * positions are known, so each expected hit, order and distance can be worked out by hand. The
 * fixture builds the row and puts it on named layers; table-driven casts and single tests then
 * query it through the static Physics2D calls. Tests that depend on those layers run one frame
 * first, since layers are set after the colliders exist. The later tests leave the row's geometry
 * aside and cover layer names, a world reset under live components, and gravity.
 */
#include "engine/core/Log.h"
#include "tests/engine/physics/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeph::engine::test {
namespace {

// A row of static colliders along +x on named layers, the way a board and its walls sit:
// ball A (x 3), ball B (x 6), a border box (x 9), ball C above the line (x 4.5, y 0.6: grazed by a
// circle of radius 0.3 but not by a ray).
class Physics2DTest : public PhysicsScene {
  protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Physics2D::SetLayerName(8, "ball");
        Physics2D::SetLayerName(9, "Border");
        Physics2D::SetLayerName(10, "TopBorder");
        a_ = Circle("A", {3, 0}, 0.5f);
        b_ = Circle("B", {6, 0}, 0.5f);
        c_ = Circle("C", {4.5f, 0.6f}, 0.5f);
        border_ = Box("Border", {9, 0}, {1, 4});
        // Layers are set after the colliders were built, so a masked query made before the next
        // step could still filter by the old ones.
        for (GameObject* go : {a_, b_, c_}) go->SetLayer(8);
        border_->SetLayer(9);
    }

    // Keeps order and repeats, so comparing the result with a list also catches a wrong order or a
    // collider reported twice.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit2D& h : hits) names.push_back(h.gameObject->Name());
        return names;
    }

    GameObject *a_ = nullptr, *b_ = nullptr, *c_ = nullptr, *border_ = nullptr;
};

// The expected list must not be empty: the test reads its front element and asserts that the
// single-hit cast finds something.
struct CastCase {
    const char* name;
    float radius;                          // 0: a ray
    std::vector<std::string_view> layers;  // empty: every layer
    std::vector<std::string> expected;
};

// With radius 0.3 the centre stops at x 2.2 for A (3 - 0.5 - 0.3), about 3.97 for C (4.5 -
// sqrt(0.8² - 0.6²)), 5.2 for B and 8.2 for the border, hence A, C, B, Border. The ray meets A, B
// and the border at 2.5, 5.5 and 8.5 and passes 0.1 below C.
const CastCase kCastCases[] = {
    {"CircleEveryLayer", 0.3f, {}, {"A", "C", "B", "Border"}},
    {"CircleBallsOnly", 0.3f, {"ball"}, {"A", "C", "B"}},
    {"CircleBorderOnly", 0.3f, {"Border"}, {"Border"}},
    {"CircleBorderAndTop", 0.3f, {"Border", "TopBorder"}, {"Border"}},
    {"RayEveryLayer", 0.0f, {}, {"A", "B", "Border"}},
    {"RayBallsOnly", 0.0f, {"ball"}, {"A", "B"}},
};

class CastThroughTheRow : public Physics2DTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(CastThroughTheRow, NearestFirstWithinTheMask) {
    const CastCase& c = GetParam();
    std::uint32_t mask = kAllLayers;
    if (!c.layers.empty()) {
        mask = 0;
        // Names in the table must be ones SetUp registers, as the result is used directly as a
        // shift count. Border with TopBorder gives (1 << 9) | (1 << 10); nothing sits on layer 10,
        // so the hits match Border alone.
        for (std::string_view layer : c.layers) mask |= 1u << Physics2D::NameToLayer(layer);
    }
    // Late layer changes reach the world at the next step (or a sync).
    RunFrames(1);
    const Vec3 origin{0, 0, -10};  // depth plays no part
    const std::vector<RaycastHit2D> hits =
        c.radius > 0 ? Physics2D::CircleCastAll(origin, c.radius, Vec3{1, 0, 0}, 20.0f, mask)
                     : Physics2D::RaycastAll(origin, Vec3{1, 0, 0}, 20.0f, mask);
    EXPECT_EQ(Names(hits), c.expected);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].collider, hits[i].gameObject->GetComponent<Collider2D>());
        EXPECT_EQ(hits[i].transform, hits[i].gameObject->transform());
        EXPECT_EQ(hits[i].rigidbody, nullptr);
        if (i > 0) {
            EXPECT_LE(hits[i - 1].distance, hits[i].distance);
        }
    }
    // The single-hit calls must agree with the front of the full list, for the same origin, mask
    // and length.
    const RaycastHit2D first = c.radius > 0
                                   ? Physics2D::CircleCast(origin, c.radius, Vec3{1, 0, 0}, 20.0f, mask)
                                   : Physics2D::Raycast(origin, Vec3{1, 0, 0}, 20.0f, mask);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.gameObject->Name(), c.expected.front());
    EXPECT_FLOAT_EQ(first.distance, hits.front().distance);
}

INSTANTIATE_TEST_SUITE_P(Cases, CastThroughTheRow, ::testing::ValuesIn(kCastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics2DTest, CircleCastHitGeometry) {
    RunFrames(1);
    // The direction has length 2 on purpose: distance still comes back in world units (2.2), not
    // in multiples of the vector passed in.
    const RaycastHit2D hit =
        Physics2D::CircleCast(Vec2{0, 0}, 0.3f, Vec2{2, 0}, 20.0f, Physics2D::GetMask({"ball"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, a_);
    EXPECT_NEAR(hit.distance, 3.0f - 0.5f - 0.3f, 1e-4f);
    // Fraction is relative to the maximum distance: 2.2 / 20 = 0.11.
    EXPECT_NEAR(hit.fraction, hit.distance / 20.0f, 1e-6f);
    // The cast starts at x 0, so the circle's centre at impact equals the distance, while the
    // touched point lies one radius further on, at 2.5.
    EXPECT_NEAR(hit.centroid.x, hit.distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // Starting inside B: a hit at distance 0.
    const RaycastHit2D inside = Physics2D::CircleCast(Vec2{6.2f, 0}, 0.3f, Vec2{1, 0}, 5.0f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.gameObject, b_);
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);

    EXPECT_FALSE(Physics2D::CircleCast(Vec2{0, 0}, 0.3f, Vec2{-1, 0}, 20.0f));
    // The first contact needs 2.2 of travel, so 1.5 ends before A.
    EXPECT_FALSE(Physics2D::CircleCast(Vec2{0, 0}, 0.3f, Vec2{1, 0}, 1.5f));  // too short
}

TEST_F(Physics2DTest, OverlapCircleFindsComponentsDeepestFirst) {
    RunFrames(1);
    // The point is 0.4 from B's centre, inside its radius of 0.5, and too far from C for a circle
    // of 0.2 to reach it.
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{5.6f, 0}, 0.2f), b_->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{5.6f, 0}, 0.2f, Physics2D::GetMask({"Border"})), nullptr);
    // 0.29 deep in A, 0.06 in C.
    const std::vector<Collider2D*> pair =
        Physics2D::OverlapCircleAll(Vec2{3.7f, 0.1f}, 0.5f, Physics2D::GetMask({"ball"}));
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], a_->GetComponent<Collider2D>());
    EXPECT_EQ(pair[1], c_->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, LayerNamesAndMasks) {
    EXPECT_EQ(Physics2D::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics2D::NameToLayer("Border"), 9);
    EXPECT_EQ(Physics2D::LayerToName(8), "ball");
    EXPECT_EQ(Physics2D::GetMask({"ball", "Border"}), (1u << 8) | (1u << 9));
    log::Capture capture;
    EXPECT_EQ(Physics2D::GetMask({"nothing"}), 0u);
    Physics2D::SetLayerCollision("ball", "nothing", false);
    // One warning from each call that was given the unknown name. The refused collision change
    // must also leave existing pairs as they were, which the next line checks.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(Physics2D::GetLayerCollision(8, 9));
}

// Handles kept by components from before a reset must not reach the new world's bodies, which reuse the
// same slots.
TEST_F(Physics2DTest, ComponentsThatOutliveAResetLeaveTheNewWorldAlone) {
    // The fixture's four objects stay alive but their bodies went with the old world, so from here
    // they hold stale handles.
    Physics2D::Reset();
    GameObject* fresh = Circle("Fresh", {0, 0}, 0.5f);
    fresh->SetLayer(8);
    // Destroying, moving and resizing are three separate ways for an old component to reach for
    // its body. None may touch Fresh, nor add a body of its own.
    DestroyImmediate(a_);
    border_->transform()->SetPosition({0, 50, 0});
    b_->GetComponent<CircleCollider2D>()->SetRadius(2.0f);
    RunFrames(2);
    EXPECT_EQ(Physics2D::World().BodyCount(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{0, 0}, 0.1f), fresh->GetComponent<Collider2D>());
    // Re-enabled, an old component joins the new world.
    c_->SetActive(false);
    c_->SetActive(true);
    // No frame runs in between: enabling creates the body at once, and the query below already
    // finds it.
    EXPECT_EQ(Physics2D::World().BodyCount(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2{4.5f, 0.6f}, 0.1f), c_->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, GravityIsTheWorlds) {
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, -9.81f);
    // Written through the static call and read back from the world, then the other way round, so
    // both must share one value.
    Physics2D::SetGravity({1, 2});
    EXPECT_FLOAT_EQ(Physics2D::World().Gravity().x, 1.0f);
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, 2.0f);
}

}  // namespace
}  // namespace zeph::engine::test
