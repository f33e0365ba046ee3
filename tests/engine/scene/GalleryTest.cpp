// The gallery scene rendered headless at the phone's virtual screen after 90 frames, as
// `zeph --headless --scene gallery --frames 90 --screenshot gallery.png` does: it builds without a
// warning (every sprite and font found), draws each kind of renderer, and leaves its screenshot under the
// build folder to be looked at.

#include "engine/app/PlayerLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Gallery.h"
#include "engine/scene/RenderSystem.h"
#include "tests/engine/scene/SceneTestSupport.h"

#include <SDL_image.h>

namespace zeph::engine {
namespace {

TEST(Gallery, RendersEveryKindOfRendererAfterNinetyFrames) {
    ASSERT_TRUE(RenderSystem::Init({.headless = true, .width = 1080, .height = 2400}));
    PlayerLoop::AddHook(LoopPhase::Render, RenderSystem::RenderFrame);
    RegisterGalleryScene();
    log::Capture capture;
    SceneManager::LoadScene("gallery");
    for (int i = 0; i < 90; ++i) PlayerLoop::RunFrame(1.0 / 60.0);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "gallery");
    for (const LogLine& line : capture.Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;

    const std::string path = (test::OutputDir() / "gallery.png").string();
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1080);
    EXPECT_EQ(image->h, 2400);
    SDL_FreeSurface(image);

    // The red ball at the left of the top row: world (-4.2, 9.9) is pixel (120, 210).
    auto* target = static_cast<OffscreenTarget*>(RenderSystem::Target());
    const Colour ball = target->ReadPixel(120, 210);
    EXPECT_GT(ball.r, 0.6f);
    EXPECT_LT(ball.g, 0.4f);
    // The fully grey ball of the second row, (-1.4, 8.3) at pixel (400, 370).
    const Colour grey = target->ReadPixel(400, 370);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    const FrameStats& stats = RenderSystem::LastFrameStats();
    EXPECT_GT(stats.items, 40);

    PlayerLoop::Shutdown();
    PlayerLoop::ClearHooks();
    RenderSystem::Shutdown();
    AtlasCache::UnloadAll();
}

}  // namespace
}  // namespace zeph::engine
