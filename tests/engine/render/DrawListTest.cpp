/*
 * Pins how a DrawList turns added meshes into sorted items and batches. Small quads go in through
 * Add, and the results are read back from the list itself or from the FrameStats that a NullTarget
 * returns for it. Items refer to one shared vertex array through firstVertex, so a vertex has to
 * be looked up through its item, not by its place in the draw order. Greying is checked both on
 * vertex colours and on textures, where it relies on the grey copy that the texture keeps.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

// The first vertex sits at x = 0, so after a translation its x equals the distance moved;
// DrawOrder depends on that.
Mesh Quad(Colour colour = Colour::White()) {
    Mesh mesh;
    mesh.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, colour);
    return mesh;
}

// Items are told apart by the x they were moved to.
std::vector<float> DrawOrder(const DrawList& list) {
    std::vector<float> xs;
    for (const DrawItem* item : list.SortedItems())
        xs.push_back(list.Vertices()[item->firstVertex].position.x);
    return xs;
}

// Layer outranks order: entry 5 has order 100 but draws first because its layer is -1. Entries 2
// and 6 tie on both keys, so they keep their insertion order.
TEST(DrawList, SortsByLayerThenOrderThenInsertion) {
    struct Entry {
        int layer, order;
    };
    // Inserted in this order; the x of each is its insertion index.
    const Entry entries[] = {{1, 0}, {0, 5}, {0, -3}, {1, 0}, {0, 5}, {-1, 100}, {0, -3}};
    DrawList list;
    for (int i = 0; i < 7; ++i) {
        list.Add(nullptr, Quad(), {.sortingLayer = entries[i].layer, .order = entries[i].order},
                 Affine2::Translation({static_cast<float>(i) * 100, 0}));
    }
    EXPECT_EQ(DrawOrder(list), (std::vector<float>{500, 200, 600, 100, 400, 0, 300}));
}

TEST(DrawList, BatchesNeighboursThatShareATexture) {
    auto a = test::SolidTexture(4, 4, 0xff0000ff);
    auto b = test::SolidTexture(4, 4, 0x00ff00ff);
    struct Case {
        // A null texture counts as a texture of its own: a, null, null, a makes three batches,
        // since the two nulls merge and the two a's are not neighbours.
        std::vector<const Texture*> textures;  // in draw order
        int batches;
    };
    const Case cases[] = {
        {{a.get(), a.get(), a.get(), a.get()}, 1},
        {{a.get(), a.get(), b.get(), b.get()}, 2},
        {{a.get(), b.get(), a.get(), b.get()}, 4},
        {{a.get(), nullptr, nullptr, a.get()}, 3},
        {{}, 0},
    };
    for (const Case& c : cases) {
        DrawList list;
        // Rising orders fix the draw order to the listed one, so sorting can't bring equal
        // textures together here.
        for (std::size_t i = 0; i < c.textures.size(); ++i)
            list.Add(c.textures[i], Quad(), {.order = static_cast<int>(i)});
        NullTarget target;
        const FrameStats stats = target.Draw(list);
        EXPECT_EQ(stats.batches, c.batches);
        EXPECT_EQ(stats.items, static_cast<int>(c.textures.size()));
        EXPECT_EQ(stats.vertices, 4 * static_cast<int>(c.textures.size()));
    }
    // Sorting brings repeated textures together: the same items in a better order batch better.
    DrawList interleaved, grouped;
    // The textures alternate b, a, b, a, b, a. With equal orders each item starts a batch, giving
    // 6; order i % 2 draws the three b's first and then the three a's, giving 2.
    for (int i = 0; i < 6; ++i) {
        interleaved.Add(i % 2 ? a.get() : b.get(), Quad());
        grouped.Add(i % 2 ? a.get() : b.get(), Quad(), {.order = i % 2});
    }
    EXPECT_EQ(interleaved.Batches().size(), 6u);
    EXPECT_EQ(grouped.Batches().size(), 2u);
}

TEST(DrawList, ClipRectsSplitBatches) {
    DrawList list;
    list.Add(nullptr, Quad(), {.clip = Rect{0, 0, 5, 5}});
    list.Add(nullptr, Quad(), {.clip = Rect{0, 0, 5, 5}});
    list.Add(nullptr, Quad(), {.clip = Rect{0, 0, 6, 5}});
    list.Add(nullptr, Quad());
    // Clips are compared by value: the two equal 5 x 5 clips merge, while the 6-wide one and the
    // unclipped quad each need a batch.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].itemCount, 2);
    EXPECT_TRUE(list.Batches()[1].clipped);
    EXPECT_FALSE(list.Batches()[2].clipped);
}

TEST(DrawList, GreyBlendAtRatiosZeroAndOne) {
    const Colour orange{1.0f, 0.5f, 0.0f, 0.8f};
    // For orange this is 0.299 + 0.2935 = 0.5925; blue adds nothing because it is 0.
    const float luma = 0.299f + 0.587f * 0.5f;
    auto texture = test::SolidTexture(2, 2, 0xff8000ff);
    for (const float ratio : {0.0f, 1.0f}) {
        DrawList list;
        list.Add(nullptr, Quad(orange), {.grey = ratio});
        list.Add(texture.get(), Quad(orange), {.grey = ratio});
        // At either end of the range one Add gives one item; only ratios in between need two
        // layers.
        ASSERT_EQ(list.ItemCount(), 2u);
        const Colour plain = list.Vertices()[0].colour;
        const Colour expected = ratio == 0.0f ? orange : Colour{luma, luma, luma, 0.8f};
        EXPECT_NEAR(plain.r, expected.r, 1e-5f);
        EXPECT_NEAR(plain.g, expected.g, 1e-5f);
        EXPECT_NEAR(plain.b, expected.b, 1e-5f);
        EXPECT_FLOAT_EQ(plain.a, 0.8f);
        const Texture* drawn = list.Items()[1].texture;
        if (ratio == 0.0f) {
            EXPECT_EQ(drawn, texture.get());
        } else {
            // The cached grey copy, the same one each time.
            EXPECT_EQ(drawn, texture->GreyCopy());
            const Colour texel = drawn->PixelAt(1, 1);
            // The texture's green is 128/255, not exactly 0.5, and the copy stores 8-bit channels,
            // so one step of 1/255 is allowed.
            EXPECT_NEAR(texel.r, luma, 1.0f / 255);
            EXPECT_EQ(texel.r, texel.g);
            EXPECT_EQ(texel.g, texel.b);
        }
    }
}

TEST(DrawList, GreyCopyFollowsTheTexture) {
    auto texture = test::SolidTexture(1, 1, 0xff0000ff);
    const Texture* grey = texture->GreyCopy();
    EXPECT_NEAR(grey->PixelAt(0, 0).r, 0.299f, 1.0f / 255);
    // Byte 1 is the green channel. Writing to the surface directly goes unannounced, so
    // MarkChanged has to follow before the copy is asked for again.
    static_cast<std::uint8_t*>(texture->Surface()->pixels)[1] = 255;  // now yellow
    texture->MarkChanged();
    // The copy is refreshed in place, so a pointer taken before the change stays valid and now
    // shows 0.886 instead of 0.299.
    EXPECT_EQ(texture->GreyCopy(), grey);
    EXPECT_NEAR(grey->PixelAt(0, 0).r, 0.299f + 0.587f, 1.0f / 255);
}

TEST(DrawList, PartialGreyDrawsTheGreyCopyUnderTheFadedOriginal) {
    auto texture = test::SolidTexture(2, 2, 0xff8000ff);
    DrawList list;
    list.Add(texture.get(), Quad(), {.order = 1, .grey = 0.25f});
    list.Add(nullptr, Quad(), {.order = 1});
    const auto& sorted = list.SortedItems();
    // Two Adds give three items, because the partly grey one splits in two. Both halves share
    // order 1 and stay together ahead of the quad added after them.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->texture, texture->GreyCopy());
    EXPECT_EQ(sorted[1]->texture, texture.get());
    // The original fades by the grey ratio: 1 - 0.25 = 0.75 of its alpha, over the grey copy.
    EXPECT_FLOAT_EQ(list.Vertices()[sorted[1]->firstVertex].colour.a, 0.75f);
}

TEST(DrawList, MalformedMeshesAreDroppedWithALine) {
    DrawList list;
    log::Capture capture;
    Mesh outOfRange = Quad();
    // A quad has 4 vertices, so 3 is the last valid index and 4 is the first one past the end.
    outOfRange.indices[2] = 4;
    Mesh ragged = Quad();
    // Five indices are left, which is not a whole number of triangles.
    ragged.indices.pop_back();
    list.Add(nullptr, outOfRange);
    list.Add(nullptr, ragged);
    list.Add(nullptr, Mesh{});
    EXPECT_EQ(list.ItemCount(), 0u);
    // Three meshes are dropped but two lines are logged: an empty mesh is skipped silently.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace zeph::engine
