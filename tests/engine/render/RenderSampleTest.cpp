// Renders one frame of everything the renderer draws into a PNG under the build folder, to be looked at.

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/LineGeometry.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextEngine.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zeph::engine {
namespace {

// A shaded ball: the kind of sprite the board draws most.
std::shared_ptr<Texture> BallTexture() {
    // The function is called with pixel coordinates and returns 0xRRGGBBAA.
    return test::MakeTexture(
        128, 128,
        [](int x, int y) -> std::uint32_t {
            // 63.5 is the midpoint of pixels 0 to 127, which keeps the ball symmetric; dx and dy
            // stay just inside -1 to 1.
            const float dx = (x - 63.5f) / 64.0f, dy = (y - 63.5f) / 64.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.0f) return 0;
            // The highlight is centred up and to the left, at (-0.35, -0.35), because texture rows
            // run downwards. Light falls from 1 there to 0 at a distance of one radius.
            const float light = std::clamp(1.0f - std::hypot(dx + 0.35f, dy + 0.35f), 0.0f, 1.0f);
            // Each channel is clamped before it is packed, since a value above 255 would spill
            // into the next byte. At full light red reaches 295 and is cut to 255; with no light
            // it is 100.
            const auto r = static_cast<std::uint32_t>(std::clamp(60 + 195 * light + 40, 0.0f, 255.0f));
            const auto g = static_cast<std::uint32_t>(std::clamp(40 + 120 * light, 0.0f, 255.0f));
            const auto b = static_cast<std::uint32_t>(std::clamp(200 * (1 - light) + 40, 0.0f, 255.0f));
            // Alpha fades over the last 1/64 of the radius, about one pixel, to smooth the rim: at
            // d = 1 - 1/128 it is half.
            const auto a = static_cast<std::uint32_t>(std::clamp((1.0f - d) * 64.0f, 0.0f, 1.0f) * 255.0f);
            return r << 24 | g << 16 | b << 8 | a;
        },
        "ball");
}

// A rounded panel with a 16-pixel frame, for 9-slicing.
std::shared_ptr<Texture> PanelTexture() {
    return test::MakeTexture(
        64, 64,
        [](int x, int y) -> std::uint32_t {
            // Distance to the nearest side, 0 on the outermost pixels. The bands are 0 to 2 and 3
            // to 11, and everything from 12 inwards is one flat colour, so a 16-pixel border holds
            // both bands and the stretched middle shows no distortion.
            const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
            if (edge < 3) return 0x3a2a10ff;
            if (edge < 12) return 0xe0b040ff;
            return 0xfff0c8ff;
        },
        "panel");
}

std::shared_ptr<Texture> CheckerTexture() {
    // Two cells of 16 pixels each way, so opposite sides differ and the pattern continues across a
    // repeat without a seam.
    return test::MakeTexture(
        32, 32,
        [](int x, int y) -> std::uint32_t { return ((x / 16) + (y / 16)) % 2 ? 0x40c080ff : 0x206040ff; },
        "checker");
}

// Everything is gathered in one DrawList and drawn once at the end. The checks cover only that
// something was drawn and that the saved file has the right size and background; the rest is for
// the eye.
TEST(RenderSample, WritesGalleryScreenshot) {
    const int w = 1080, h = 2400;
    auto target = OffscreenTarget::Create(w, h);
    ASSERT_NE(target, nullptr);
    DrawList list;
    Mesh mesh;

    Camera camera({.orthographicSize = 12.0f, .pixelWidth = w, .pixelHeight = h});
    // Items hold plain Texture pointers, so the ball, panel and checker textures have to live
    // until the list is drawn.
    Sprite ball{"ball", BallTexture(), {0, 0, 128, 128}};
    // A row of balls in the world, the middle ones greyed by 0.5 and 1.
    for (int i = 0; i < 5; ++i) {
        // One Mesh serves all the shapes. The list keeps its own vertices after Add, so the mesh
        // can be emptied and refilled.
        mesh.Clear();
        image_geometry::Simple(mesh, ball, Colour::White());
        // The right-hand matrix applies first: the ball is scaled and placed in world units, at x
        // = -4, -2, 0, 2 and 4, and then taken to screen pixels.
        const Affine2 m =
            camera.WorldToScreenMatrix() * Affine2::Trs({-4.0f + 2.0f * i, 9.5f}, 0.0f, {1.5f, 1.5f});
        list.Add(ball.texture.get(), mesh, {.order = i, .grey = i == 2 ? 0.5f : i == 3 ? 1.0f : 0.0f}, m);
    }

    Sprite panel{"panel", PanelTexture(), {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16}};
    mesh.Clear();
    // The corners keep their 16 pixels while the middle stretches to 448 x 268.
    image_geometry::Sliced(mesh, panel, {40, 1620, 480, 300}, Colour::White());
    list.Add(panel.texture.get(), mesh);
    // Filled images: horizontal, vertical, three radial fills.
    const FillDef fills[] = {{FillMethod::Horizontal, 0, 0.6f},
                             {FillMethod::Vertical, 0, 0.3f},
                             {FillMethod::Radial90, 0, 0.5f},
                             {FillMethod::Radial180, 0, 0.75f},
                             {FillMethod::Radial360, 0, 0.7f}};
    for (int i = 0; i < 5; ++i) {
        mesh.Clear();
        // Cells 90 wide at steps of 100 leave gaps of 10, and the last ends at 1050, inside the
        // 1080-wide frame.
        image_geometry::Filled(mesh, ball, {560.0f + 100.0f * (i % 5), 1800, 90, 90}, Colour::White(),
                               fills[i]);
        list.Add(ball.texture.get(), mesh);
    }
    // A texture repeated with an offset.
    auto checker = CheckerTexture();
    mesh.Clear();
    // One repeat is 480 / 6 = 80 by 140 / 1.75 = 80 pixels, so the checks stay square. With the
    // offset, u runs from 0.25 to 6.25 and v from 0.5 to 2.25, which cuts the rect into 7 columns
    // and 3 rows.
    image_geometry::Tiled(mesh, {0, 0, 1, 1}, {560, 1640, 480, 140}, Colour::White(), {0.25f, 0.5f},
                          {6.0f, 1.75f});
    list.Add(checker.get(), mesh);

    // The aiming guide and a trail.
    std::vector<Vec2> guide;
    // 41 points over about one sine period, with y between 250 and 550.
    for (int i = 0; i <= 40; ++i) {
        const float t = i / 40.0f;
        guide.push_back({80.0f + 900.0f * t, 400.0f + 150.0f * std::sin(t * 6.28f)});
    }
    LineStyle style{18.0f, 4.0f, Gradient::TwoColour({1, 1, 0, 1}, {1, 0.2f, 0.2f, 0.2f})};
    mesh.Clear();
    line_geometry::Build(mesh, guide, style);
    list.Add(nullptr, mesh);
    // Width and alpha both run to 0 at the tail, because the trail is built from its newest point
    // back.
    Trail trail({.time = 1.0f,
                 .minVertexDistance = 5.0f,
                 .style = {24.0f, 0.0f, Gradient::TwoColour({0.3f, 0.8f, 1, 1}, {0.3f, 0.8f, 1, 0})}});
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.0f;
        // Steps are at least 800 / 60 = 13.3 pixels apart, more than minVertexDistance, and the
        // times run from 0 to 1.5.
        trail.AddPoint({100.0f + 800.0f * t, 200.0f + 60.0f * std::cos(t * 9.0f)}, t * 1.5f);
    }
    // With a lifetime of 1, points laid before 0.5 are gone by now, so the drawn trail starts near
    // x = 367 and not at 100.
    trail.Update(1.5f);
    mesh.Clear();
    trail.Build(mesh);
    list.Add(nullptr, mesh);

    // Texts.
    FontLibrary fonts(test::FontsDir());
    TextEngine text;
    struct Sample {
        const char* language;
        const char* text;
    };
    const Sample samples[] = {
        {"EN", "The quick brown fox jumps over the lazy dog."},
        {"RU", "Съешь же ещё этих мягких французских булок."},
        {"ZH", "简体中文：你好，世界！欢迎来到游戏。"},
        {"TW", "繁體中文：歡迎來到遊戲，祝你好運。"},
        {"JP", "日本語：こんにちは、ゲームへようこそ。"},
        {"KO", "한국어: 게임에 오신 것을 환영합니다."},
        {"TH", "ภาษาไทย: ผู้ใหญ่หาผ้าใหม่ ให้สะใภ้ใช้คล่องๆ น้ำท่วมทุ่ง"},
    };
    float y = 1560.0f;
    for (const Sample& s : samples) {
        TextSettings settings;
        settings.font = &fonts.ForLanguage(s.language);
        settings.size = 44;
        settings.colour = {1, 1, 1, 1};
        // The 1000-wide box limits the line; contentSize reports what the text really took up.
        const TextLayout layout = text.Layout(s.text, settings, {1000, 120});
        // Layer 1 draws the texts over the shapes, whatever order the shapes have.
        layout.AppendTo(list, {.sortingLayer = 1}, Affine2::Translation({40, y - 120}));
        // Screen y grows upwards, so lines go down the page by subtracting. The step is the
        // measured height plus 16, not the box height of 120.
        y -= layout.contentSize.y + 16;
    }
    TextSettings rich;
    rich.font = &fonts.ForLanguage("EN");
    rich.size = 56;
    rich.alignment = TextAnchor::MiddleCenter;
    rich.outline = {true, {0.1f, 0.1f, 0.4f, 1}, 3};
    // The negative y offset drops the shadow below the text.
    rich.shadow = {true, {0, 0, 0, 0.6f}, {5, -5}};
    // The size tag overrides the 56 set above for one word, and the last bold tag is left open on
    // purpose of the sample: markup need not be balanced to be laid out.
    const TextLayout richLayout = text.Layout(
        "<b>Bold</b> <i>italic</i> <size=80>big</size> <color=#ff4040>red</color> <color=yellow>gold</color> "
        "<b>open",
        rich, {1000, 200});
    richLayout.AppendTo(list, {.sortingLayer = 1}, Affine2::Translation({40, 560}));

    TextSettings thai;
    thai.font = &fonts.ForLanguage("TH");
    thai.size = 90;
    thai.alignment = TextAnchor::MiddleCenter;
    thai.outline = {true, {0.5f, 0, 0, 1}, 3};
    thai.colour = {1, 0.9f, 0.5f, 1};
    // The layout is a temporary that is gone after this statement, so the list must hold all it
    // needs by then.
    text.Layout("ปี่ ผู้ใหญ่ น้ำ กี่ ก็", thai, {1000, 160})
        .AppendTo(list, {.sortingLayer = 1}, Affine2::Translation({40, 2060}));

    // Clearing has to come before Draw, or it would wipe the picture.
    target->Clear({0.12f, 0.14f, 0.2f, 1});
    const FrameStats stats = target->Draw(list);
    EXPECT_GT(stats.batches, 0);
    const auto path = (test::OutputDir() / "render-sample.png").string();
    ASSERT_TRUE(target->SaveScreenshot(path));
    // Reads the file back from disk, so the size and colour checks below cover the saved PNG and
    // not the target's memory.
    auto saved = Texture::Load(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Width(), w);
    EXPECT_EQ(saved->Height(), h);
    // The clear colour in an empty corner.
    EXPECT_NEAR(saved->PixelAt(w - 2, h - 2).b, 0.2f, 0.01f);
}

}  // namespace
}  // namespace zeph::engine
