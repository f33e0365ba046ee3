/*
 * Checks debug shapes by the line segments they leave behind. Drawing calls append coloured lines
 * to one static list in Gizmos, and the tests read their count, end points and colours back from
 * it. The list and the current colour are shared state, so the fixture resets both around each
 * test, and a test drawing several shapes clears the list between measurements.
 */
#include "QelUtils/Gizmos.h"
#include "QelUtils/GizmosExtension.h"
#include "QelUtils/QuadTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

namespace zeph {
namespace {

static_assert(std::is_same_v<Vector3, engine::Vec3> && std::is_same_v<Vector2, engine::Vec2>);

class GizmoLines : public ::testing::Test {
  protected:
    void SetUp() override {
        Gizmos::Clear();
        // A colour that is neither white nor used by the shapes, so a shape that fails to restore
        // it, or draws with it by mistake, is noticed.
        Gizmos::SetColor({0.2f, 0.3f, 0.4f, 1});
    }
    void TearDown() override {
        Gizmos::Clear();
        Gizmos::SetColor(Gizmos::kWhite);
    }
    static bool Near(Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-4f; }
    // Every end point's distance from `c`, at most.
    static float Reach(Vector3 c) {
        // An empty list gives 0, so a count check or a non-zero expected reach is needed to show
        // that something was drawn.
        float r = 0;
        for (const auto& l : Gizmos::Lines())
            r = std::max({r, (l.from - c).Magnitude(), (l.to - c).Magnitude()});
        return r;
    }
};

TEST_F(GizmoLines, CircleIsNinetyChordsInThePlaneAcrossUp) {
    struct Case {
        Vector3 up;
        Vector3 normal;  // the plane's normal the circle must keep to
    };
    // A zero up falls back to world up, and the lengths 3 and 2 show that up need not be a unit
    // vector.
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 0}}, {{0, 3, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 0, 0}}, {{0, 0, 2}, {0, 0, 1}}};
    for (const Case& c : cases) {
        Gizmos::Clear();
        const Vector3 centre{1, 2, 3};
        GizmosExtension::DrawCircle(centre, c.up, 2.0f);
        ASSERT_EQ(Gizmos::Lines().size(), 90u);
        for (const auto& l : Gizmos::Lines()) {
            EXPECT_NEAR((l.from - centre).Magnitude(), 2.0f, 1e-4f);
            // A zero dot product with the normal puts the point in the circle's plane; together
            // with the distance check it lies on the circle.
            EXPECT_NEAR(Vector3::Dot(l.from - centre, c.normal), 0.0f, 1e-4f);
            EXPECT_EQ(l.color, Gizmos::kWhite);
        }
        // The last chord has to end where the first began, or the circle would have a gap.
        EXPECT_TRUE(Near(Gizmos::Lines().front().from, Gizmos::Lines().back().to));
    }
    // A zero up draws what world up draws.
    Gizmos::Clear();
    GizmosExtension::DrawCircle({}, Vector3{}, 1.0f);
    const auto zeroUp = Gizmos::Lines();
    Gizmos::Clear();
    GizmosExtension::DrawCircle({}, Vector3{0, 1, 0}, 1.0f);
    ASSERT_EQ(zeroUp.size(), Gizmos::Lines().size());
    for (std::size_t i = 0; i < zeroUp.size(); ++i)
        EXPECT_TRUE(Near(zeroUp[i].from, Gizmos::Lines()[i].from));
}

// Shapes given a colour set it only while drawing. An all-zero Color, the default value, counts as
// no colour and draws white instead of something invisible.
TEST_F(GizmoLines, EveryShapeRestoresTheColourAndTheZeroColourDrawsWhite) {
    const Color before = Gizmos::GetColor();
    const Color red{1, 0, 0, 1};
    GizmosExtension::DrawPoint({}, red, 2);
    EXPECT_EQ(Gizmos::Lines().back().color, red);
    GizmosExtension::DrawBounds({{0, 0, 0}, {2, 2, 2}}, red);
    GizmosExtension::DrawCylinder({}, {0, 2, 0}, red, 1);
    GizmosExtension::DrawCone({}, {0, 2, 0}, red, 30);
    GizmosExtension::DrawArrow({}, {0, 0, 1}, red);
    GizmosExtension::DrawCapsule({}, {0, 4, 0}, red, 1);
    EXPECT_EQ(Gizmos::GetColor(), before);
    GizmosExtension::DrawCircle({}, Vector3{0, 1, 0}, Color{}, 1);
    EXPECT_EQ(Gizmos::Lines().back().color, Gizmos::kWhite);
    GizmosExtension::DrawCapsule({}, 2, 1, {0, 0, 1}, Color{});
    EXPECT_EQ(Gizmos::Lines().back().color, Gizmos::kWhite);
    EXPECT_EQ(Gizmos::GetColor(), before);
}

