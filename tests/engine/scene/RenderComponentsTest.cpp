// The renderers beyond sprites (texts, trails, particles), the resource caches and the sorting layer table.

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextEngine.h"
#include "engine/scene/ParticleRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/TrailRenderer.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace zeph::engine {
namespace {

using test::kBackground;
using test::Near;

using RenderComponents = test::SceneFixture;

// A world text draws inside its box around the object, and lays out again only when something changes.
TEST_F(RenderComponents, TextMeshDrawsInItsBoxAndLaysOutOnChange) {
    GameObject* go = GameObject::Create("Text");
    go->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* text = go->AddComponent<TextMesh>("HELLO");
    TextSettings settings;
    settings.size = 40;
    settings.alignment = TextAnchor::MiddleCenter;
    settings.colour = {1, 1, 0, 1};
    text->SetSettings(settings);
    text->SetBoxSize({1.6f, 0.6f});
    Frame();
    EXPECT_EQ(text->Layout().plainText, "HELLO");
    // The box spans x 20..180 and rows 70..130 (world y 0.7..1.3); every drawn vertex lies inside it.
    const DrawList& list = RenderSystem::FrameDrawList();
    ASSERT_GT(list.ItemCount(), 0u);
    for (const Vertex& v : list.Vertices()) {
        EXPECT_GE(v.position.x, 20.0f);
        EXPECT_LE(v.position.x, 180.0f);
        EXPECT_GE(v.position.y, 270.0f);
        EXPECT_LE(v.position.y, 330.0f);
    }
    const std::size_t rasterised = RenderSystem::Text()->Glyphs().RasterisedCount();
    Frame(5);
    EXPECT_EQ(RenderSystem::Text()->Glyphs().RasterisedCount(), rasterised);
    text->SetText("WORLD!");
    Frame();
    EXPECT_EQ(text->Layout().plainText, "WORLD!");

    log::Capture capture;
    text->SetBoxSize({0.0f, 1.0f});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(text->BoxSize(), (Vec2{1.6f, 0.6f}));
}

// A text laid out before the render system was made again is laid out with the new glyph pages.
TEST_F(RenderComponents, TextMeshSurvivesARenderSystemRestart) {
    auto* text = GameObject::Create("Text")->AddComponent<TextMesh>("Again");
    Frame();
    ASSERT_TRUE(RenderSystem::Init({.headless = true, .width = kWidth, .height = kHeight}));
    Frame(2);
    const auto& quads = text->Layout().quads;
    ASSERT_FALSE(quads.empty());
    bool onNewPage = false;
    for (std::size_t i = 0; i < RenderSystem::Text()->Glyphs().PageCount(); ++i)
        onNewPage |= quads.front().texture == RenderSystem::Text()->Glyphs().Page(i);
    EXPECT_TRUE(onNewPage);
}

// A moving object lays a trail whose points age out once it stops.
TEST_F(RenderComponents, TrailFollowsItsObjectAndAgesOut) {
    GameObject* go = GameObject::Create("Trail");
    TrailDef def;
    def.time = 0.25f;
    def.minVertexDistance = 0.01f;
    def.style.startWidth = def.style.endWidth = 0.1f;
    auto* trail = go->AddComponent<TrailRenderer>(def);
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({-0.8f + 0.16f * static_cast<float>(i), 0.0f, 0.0f});
        Frame();
    }
    EXPECT_GE(trail->PointCount(), 10u);
    EXPECT_TRUE(Near(PixelAtWorld({0.0f, 0.0f}), Colour::White(), 0.1f));  // laid where the object went
    Frame(30);  // half a second standing still: what is left sits under the object and draws nothing
    EXPECT_LE(trail->PointCount(), 2u);
    EXPECT_EQ(RenderSystem::FrameDrawList().ItemCount(), 0u);
    EXPECT_TRUE(Near(PixelAtWorld({0.0f, 0.0f}), kBackground));
}

// Each live particle is one quad at its world position and size.
TEST_F(RenderComponents, ParticlesDrawOneQuadEach) {
    GameObject* go = GameObject::Create("Particles");
    go->transform()->SetPosition({0.5f, -1.0f, 0.0f});
    ParticleSettings settings;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 12, 1, 0.01f}};
    settings.startSpeed = MinMaxCurve::Constant(0.0f);
    settings.startSize = MinMaxCurve::Constant(0.3f);
    settings.startColor = MinMaxColor::Constant({0, 0, 1, 1});
    settings.shape = {ParticleShapeType::Point};
    auto* system = go->AddComponent<ParticleSystem>(settings);
    go->AddComponent<ParticleRenderer>();
    Frame(2);
    ASSERT_EQ(system->particleCount(), 12);
    const DrawList& list = RenderSystem::FrameDrawList();
    ASSERT_EQ(list.ItemCount(), 1u);
    EXPECT_EQ(list.Items()[0].vertexCount, 4 * 12);
    EXPECT_TRUE(Near(PixelAtWorld({0.5f, -1.0f}), Colour::Blue()));
    EXPECT_TRUE(Near(PixelAtWorld({0.5f + 0.2f, -1.0f}), kBackground));
}

// Loaders by asset path: one shared copy each, and a missing path is one log line and null.
TEST_F(RenderComponents, CachesShareLoadsAndReportMisses) {
    const auto texture = TextureCache::Load("art/balls");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(TextureCache::Load("art/balls"), texture);
    const auto atlas = AtlasCache::Load("art/balls");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(AtlasCache::Load("art/balls"), atlas);
    EXPECT_TRUE(atlas->Has("ball_red"));

    struct Miss {
        const char* what;
        bool (*load)();
        std::size_t lines;  // a refused path also gets the resource module's own line
    };
    const Miss misses[] = {
        {"texture", [] { return TextureCache::Load("art/nothing") == nullptr; }, 1},
        {"atlas", [] { return AtlasCache::Load("art/nothing") == nullptr; }, 1},
        {"atlas outside the assets", [] { return AtlasCache::Load("../CMakeLists") == nullptr; }, 3},
        {"sprite", [] { return !AtlasCache::GetSprite("art/balls", "ball_plaid").has_value(); }, 1},
        {"sprite of a missing atlas", [] { return !AtlasCache::GetSprite("art/nothing", "x").has_value(); },
         1},
    };
    for (const Miss& m : misses) {
        log::Capture capture;
        EXPECT_TRUE(m.load()) << m.what;
        EXPECT_EQ(capture.Lines().size(), m.lines) << m.what;
    }
    EXPECT_EQ(AtlasCache::Count(), 1u);
}

TEST(SortingLayerTable, NamesMapToDrawPositions) {
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::Id("Default"), 0);
    const int back = SortingLayers::Add("Background");
    const int ui = SortingLayers::Add("Effects");
    EXPECT_LT(back, ui);
    EXPECT_EQ(SortingLayers::Add("Background"), back);
    EXPECT_EQ(SortingLayers::Name(ui), "Effects");
    EXPECT_EQ(SortingLayers::Name(99), "");
    log::Capture capture;
    EXPECT_EQ(SortingLayers::Id("Nowhere"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    SortingLayers::Reset();
    EXPECT_EQ(SortingLayers::Count(), 1);
}

}  // namespace
}  // namespace zeph::engine
