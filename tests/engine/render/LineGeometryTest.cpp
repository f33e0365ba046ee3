#include "engine/render/LineGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeph::engine {
namespace {

TEST(LineGeometry, StraightLineHasItsWidthAcross) {
    struct Case {
        float startWidth, endWidth;
    };
    for (const Case c : {Case{2, 2}, Case{4, 1}, Case{0.5f, 6}}) {
        Mesh mesh;
        const Vec2 points[] = {{0, 0}, {5, 0}, {10, 0}};
        line_geometry::Build(mesh, points,
                             {c.startWidth, c.endWidth, Gradient::TwoColour(Colour::Red(), Colour::Blue())});
        ASSERT_EQ(mesh.vertices.size(), 6u);
        ASSERT_EQ(mesh.indices.size(), 12u);
        const float widths[] = {c.startWidth, (c.startWidth + c.endWidth) / 2, c.endWidth};
        for (int i = 0; i < 3; ++i) {
            const Vertex& left = mesh.vertices[2 * i];
            const Vertex& right = mesh.vertices[2 * i + 1];
            EXPECT_FLOAT_EQ(left.position.x, 5.0f * i);
            EXPECT_FLOAT_EQ(right.position.x, 5.0f * i);
            EXPECT_FLOAT_EQ(left.position.y - right.position.y, widths[i]);
            EXPECT_FLOAT_EQ(left.position.y, widths[i] / 2);
        }
        EXPECT_EQ(mesh.vertices.front().colour, Colour::Red());
        EXPECT_EQ(mesh.vertices.back().colour, Colour::Blue());
        EXPECT_FLOAT_EQ(mesh.vertices[2].colour.r, 0.5f);
    }
}

TEST(LineGeometry, CornersAreMitredAndSharpTurnsLimited) {
    Mesh mesh;
    const Vec2 corner[] = {{0, 0}, {10, 0}, {10, 10}};
    line_geometry::Build(mesh, corner, {2, 2});
    // At a right angle the outer and inner corners sit a half-width off both edges.
    EXPECT_NEAR(mesh.vertices[2].position.x, 9.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].position.y, 1.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[3].position.x, 11.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[3].position.y, -1.0f, 1e-4f);

    Mesh hairpin;
    const Vec2 back[] = {{0, 0}, {10, 0}, {0, 0.1f}};
    line_geometry::Build(hairpin, back, {2, 2, {}, 4.0f});
    for (const Vertex& v : hairpin.vertices)
        EXPECT_LE((v.position - Vec2{10, 0}).Magnitude(), 10.0f + 4.0f + 1e-3f);
    EXPECT_LE((hairpin.vertices[2].position - Vec2{10, 0}).Magnitude(), 4.0f + 1e-3f);
}

TEST(LineGeometry, DegenerateLinesDrawNothing) {
    Mesh mesh;
    const Vec2 one[] = {{1, 1}};
    const Vec2 same[] = {{1, 1}, {1, 1}, {1, 1}};
    line_geometry::Build(mesh, one, {});
    line_geometry::Build(mesh, same, {});
    EXPECT_TRUE(mesh.Empty());
    // Repeated points inside a line are skipped, not drawn as spikes.
    const Vec2 repeated[] = {{0, 0}, {5, 0}, {5, 0}, {10, 0}};
    line_geometry::Build(mesh, repeated, {2, 2});
    EXPECT_EQ(mesh.vertices.size(), 6u);
    for (const Vertex& v : mesh.vertices) EXPECT_FLOAT_EQ(std::fabs(v.position.y), 1.0f);
}

TEST(Trail, PointsAgeOutAndSlowMovesStillLayPoints) {
    Trail trail({.time = 1.0f, .minVertexDistance = 1.0f, .style = {1, 1}});
    // Moving 0.4 a step: the head follows, and a point stays behind each time it is 1 from the last.
    for (int i = 0; i <= 10; ++i) trail.AddPoint({0.4f * i, 0}, 0.1f * i);
    EXPECT_GE(trail.PointCount(), 4u);
    EXPECT_LE(trail.PointCount(), 6u);
    Mesh mesh;
    trail.Build(mesh);
    // Head first: the first vertex pair is at the newest point.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 4.0f);

    trail.Update(1.05f);  // points laid before t = 0.05 are gone
    const std::size_t left = trail.PointCount();
    EXPECT_LT(left, 6u);
    trail.Update(2.5f);
    EXPECT_EQ(trail.PointCount(), 0u);
    mesh.Clear();
    trail.Build(mesh);
    EXPECT_TRUE(mesh.Empty());
}

}  // namespace
}  // namespace zeph::engine
