/*
 * Checks that particles emitted by a ParticleSystem are drawn as part of a canvas: ordered among
 * images, scaled, clipped and tinted like them, yet ignored by pointers. The fixture's canvas has
 * a scale factor of 2, so expected screen values are twice the canvas values. MakeEffect builds an
 * emitter with its burst already out, and Draw collects a fresh draw list as items and quads,
 * without rendering pixels.
 */
#include "DrawnQuads.h"
#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/UIParticleRenderer.h"
#include "engine/ui/layout/CanvasScaler.h"

namespace zeph::engine::testing {
namespace {

// Three still particles of size 10 at the emitter, orange, living long enough for any test.
ParticleSettings StillBurst(ParticleSimulationSpace space = ParticleSimulationSpace::Local) {
    // With zero speed and a point shape the three particles stay on the emitter, so their quads
    // coincide and can be checked against exact bounds. No looping and a zero rate keep the count
    // at three however long a test runs.
    ParticleSettings s;
    s.loop = false;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 3, 1, 0.01f}};
    s.startLifetime = MinMaxCurve::Constant(100.0f);
    s.startSpeed = MinMaxCurve::Constant(0.0f);
    s.startSize = MinMaxCurve::Constant(10.0f);
    s.startColor = MinMaxColor::Constant({1.0f, 0.5f, 0.0f, 1.0f});
    s.shape.type = ParticleShapeType::Point;
    s.simulationSpace = space;
    return s;
}

class UIParticleRendererTest : public UiTest {
  protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        canvas->gameObject()->AddComponent<CanvasScaler>()->scaleFactor = 2.0f;
    }
    // An emitter whose pivot sits at (x, y) of `parent`, with its particles already out.
    static UIParticleRenderer* MakeEffect(Transform* parent, float x, float y, ParticleSettings settings) {
        GameObject* go = MakeRect("fx", parent, x, y, 10, 10)->gameObject();
        auto* system = go->AddComponent<ParticleSystem>(std::move(settings));
        auto* renderer = go->AddComponent<UIParticleRenderer>();
        UI::Refresh();  // world-space particles are emitted where the rect is placed
        // A short step is enough for the burst at time 0 to fire, and it uses up almost none of
        // the 100 s lifetime.
        system->Simulate(0.01f);
        return renderer;
    }
    struct Drawn {
        std::vector<ItemInfo> items;
        std::vector<DrawnQuad> quads;
    };
    static Drawn Draw() {
        DrawListPtr list = NewDrawList();
        UI::BuildDrawList(*list);
        // Both views come from the same list, so a quad's item index can be matched to a position
        // in items.
        return {Items(*list), Quads(*list)};
    }
};

TEST_F(UIParticleRendererTest, ParticlesAreCanvasItemsInHierarchyOrderScaledByTheCanvas) {
    for (const auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        SCOPED_TRACE(space == ParticleSimulationSpace::Local ? "local" : "world");
        // The test framework has already run SetUp once; running it again gives each simulation
        // space its own canvas. The count of three items below holds only if nothing from the
        // previous round is still drawn.
        SetUp();
        MakeImage("back", canvas->transform(), 0, 0, 50, 50);
        MakeEffect(canvas->transform(), 100, 100, StillBurst(space));
        MakeImage("front", canvas->transform(), 300, 0, 50, 50);
        const Drawn d = Draw();
        ASSERT_EQ(d.items.size(), 3u);
        EXPECT_FLOAT_EQ(d.items[0].minX, 0);    // back
        EXPECT_FLOAT_EQ(d.items[2].minX, 600);  // front, in screen pixels at scale 2
        for (const ItemInfo& i : d.items) EXPECT_EQ(i.sortingLayer, UI::kOverlaySortingLayer);
        // The middle item holds the three particles: at the emitter's screen point, 10 canvas units wide.
        std::vector<DrawnQuad> particles;
        for (const DrawnQuad& q : d.quads)
            if (q.item == 1) particles.push_back(q);
        ASSERT_EQ(particles.size(), 3u);
        // The emitter at 100 lands on screen 200, and size 10 becomes 20 pixels, so each quad
        // reaches 10 to either side: 190 to 210.
        for (const DrawnQuad& q : particles) {
            EXPECT_NEAR(q.minX, 190, 1e-3f);
            EXPECT_NEAR(q.maxX, 210, 1e-3f);
            EXPECT_NEAR(q.minY, 190, 1e-3f);
            EXPECT_NEAR(q.maxY, 210, 1e-3f);
            EXPECT_TRUE(SameColour(q.colour, {1.0f, 0.5f, 0.0f, 1.0f}));
        }
    }
}

TEST_F(UIParticleRendererTest, MaskClipsParticlesAndGroupsAndColourTintThem) {
    Image* viewport = MakeImage("viewport", canvas->transform(), 50, 50, 100, 100);
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The emitter sits at canvas x 50 + 97 = 147, screen 294. Half a particle is 10 pixels, so the
    // right edge reaches 304, past the mask's edge at 300.
    UIParticleRenderer* fx = MakeEffect(viewport->transform(), 97, 10, StillBurst());
    fx->color = UiColor{1, 1, 1, 0.8f};
    const Drawn d = Draw();
    ASSERT_EQ(d.items.size(), 2u);
    const ItemInfo& item = d.items[1];
    EXPECT_TRUE(item.clipped);
    // The viewport's 50, 50, 100, 100 doubled by the canvas scale.
    EXPECT_FLOAT_EQ(item.clipX, 100);
    EXPECT_FLOAT_EQ(item.clipY, 100);
    EXPECT_FLOAT_EQ(item.clipW, 200);
    EXPECT_FLOAT_EQ(item.clipH, 200);
    EXPECT_GT(item.maxX, item.clipX + item.clipW);  // hangs out past the mask: the clip hides that part
    // Group alpha 0.5 times the renderer's own 0.8; the particles' start colour has alpha 1.
    EXPECT_NEAR(item.alpha, 0.4f, 1e-5f);

    // Particles that have all died draw nothing at all.
    fx->GetComponent<ParticleSystem>()->Clear();
    // The one item left is the viewport's own image.
    EXPECT_EQ(Draw().items.size(), 1u);
}

TEST_F(UIParticleRendererTest, ParticlesLetPointersThroughToWhatIsBelow) {
    Image* button = MakeImage("button", canvas->transform(), 90, 90, 20, 20);
    MakeEffect(canvas->transform(), 100, 100, StillBurst());
    // The button covers 180 to 220 on screen and the particles 190 to 210, so the point lies on
    // both. The effect comes later in the hierarchy and would win the raycast if it accepted
    // pointers.
    EXPECT_EQ(EventSystem::RaycastTop({205, 205}), button->gameObject());
}

TEST_F(UIParticleRendererTest, WithoutAParticleSystemItDrawsNothingAndSaysSoOnce) {
    // Opened before the component exists, so a warning raised at any stage is counted. The two
    // draws below must add up to one warning, not one each.
    log::Capture capture;
    MakeRect("fx", canvas->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<UIParticleRenderer>();
    EXPECT_TRUE(Draw().items.empty());
    EXPECT_TRUE(Draw().items.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.HasPart("no ParticleSystem"));
}

}  // namespace
}  // namespace zeph::engine::testing
