// The frame's render pass: where renderers land, how they sort, what is skipped, and the frame's target.

#include "engine/core/Log.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "tests/engine/scene/SceneTestSupport.h"

#include <SDL_image.h>

#include <cstring>
#include <string>

namespace zeph::engine {
namespace {

using test::kBackground;
using test::Near;

constexpr Colour kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class RenderPass : public test::SceneFixture {
  protected:
    SpriteRenderer* AddSprite(const char* name, Vec3 position, Colour c, int w = 20, int h = 20,
                              Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go->AddComponent<SpriteRenderer>(test::SolidSprite(w, h, c));
    }
};

struct Placement {
    Vec3 cameraPosition;
    float cameraSize;
    Vec3 objectPosition;
    Vec3 objectScale;
    int expectedX, expectedY;  // the sprite's centre, pixels from the top-left
    int halfWidth;             // half its width on screen, pixels
};

// A 20-pixel sprite (0.2 world units) placed in the world shows up where the camera maps its position.
TEST_F(RenderPass, SpriteLandsWhereTheCameraMapsIt) {
    const Placement cases[] = {
        {{0, 0, -10}, 2.0f, {0, 0, 0}, {1, 1, 1}, 100, 200, 10},
        {{0, 0, -10}, 2.0f, {0.5f, 1.0f, 0}, {1, 1, 1}, 150, 100, 10},
        {{0.5f, -1.0f, -10}, 2.0f, {0, 0, 0}, {1, 1, 1}, 50, 100, 10},   // the camera below shows it higher
        {{0, 0, -10}, 4.0f, {1.0f, 0, 0}, {1, 1, 1}, 150, 200, 5},       // a camera twice as large halves it
        {{0, 0, -10}, 2.0f, {-0.5f, -1.5f, 0}, {3, 3, 1}, 50, 350, 30},  // the object's scale grows it
    };
    SpriteRenderer* sprite = AddSprite("Sprite", {}, kRed);
    for (const Placement& c : cases) {
        camera->transform()->SetPosition(c.cameraPosition);
        camera->orthographicSize = c.cameraSize;
        sprite->transform()->SetPosition(c.objectPosition);
        sprite->transform()->SetLocalScale(c.objectScale);
        Frame();
        SCOPED_TRACE(testing::Message() << "centre " << c.expectedX << "," << c.expectedY);
        EXPECT_TRUE(Near(Pixel(c.expectedX, c.expectedY), kRed));
        EXPECT_TRUE(Near(Pixel(c.expectedX + c.halfWidth - 2, c.expectedY + c.halfWidth - 2), kRed));
        EXPECT_TRUE(Near(Pixel(c.expectedX + c.halfWidth + 2, c.expectedY), kBackground));
        EXPECT_TRUE(Near(Pixel(c.expectedX, c.expectedY - c.halfWidth - 2), kBackground));
    }
}

struct SortCase {
    const char* what;
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    bool bSecondInHierarchy;
    Colour expected;  // A is red, B is green
};

// Sorting across renderer types: layer first, then order, then hierarchy order.
TEST_F(RenderPass, RenderersSortByLayerThenOrderThenHierarchy) {
    SortingLayers::Add("Back");
    SortingLayers::Add("Front");
    const SortCase cases[] = {
        {"higher layer wins over order", "Front", -5, "Back", 50, true, kRed},
        {"higher layer wins, B above", "Default", 9, "Front", 0, false, kGreen},
        {"same layer, higher order", "Default", 3, "Default", 2, true, kRed},
        {"same layer and order: later in the hierarchy", "Default", 0, "Default", 0, true, kGreen},
        {"same layer and order: later in the hierarchy (A later)", "Default", 0, "Default", 0, false, kRed},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = GameObject::Create("Parent");
        // A is a sprite, B a line over the same spot.
        auto makeA = [&] {
            auto* a = AddSprite("A", {}, kRed, 40, 40, parent->transform());
            a->SetSortingLayerName(c.layerA);
            a->sortingOrder = c.orderA;
        };
        auto makeB = [&] {
            auto* b = GameObject::Create("B", parent)->AddComponent<LineRenderer>();
            b->points = {{-0.3f, 0, 0}, {0.3f, 0, 0}};
            b->style.startWidth = b->style.endWidth = 0.3f;
            b->style.colour = Gradient::TwoColour(kGreen, kGreen);
            b->SetSortingLayerName(c.layerB);
            b->sortingOrder = c.orderB;
        };
        if (c.bSecondInHierarchy) {
            makeA();
            makeB();
        } else {
            makeB();
            makeA();
        }
        Frame();
        EXPECT_TRUE(Near(PixelAtWorld({0, 0}), c.expected));
        DestroyImmediate(parent);
    }
}

// Nothing of an inactive object, an object under an inactive parent or a disabled renderer is drawn.
TEST_F(RenderPass, InactiveObjectsAndDisabledRenderersDrawNothing) {
    enum class Off { Self, Parent, Renderer };
    for (Off off : {Off::Self, Off::Parent, Off::Renderer}) {
        GameObject* parent = GameObject::Create("Parent");
        SpriteRenderer* sprite = AddSprite("Sprite", {}, kRed, 20, 20, parent->transform());
        Frame();
        ASSERT_TRUE(Near(PixelAtWorld({0, 0}), kRed));
        switch (off) {
            case Off::Self:
                sprite->gameObject()->SetActive(false);
                break;
            case Off::Parent:
                parent->SetActive(false);
                break;
            case Off::Renderer:
                sprite->SetEnabled(false);
                break;
        }
        Frame();
        EXPECT_TRUE(Near(PixelAtWorld({0, 0}), kBackground)) << static_cast<int>(off);
        EXPECT_EQ(RenderSystem::FrameDrawList().ItemCount(), 0u) << static_cast<int>(off);
        DestroyImmediate(parent);
    }
}

// Sliced sprites cover exactly their size; their borders stay at the sprite's own scale.
TEST_F(RenderPass, SlicedSpritesCoverTheirSizeWithBordersKept) {
    // 30 x 30 pixels: a 10-pixel blue frame round a green centre.
    std::vector<std::uint8_t> rgba(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool frame = x < 10 || y < 10 || x >= 20 || y >= 20;
            std::uint8_t* p = &rgba[(y * 30 + x) * 4];
            p[0] = 0, p[1] = frame ? 0 : 255, p[2] = frame ? 255 : 0, p[3] = 255;
        }
    Sprite s;
    s.texture = Texture::FromPixels(30, 30, rgba.data());
    s.rect = {0, 0, 30, 30};
    s.border = {10, 10, 10, 10};
    auto* r = GameObject::Create("Sliced")->AddComponent<SpriteRenderer>(s);
    r->drawMode = SpriteDrawMode::Sliced;

    struct Case {
        Vec2 size;
        int width, height;  // pixels covered
        int border;         // pixels of frame at each side
    };
    const Case cases[] = {
        {{1.2f, 0.6f}, 120, 60, 10}, {{1.8f, 2.4f}, 180, 240, 10}, {{0.1f, 0.1f}, 10, 10, 5}};
    for (const Case& c : cases) {
        r->size = c.size;
        Frame();
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        int covered = 0, frame = 0;
        for (int x = 0; x < kWidth; ++x) {
            const Colour p = Pixel(x, 200);
            if (!Near(p, kBackground)) ++covered;
            if (x < kWidth / 2 && Near(p, kBlue)) ++frame;
        }
        EXPECT_NEAR(covered, c.width, 1);
        EXPECT_NEAR(frame, c.border, 1);
        int tall = 0;
        for (int y = 0; y < kHeight; ++y)
            if (!Near(Pixel(100, y), kBackground)) ++tall;
        EXPECT_NEAR(tall, c.height, 1);
        if (c.width > 2 * c.border) {
            EXPECT_TRUE(Near(Pixel(100, 200), kGreen));
        }
    }
}

// A line's width is in world units: the pixels it covers across follow the width (and the object's
// scale when its points are local).
TEST_F(RenderPass, LineWidthFollowsWorldUnits) {
    struct Case {
        float width;
        bool worldSpace;
        float scale;
        int pixels;
    };
    const Case cases[] = {
        {0.1f, true, 1.0f, 10}, {0.4f, true, 1.0f, 40}, {0.4f, true, 2.0f, 40}, {0.1f, false, 3.0f, 30}};
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->points = {{-0.5f, 0, 0}, {0.5f, 0, 0}};
    line->style.colour = Gradient::TwoColour(kGreen, kGreen);
    for (const Case& c : cases) {
        line->style.startWidth = line->style.endWidth = c.width;
        line->useWorldSpace = c.worldSpace;
        go->transform()->SetLocalScale({c.scale, c.scale, 1.0f});
        Frame();
        int covered = 0;
        for (int y = 0; y < kHeight; ++y)
            if (Near(Pixel(100, y), kGreen, 0.2f)) ++covered;
        EXPECT_NEAR(covered, c.pixels, 1)
            << c.width << (c.worldSpace ? " world" : " local") << " x" << c.scale;
    }
}

// Sprites keep their own texture: unloading the caches or dropping the atlas leaves them drawing, and a
// sprite that lost its texture draws nothing.
TEST_F(RenderPass, UnloadedOrMissingTexturesNeverBreakARenderer) {
    auto sprite = AtlasCache::GetSprite("art/ui", "panel");
    ASSERT_TRUE(sprite.has_value());
    auto* r = GameObject::Create("Panel")->AddComponent<SpriteRenderer>(*sprite);
    sprite.reset();
    AtlasCache::UnloadAll();
    TextureCache::UnloadAll();
    Frame(3);
    EXPECT_FALSE(Near(PixelAtWorld({0, 0}), kBackground));

    r->sprite->texture.reset();
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), kBackground));
    r->sprite.reset();
    Frame();
    EXPECT_EQ(RenderSystem::FrameDrawList().ItemCount(), 0u);
}

