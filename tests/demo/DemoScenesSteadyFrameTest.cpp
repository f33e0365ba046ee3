// The demo scenes' steady frames, drawn as the headless runner draws them on the null target, make no heap
// allocation: moving sprites, an object's routine waiting out its seconds, a delayed call pending, and
// after the change of scene the falling drops.

#include "demo/DemoScene.h"
#include "engine/app/Rendering.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/RenderSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

using namespace zeph::engine;

TEST(DemoScenesSteadyFrames, AllocateNothing) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    ASSERT_TRUE(
        StartRendering({.headless = true, .width = 1080, .height = 2400, .target = RenderTargetKind::Null}));
    RegisterDemoScenes();
    SceneManager::LoadScene("Demo");
    testsupport::StepFrames(30);  // built, the atlas loaded, the pulse routine waiting
    {
        // 0.5 s to 2.2 s: both halves of a pulse; the change of scene is due at 2.5 s.
        const testsupport::AllocationCount count;
        testsupport::StepFrames(100);
        EXPECT_EQ(count.Count(), 0);
    }
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Demo");
    EXPECT_EQ(RenderSystem::LastFrameStats().items, 9);
    testsupport::StepFrames(40);
    ASSERT_EQ(SceneManager::ActiveScene().Name(), "DemoEnd");
    {
        // Two seconds of drops, the lower ones wrapping round to the top.
        const testsupport::AllocationCount count;
        testsupport::StepFrames(120);
        EXPECT_EQ(count.Count(), 0);
    }
    EXPECT_EQ(RenderSystem::LastFrameStats().items, 6);
    PlayerLoop::Shutdown();
    PlayerLoop::ClearHooks();
    RenderSystem::Shutdown();
    AtlasCache::UnloadAll();
}

}  // namespace
}  // namespace zeph
