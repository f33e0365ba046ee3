// A steady frame of play under the head-up display and the window host (the level waiting for a shot,
// the hint timer, the outer frame's save ticks, the UI pass on the null target) makes no heap
// allocation.

#include "CleanRecords.h"
#include "GameScreensFixture.h"
#include "engine/app/Rendering.h"
#include "screens/UIGameMain.h"
#include "tests/support/AllocationCounter.h"

namespace zeph::testing {
namespace {

class HudSteadyFrameTest : public GameScreensFixture {
  protected:
    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        GameScreensFixture::TearDown();
    }
};

TEST_F(HudSteadyFrameTest, AllocatesNothing) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    engine::RenderSystem::Shutdown();
    engine::RenderSystemDef def;
    def.headless = true;
    def.target = engine::RenderTargetKind::Null;
    ASSERT_TRUE(engine::StartRendering(def));
    GameServices::UseSignIn(std::make_shared<CleanSignIn>());
    GameServices::UseTasks(std::make_shared<CleanTasks>());
    LoadGame();
    for (int i = 0; i < 900 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
    ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen<UIGameMain>());
    Frames(180);  // the panel's fade and the first hint, glyphs cached
    const testsupport::AllocationCount count;
    Frames(20);
    EXPECT_EQ(count.Count(), 0);
}

}  // namespace
}  // namespace zeph::testing
