// A steady frame of the gallery (world renderers, texts, particles, a tween in flight and the UI canvas
// with its widgets), as the headless runner draws it on the null target, makes no heap allocation: the
// figure that matters on a phone once the thirty windows of the game are built on the same engine.

#include "engine/app/Rendering.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/gallery/Gallery.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/UI.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

TEST(GallerySteadyFrame, AllocatesNothing) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    ASSERT_TRUE(
        StartRendering({.headless = true, .width = 1080, .height = 2400, .target = RenderTargetKind::Null}));
    RegisterGalleryScene();
    SceneManager::LoadScene("gallery");
    testsupport::StepFrames(120);  // laid out, glyphs cached, particles at their count
    const testsupport::AllocationCount count;
    testsupport::StepFrames(20);
    EXPECT_EQ(count.Count(), 0);
    EXPECT_GT(RenderSystem::LastFrameStats().items, 50);
    PlayerLoop::Shutdown();
    PlayerLoop::ClearHooks();
    RenderSystem::Shutdown();
    AtlasCache::UnloadAll();
    UI::Reset();
}

}  // namespace
}  // namespace zeph::engine
