#pragma once
// What the scene tests share: a small offscreen frame driven by the player loop with a camera at the
// origin (100 pixels a world unit), solid-colour sprites, and the folder tests may write into.

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/RenderSystem.h"
#include "engine/scene/SortingLayers.h"
#include "engine/scene/TextureCache.h"
#include "tests/support/OutputDir.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zeph::engine::test {

using testsupport::OutputDir;

inline Sprite SolidSprite(int w, int h, Colour c, float pixelsPerUnit = 100.0f) {
    Sprite s;
    s.name = "solid";
    s.texture = Texture::Create(w, h, c, "solid");
    s.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

inline bool Near(Colour a, Colour b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

constexpr Colour kBackground{0.0f, 0.0f, 0.0f, 1.0f};

class SceneFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 200, kHeight = 400;  // 2 x 4 world units with orthographic size 2

    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Init({.headless = true, .width = kWidth, .height = kHeight}));
        PlayerLoop::AddHook(LoopPhase::Render, RenderSystem::RenderFrame);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = go->AddComponent<CameraComponent>();
        camera->orthographicSize = 2.0f;
        camera->backgroundColour = kBackground;
    }

    void TearDown() override {
        PlayerLoop::Shutdown();
        PlayerLoop::ClearHooks();
        RenderSystem::Shutdown();
        AtlasCache::UnloadAll();
        TextureCache::UnloadAll();
        SortingLayers::Reset();
    }

    static void Frame(int count = 1) { testsupport::StepFrames(count); }

    // Column x, row y counted from the TOP of the frame.
    static Colour Pixel(int x, int y) {
        return static_cast<OffscreenTarget*>(RenderSystem::Target())->ReadPixel(x, y);
    }
    // The pixel under a world point.
    Colour PixelAtWorld(Vec2 world) const {
        const Vec3 s = camera->GetCamera().WorldToScreenPoint({world.x, world.y, 0.0f});
        return Pixel(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    }

    CameraComponent* camera = nullptr;
};

}  // namespace zeph::engine::test