TEST_F(RenderPass, ScreenshotIsAPngOfTheVirtualScreen) {
    ASSERT_TRUE(RenderSystem::Init({.headless = true, .width = 300, .height = 500}));
    AddSprite("Sprite", {}, kRed);
    Frame();
    const std::string path = (test::OutputDir() / "scene_screenshot.png").string();
    std::filesystem::remove(path);
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 300);
    EXPECT_EQ(image->h, 500);
    SDL_FreeSurface(image);

    log::Capture capture;
    EXPECT_FALSE(RenderSystem::SaveScreenshot((test::OutputDir() / "no-such-dir" / "x.png").string()));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

// On the null target nothing is rasterised until a screenshot is asked for; then the last frame's draw
// list is, to the same pixels as the offscreen target draws. Collecting on demand, frames collect nothing
// at all, and the screenshot collects the scene as it stands, to the same pixels again.
TEST_F(RenderPass, ScreenshotFromTheNullTargetMatchesTheOffscreenOne) {
    AddSprite("Sprite", {0.5f, 0.25f, 0}, kRed);
    AddSprite("Over", {0.6f, 0.3f, 0}, kGreen, 30, 10);
    struct Case {
        RenderTargetKind kind;
        bool onDemand;
    };
    const Case cases[] = {
        {RenderTargetKind::Auto, false}, {RenderTargetKind::Null, false}, {RenderTargetKind::Null, true}};
    std::string paths[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RenderSystem::Init({.headless = true,
                                        .width = 300,
                                        .height = 500,
                                        .target = cases[i].kind,
                                        .collectOnDemand = cases[i].onDemand}));
        Frame(2);
        EXPECT_EQ(RenderSystem::FrameDrawList().ItemCount() == 0, cases[i].onDemand) << i;
        paths[i] = (test::OutputDir() / ("screenshot_target" + std::to_string(i) + ".png")).string();
        ASSERT_TRUE(RenderSystem::SaveScreenshot(paths[i]));
    }
    SDL_Surface* a = IMG_Load(paths[0].c_str());
    ASSERT_NE(a, nullptr);
    for (int i = 1; i < 3; ++i) {
        SDL_Surface* b = IMG_Load(paths[i].c_str());
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
        EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)), 0) << i;
        SDL_FreeSurface(b);
    }
    SDL_FreeSurface(a);
}