TEST_F(GizmoLines, ShapesReachWhereTheyShould) {
    GizmosExtension::DrawPoint({1, 1, 1}, 2);
    EXPECT_EQ(Gizmos::Lines().size(), 3u);
    // The size is the full length of each of the three axis lines, so size 2 reaches 1 from the
    // centre.
    EXPECT_FLOAT_EQ(Reach({1, 1, 1}), 1);
    Gizmos::Clear();
    GizmosExtension::DrawBounds({{0, 0, 0}, {2, 4, 6}});
    EXPECT_EQ(Gizmos::Lines().size(), 12u);
    // The second value is the full size, so the box {2, 4, 6} has corners at (1, 2, 3) from its
    // centre, at distance sqrt(14), about 3.74.
    EXPECT_NEAR(Reach({}), std::sqrt(1.0f + 4 + 9), 1e-4);
    Gizmos::Clear();
    // Caps one radius apart both sit around the midpoint: nothing reaches beyond one radius of it.
    GizmosExtension::DrawCapsule({0, 0, 0}, {0, 1, 0}, 1);
    EXPECT_NEAR(Reach({0, 0.5f, 0}), 1, 1e-4);
    Gizmos::Clear();
    // The two points are the outer tips, not the centres of the caps: from 0 to 6 the reach from
    // the midpoint is 3, where caps added outside would make it 4.
    GizmosExtension::DrawCapsule({0, 0, 0}, {0, 6, 0}, 1);
    EXPECT_NEAR(Reach({0, 3, 0}), 3, 1e-4);
    Gizmos::Clear();
    // A cone of 45 degrees and length 2 ends on a circle of radius 2 around the axis' end.
    GizmosExtension::DrawCone({}, Vector3{0, 2, 0}, 45);
    EXPECT_NEAR(Reach({0, 2, 0}), 2, 1e-4);
}

TEST_F(GizmoLines, QuadTreeDrawsChildrenFirstInCyan) {
    struct Body : QuadTree::IQuadTreeBody {
        Vector2 p;
        [[nodiscard]] Vector2 Position() const override { return p; }
        [[nodiscard]] bool QuadTreeIgnore() const override { return false; }
    };
    std::vector<Body> bodies(7);
    // All seven bodies sit close together in one corner of the area, enough of them to make the
    // tree split.
    for (int i = 0; i < 7; ++i) bodies[static_cast<std::size_t>(i)].p = {10.0f + static_cast<float>(i), 10};
    QuadTree tree({0, 0, 100, 100});
    for (auto& b : bodies) tree.AddBody(&b);
    ASSERT_TRUE(tree.HasChildren());
    tree.DrawGizmos();
    // A rectangle is four lines, so 20 lines are the root and four children at least.
    ASSERT_GE(Gizmos::Lines().size(), 20u);
    const auto& last = Gizmos::Lines().back();
    EXPECT_EQ(last.color, (Color{0, 1, 1, 1}));
    // The root's rectangle comes last and ends with its x = 0 edge. The tree's 2D y becomes world
    // z, and the lines float 0.1 above the ground plane.
    EXPECT_EQ(last.from, (Vector3{0, 0.1f, 100}));
    EXPECT_EQ(last.to, (Vector3{0, 0.1f, 0}));
    EXPECT_EQ(Gizmos::GetColor(), (Color{0.2f, 0.3f, 0.4f, 1}));
    tree.Clear();
}

}  // namespace
}  // namespace zeph
