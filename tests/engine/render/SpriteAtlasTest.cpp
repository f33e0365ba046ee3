/*
 * Builds atlases from a 64 x 32 sheet and a JSON frame list, first in memory and then from files
 * written to the output folder. Good lists are checked through the sprites they yield. Bad lists,
 * missing files and unknown names must leave a counted log line and an empty result rather than
 * stop the caller.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

namespace zeph::engine {
namespace {

// The two frames fill the sheet's width (32 + 32 = 64). The coin leaves out pivot and border, so
// it exercises the defaults; the panel sets both.
constexpr const char* kFrames = R"({
  "pixelsPerUnit": 50,
  "frames": [
    {"name": "coin", "x": 0, "y": 0, "w": 32, "h": 32},
    {"name": "panel", "x": 32, "y": 0, "w": 32, "h": 16, "pivot": [0, 1], "border": [4, 5, 6, 7]}
  ]})";

TEST(SpriteAtlas, ReadsFramesAsSprites) {
    auto texture = test::SolidTexture(64, 32, 0xffffffff);
    const SpriteAtlas atlas = SpriteAtlas::FromJson(texture, kFrames, "ui");
    ASSERT_EQ(atlas.SpriteCount(), 2u);
    const auto panel = atlas.GetSprite("panel");
    ASSERT_TRUE(panel.has_value());
    EXPECT_EQ(panel->texture, texture);
    EXPECT_EQ(panel->rect, (Rect{32, 0, 32, 16}));
    EXPECT_EQ(panel->pivot, (Vec2{0, 1}));
    EXPECT_EQ(panel->border, (SpriteBorder{4, 5, 6, 7}));
    EXPECT_FLOAT_EQ(panel->pixelsPerUnit, 50.0f);
    EXPECT_FLOAT_EQ(panel->Size().x, 32.0f / 50.0f);
    EXPECT_FLOAT_EQ(panel->Size().y, 16.0f / 50.0f);
    // Pixels divided by the sheet's size: x 32 / 64, y 0 / 32, width 32 / 64, height 16 / 32.
    EXPECT_EQ(panel->UvRect(), (Rect{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(atlas.GetSprite("coin")->pivot, (Vec2{0.5f, 0.5f}));

    // Copies: changing one leaves the atlas as it was.
    auto sprites = atlas.GetSprites();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "coin");
    sprites[0].pivot = {0, 0};
    EXPECT_EQ(atlas.GetSprite("coin")->pivot, (Vec2{0.5f, 0.5f}));
}

TEST(SpriteAtlas, MissingSpriteLogsAndReturnsNothing) {
    const SpriteAtlas atlas = SpriteAtlas::FromJson(test::SolidTexture(64, 32, 0xffffffff), kFrames, "ui");
    // Capturing starts once the atlas is built, so the single line counted comes from the lookup.
    log::Capture capture;
    EXPECT_FALSE(atlas.GetSprite("star").has_value());
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.HasPart("star"));
}

TEST(SpriteAtlas, BadFrameListsLogOneLineAndGiveAnEmptyAtlas) {
    // Each entry breaks one rule. A frame at x 60 and 8 wide ends at 68, past the sheet's 64. In
    // the list with a repeated name the first frame is valid by itself, yet the atlas must still
    // end up empty: one bad frame rejects the whole list.
    const char* bad[] = {
        "{not json",
        R"({"sprites": []})",
        R"({"frames": {}})",
        R"({"frames": [{"x": 0, "y": 0, "w": 8, "h": 8}]})",
        R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 8}]})",
        R"({"frames": [{"name": "a", "x": "0", "y": 0, "w": 8, "h": 8}]})",
        R"({"frames": [{"name": "a", "x": 60, "y": 0, "w": 8, "h": 8}]})",
        R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 8}]})",
        R"({"frames": [{"name": "a", "x": -1, "y": 0, "w": 8, "h": 8}]})",
        R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "pivot": [0.5]}]})",
        R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8, "border": [1, 1, 1, -1]}]})",
        R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 8, "h": 8}, {"name": "a", "x": 8, "y": 0, "w": 8, "h": 8}]})",
        R"({"pixelsPerUnit": 0, "frames": []})",
    };
    for (const char* json : bad) {
        // A new capture on each pass restarts the count, so one warning is required per list.
        log::Capture capture;
        const SpriteAtlas atlas = SpriteAtlas::FromJson(test::SolidTexture(64, 32, 0xffffffff), json, "bad");
        EXPECT_EQ(atlas.SpriteCount(), 0u) << json;
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << json;
    }
}

TEST(SpriteAtlas, LoadsPngAndJsonFromFiles) {
    const auto dir = test::OutputDir() / "atlas-test";
    std::filesystem::create_directories(dir);
    // Red on the left half, blue on the right: reading blue at the panel's x of 32 shows that the
    // picture and the frame list line up.
    auto texture = test::MakeTexture(64, 32, [](int x, int) { return x < 32 ? 0xff0000ffu : 0x0000ffffu; });
    ASSERT_EQ(IMG_SavePNG(texture->Surface(), (dir / "ui.png").string().c_str()), 0);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(dir / "ui.json") << kFrames;

    const SpriteAtlas atlas = SpriteAtlas::Load((dir / "ui.png").string(), (dir / "ui.json").string());
    ASSERT_EQ(atlas.SpriteCount(), 2u);
    const auto panel = atlas.GetSprite("panel");
    EXPECT_EQ(panel->texture->PixelAt(static_cast<int>(panel->rect.x), 0), (Colour{0, 0, 1, 1}));

    // Each of the two loads has one good path and one missing path, so the two warnings cover a
    // lost picture and a lost frame list separately.
    log::Capture capture;
    EXPECT_EQ(SpriteAtlas::Load((dir / "none.png").string(), (dir / "ui.json").string()).SpriteCount(), 0u);
    EXPECT_EQ(SpriteAtlas::Load((dir / "ui.png").string(), (dir / "none.json").string()).SpriteCount(), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace zeph::engine
