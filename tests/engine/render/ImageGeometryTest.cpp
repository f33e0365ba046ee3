/*
 * Checks the vertices, texture coordinates and index counts that the sliced, filled and tiled
 * image builders write into a Mesh. The sliced and filled cases share one sprite whose frame
 * covers only part of its texture, so a builder that took the frame for the whole texture would
 * give wrong coordinates. Positions grow upwards while texture rows run downwards, so the bottom
 * of a shape has the larger v. Filled and tiled cases also depend on the order in which vertices
 * are written.
 */
#include "engine/render/ImageGeometry.h"

#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zeph::engine {
namespace {

using image_geometry::Filled;
using image_geometry::Sliced;

Sprite PanelSprite(SpriteBorder border) {
    // A 40x20 frame at (10, 20) of a 100x100 texture.
    return Sprite{"panel", test::SolidTexture(100, 100, 0xffffffff), {10, 20, 40, 20}, {0.5f, 0.5f}, 100.0f,
                  border};
}

// A set already iterates in ascending order, so this only changes the container to one that
// compares with the expected lists.
std::vector<float> Sorted(std::set<float> values) {
    return {values.begin(), values.end()};
}

TEST(ImageGeometry, SlicedKeepsBordersAndShrinksThemWhenTheyDoNotFit) {
    struct Case {
        // The four numbers are left, bottom, right and top, in sprite pixels. With {5, 4, 10, 6}
        // on a 200 x 100 rect the inner columns are 5 and 200 - 10 = 190, the inner rows 4 and 100
        // - 6 = 94.
        SpriteBorder border;
        Rect dest;
        // Scales the borders but not the rect: at 2 the left border of 5 becomes 10 and the right
        // edge moves to 200 - 20 = 180.
        float unitsPerPixel;
        std::vector<float> xs, ys;  // the distinct vertex columns and rows
        // Slices without area are left out: the narrow case has 2 columns by 3 rows, so 6, and a
        // sprite without borders is a single quad.
        int quads;
    };
    const Case cases[] = {
        {{5, 4, 10, 6}, {0, 0, 200, 100}, 1.0f, {0, 5, 190, 200}, {0, 4, 94, 100}, 9},
        {{5, 4, 10, 6}, {0, 0, 200, 100}, 2.0f, {0, 10, 180, 200}, {0, 8, 88, 100}, 9},
        // Too narrow for 5 + 10: both shrink by 12/15, and the middle column has no width left.
        {{5, 4, 10, 6}, {100, 50, 12, 100}, 1.0f, {100, 104, 112}, {50, 54, 144, 150}, 6},
        {{0, 0, 0, 0}, {0, 0, 30, 30}, 1.0f, {0, 30}, {0, 30}, 1},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        Sliced(mesh, PanelSprite(c.border), c.dest, Colour::White(), c.unitsPerPixel);
        // The sets merge only floats that are exactly equal, so neighbouring slices must agree on
        // their common edge to the last bit or an extra column or row appears.
        std::set<float> xs, ys;
        for (const Vertex& v : mesh.vertices) xs.insert(v.position.x), ys.insert(v.position.y);
        EXPECT_EQ(Sorted(xs), c.xs);
        EXPECT_EQ(Sorted(ys), c.ys);
        EXPECT_EQ(mesh.indices.size(), static_cast<std::size_t>(c.quads) * 6);
    }
}

TEST(ImageGeometry, SlicedCornersSampleTheSpriteCorners) {
    Mesh mesh;
    Sliced(mesh, PanelSprite({5, 4, 10, 6}), {0, 0, 200, 100}, Colour::White());
    // The vertex at the inner corner of the bottom-left slice samples 5 px in, 4 px up from the frame's
    // bottom.
    const auto it = std::find_if(mesh.vertices.begin(), mesh.vertices.end(), [](const Vertex& v) {
        return v.position == Vec2{5, 4};
    });
    ASSERT_NE(it, mesh.vertices.end());
    EXPECT_FLOAT_EQ(it->uv.x, (10.0f + 5.0f) / 100.0f);
    // The frame's bottom is row 20 + 20 = 40, and going 4 px up lowers the row to 36, so v is
    // 0.36.
    EXPECT_FLOAT_EQ(it->uv.y, (20.0f + 20.0f - 4.0f) / 100.0f);
}

TEST(ImageGeometry, FilledVertexPositions) {
    struct Case {
        FillDef fill;
        // Radial fills list the pivot first and then walk the rim, adding each corner they pass.
        // Radial360 pivots on the centre, Radial180 on the middle of an edge and Radial90 on a
        // corner, so an amount of 0.5 sweeps 180, 90 and 45 degrees. A full Radial360 repeats its
        // starting rim point to close the shape.
        std::vector<Vec2> vertices;  // in order
    };
    // Over the rect (0, 0, 100, 100).
    const Case cases[] = {
        {{FillMethod::Horizontal, 0, 0.25f}, {{0, 0}, {25, 0}, {25, 100}, {0, 100}}},
        {{FillMethod::Horizontal, 1, 0.25f}, {{75, 0}, {100, 0}, {100, 100}, {75, 100}}},
        {{FillMethod::Vertical, 0, 0.5f}, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        {{FillMethod::Vertical, 1, 0.5f}, {{0, 50}, {100, 50}, {100, 100}, {0, 100}}},
        {{FillMethod::Horizontal, 0, 0.0f}, {}},
        // Clockwise from the bottom: a quarter turn reaches the left edge through the bottom-left corner.
        {{FillMethod::Radial360, 0, 0.25f}, {{50, 50}, {50, 0}, {0, 0}, {0, 50}}},
        {{FillMethod::Radial360, 0, 0.25f, false}, {{50, 50}, {50, 0}, {100, 0}, {100, 50}}},
        {{FillMethod::Radial360, 2, 0.125f}, {{50, 50}, {50, 100}, {100, 100}}},
        {{FillMethod::Radial360, 1, 1.0f},
         {{50, 50}, {100, 50}, {100, 0}, {0, 0}, {0, 100}, {100, 100}, {100, 50}}},
        {{FillMethod::Radial90, 0, 0.5f}, {{0, 0}, {0, 100}, {100, 100}}},
        {{FillMethod::Radial180, 0, 0.5f}, {{50, 0}, {0, 0}, {0, 100}, {50, 100}}},
    };
    const Sprite sprite = PanelSprite({});
    for (const Case& c : cases) {
        Mesh mesh;
        Filled(mesh, sprite, {0, 0, 100, 100}, Colour::White(), c.fill);
        // Stops here on a wrong count, since the loop below indexes the mesh by the expected list.
        // An amount of 0 must give no vertices at all.
        ASSERT_EQ(mesh.vertices.size(), c.vertices.size())
            << static_cast<int>(c.fill.method) << " " << c.fill.amount;
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_NEAR(mesh.vertices[i].position.x, c.vertices[i].x, 1e-3f) << i;
            EXPECT_NEAR(mesh.vertices[i].position.y, c.vertices[i].y, 1e-3f) << i;
        }
    }
}

TEST(ImageGeometry, FilledTextureFollowsThePositions) {
    Mesh mesh;
    Filled(mesh, PanelSprite({}), {0, 0, 100, 100}, Colour::White(), {FillMethod::Horizontal, 0, 0.5f});
    // Half the 40-pixel frame from x = 10: u from 0.1 to 0.3; v over the frame's rows 20..40.
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 0.3f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.y, 0.4f);
    // Vertices run bottom-left, bottom-right, top-right, top-left, so vertex 3 lies at the top,
    // where v is smallest.
    EXPECT_FLOAT_EQ(mesh.vertices[3].uv.y, 0.2f);
}

