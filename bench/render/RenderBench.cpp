// A frame of the board's size of scene: 2,000 sprites and 200 texts drawn into the 1080 x 2400 offscreen
// target. Texts are laid out once and re-laid out only when their text changes (a few counters a frame).

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextEngine.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace zeph::engine {
namespace {

// Times building and drawing a whole frame by hand, with no scene or player loop. Setup makes a
// small ball atlas, a camera and 200 text layouts; each frame then refills one draw list with
// sprites and texts and hands it to the target. The layouts outlive the frames, so a text costs
// layout work only when it is chosen to change. Two arguments choose how many texts change and
// whether anything is really rasterised.
std::string FontsDir() {
    // An unset or empty variable falls back to the source tree's assets; a value of /data gives
    // /data/fonts.
    const char* assets = std::getenv("ZEPH_ASSETS");
    return (std::filesystem::path(assets != nullptr && *assets ? assets : ZEPH_SOURCE_DIR "/assets") /
            "fonts")
        .string();
}

// Four 64 x 64 balls of different colours in one 256 x 64 atlas.
SpriteAtlas BallAtlas() {
    std::vector<std::uint8_t> rgba(256 * 64 * 4);
    const std::uint8_t colours[4][3] = {{230, 60, 60}, {60, 200, 80}, {60, 110, 230}, {240, 200, 40}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Distance from the centre of the 64-pixel cell, in radii. A corner gives about 0.98
            // on both axes, a squared sum near 1.94, so it is transparent; the middle of an edge
            // gives about 0.97 and is opaque.
            const float dx = (x % 64 - 31.5f) / 32.0f, dy = (y - 31.5f) / 32.0f;
            std::uint8_t* p = &rgba[(y * 256 + x) * 4];
            // x = 130 gives column 2, the blue ball, which must agree with frame "b" starting at x
            // 128 in the JSON below.
            const std::uint8_t* c = colours[x / 64];
            p[0] = c[0], p[1] = c[1], p[2] = c[2];
            p[3] = dx * dx + dy * dy <= 1.0f ? 255 : 0;
        }
    }
    return SpriteAtlas::FromJson(
        Texture::FromPixels(256, 64, rgba.data(), "balls"),
        R"({"frames":[{"name":"r","x":0,"y":0,"w":64,"h":64},{"name":"g","x":64,"y":0,"w":64,"h":64},
                                    {"name":"b","x":128,"y":0,"w":64,"h":64},{"name":"y","x":192,"y":0,"w":64,"h":64}]})",
        "balls");
}

void BM_FrameSpritesAndTexts(benchmark::State& state) {
    const int changingTexts = static_cast<int>(state.range(0));
    // Range 1 = 1: the null target, to see the engine's own share apart from SDL's software rasteriser.
    std::unique_ptr<RenderTarget> target;
    if (state.range(1) == 1)
        target = std::make_unique<NullTarget>(1080, 2400);
    else
        target = OffscreenTarget::Create(1080, 2400);
    const SpriteAtlas atlas = BallAtlas();
    const auto sprites = atlas.GetSprites();
    Camera camera({.orthographicSize = 12.0f, .pixelWidth = 1080, .pixelHeight = 2400});
    FontLibrary fonts(FontsDir());
    TextEngine text;
    std::vector<TextLayout> layouts(200);
    TextSettings settings;
    settings.font = &fonts.ForLanguage("EN");
    settings.size = 28;
    settings.outline = {true, Colour::Black(), 2};
    for (int i = 0; i < 200; ++i)
        text.Layout(fmt::format("Score {}", i * 37), settings, {240, 40}, layouts[i]);

    DrawList list;
    Mesh mesh;
    int frame = 0;
    for (auto _ : state) {
        // The list is rebuilt every frame, so filling it is part of the measured time.
        list.Clear();
        for (int i = 0; i < 2000; ++i) {
            const Sprite& sprite = sprites[i % 4];
            mesh.Clear();
            image_geometry::Simple(mesh, sprite, Colour::White());
            // Fifty rows of 40 sprites, each swaying by up to 0.05 with the frame number so that
            // positions keep changing.
            const float x = -5.0f + static_cast<float>(i % 40) * 0.27f + 0.05f * std::sin(frame * 0.1f + i);
            const float y = -11.0f + static_cast<float>(i / 40) * 0.45f;
            list.Add(sprite.texture.get(), mesh, {.order = i % 3},
                     camera.WorldToScreenMatrix() * Affine2::Trs({x, y}, 0.0f, {0.5f, 0.5f}));
        }
        for (int i = 0; i < changingTexts; ++i) {
            // The window of changed texts moves on by 7 slots a frame and wraps: with ten changes,
            // frame 28 rewrites slots 196 to 199 and then 0 to 5.
            const int which = (frame * 7 + i) % 200;
            text.Layout(fmt::format("Score {}", frame * 13 + i), settings, {240, 40}, layouts[which]);
        }
        for (int i = 0; i < 200; ++i) {
            // Four columns of 50 rows; the last text, 199, lands at x 800, y 2294, still inside
            // the target.
            layouts[i].AppendTo(list, {.sortingLayer = 1},
                                Affine2::Translation({20.0f + static_cast<float>(i % 4) * 260.0f,
                                                      40.0f + static_cast<float>(i / 4) * 46.0f}));
        }
        target->Clear({0.1f, 0.1f, 0.15f, 1});
        const FrameStats stats = target->Draw(list);
        benchmark::DoNotOptimize(stats);
        state.counters["batches"] = stats.batches;
        ++frame;
    }
    // Counts over the whole run, setup included. The setup texts already contain all ten digits,
    // so the changing scores bring no new characters.
    state.counters["glyphs_rasterised"] = static_cast<double>(text.Glyphs().RasterisedCount());
}
BENCHMARK(BM_FrameSpritesAndTexts)
    ->ArgNames({"changing_texts", "null_target"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({0, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeph::engine

BENCHMARK_MAIN();