// Before Init and without a camera the pass logs once and carries on.
TEST_F(RenderPass, MissingTargetOrCameraLogsOnceAndCarriesOn) {
    AddSprite("Sprite", {}, kRed);
    {
        log::Capture capture;
        camera->SetEnabled(false);
        Frame(3);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(RenderSystem::FrameDrawList().ItemCount(), 0u);
        EXPECT_TRUE(Near(Pixel(100, 200), Colour::Black()));
    }
    camera->SetEnabled(true);
    RenderSystem::Shutdown();
    log::Capture capture;
    Frame(3);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(RenderSystem::SaveScreenshot((test::OutputDir() / "never.png").string()));
}

// Contributors add items after the world's, each frame; one may remove itself while it runs.
TEST_F(RenderPass, ContributorsAddAfterTheWorldAndMayRemoveThemselves) {
    AddSprite("Sprite", {}, kRed);
    Texture* whose = nullptr;
    Mesh quad;
    quad.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, kBlue);
    int calls = 0, id = 0;
    id = RenderSystem::AddContributor([&](DrawList& list) {
        ++calls;
        EXPECT_EQ(list.ItemCount(), 1u);  // the world's sprite came first
        list.Add(whose, quad);
        if (calls == 2) RenderSystem::RemoveContributor(id);
    });
    Frame();
    EXPECT_TRUE(Near(Pixel(5, kHeight - 5), kBlue));
    Frame(3);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Near(Pixel(5, kHeight - 5), kBackground));
}

// The frame's list keeps its storage: steady frames do not grow or move it.
TEST_F(RenderPass, SteadyFramesReuseTheDrawListStorage) {
    for (int i = 0; i < 20; ++i) AddSprite("Sprite", {0.1f * static_cast<float>(i), 0, 0}, kRed);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->points = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    Frame(3);
    const DrawList& list = RenderSystem::FrameDrawList();
    const Vertex* vertices = list.Vertices().data();
    const std::size_t capacity = list.Vertices().capacity();
    Frame(30);
    EXPECT_EQ(list.Vertices().data(), vertices);
    EXPECT_EQ(list.Vertices().capacity(), capacity);
    EXPECT_EQ(list.ItemCount(), 21u);
}

}  // namespace
}  // namespace zeph::engine