TEST(ImageGeometry, TiledSplitsWhereTheTextureWraps) {
    Mesh mesh;
    // 2.5 repeats across shifted by a quarter: pieces at u 0.25-1, 1-2, 2-2.75; one row.
    image_geometry::Tiled(mesh, {0, 0, 1, 1}, {0, 0, 250, 100}, Colour::White(), {0.25f, 0.0f}, {2.5f, 1.0f});
    // Positions at 75 and 175 appear twice because u jumps from 1 back to 0 there, so neighbouring
    // pieces can't share vertices: 3 pieces of 4.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    // One repeat is 250 / 2.5 = 100 wide. The first piece has 0.75 of a repeat left, so it ends at
    // 75; a whole one ends at 175 and the last 0.75 reaches 250.
    const float xs[] = {0, 75, 75, 175, 175, 250};
    const float us[] = {0.25f, 1.0f, 0.0f, 1.0f, 0.0f, 0.75f};
    for (int piece = 0; piece < 3; ++piece) {
        const Vertex& bl = mesh.vertices[piece * 4];
        const Vertex& br = mesh.vertices[piece * 4 + 1];
        EXPECT_NEAR(bl.position.x, xs[piece * 2], 1e-3f);
        EXPECT_NEAR(br.position.x, xs[piece * 2 + 1], 1e-3f);
        EXPECT_NEAR(bl.uv.x, us[piece * 2], 1e-5f);
        EXPECT_NEAR(br.uv.x, us[piece * 2 + 1], 1e-5f);
    }
    // The bounds have no tolerance: a coordinate even slightly outside 0 to 1 would need a sampler
    // that wraps.
    for (const Vertex& v : mesh.vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }
}

}  // namespace
}  // namespace zeph::engine
