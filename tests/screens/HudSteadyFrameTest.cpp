// A steady frame of play under the head-up display and the window host (the hint timer, the outer frame's
// save ticks, the UI pass on the null target) makes no heap allocation: the level waiting for a shot, an
// aim held without a change of target cell, and the ball in flight.

#include "CleanRecords.h"
#include "GameScreensFixture.h"
#include "QelUtils/MyRandom.h"
#include "board/BoardGrid.h"
#include "board/DrawLine.h"
#include "board/GameSceneRefs.h"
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
    MyRandom::SetSeed(7);
    ConfigManager::UseFixtureMap(std::string("aabbccddeea") + "bbccddeeaa" + "0" + "ccddeeaabbc" +
                                 "ddeeaabbcc");
    LoadGame();
    for (int i = 0; i < 900 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
    ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    ASSERT_TRUE(UIManager::Instance()->IsWindowOpen<UIGameMain>());
    Frames(180);  // the panel's fade and the first hint, glyphs cached
    {
        const testsupport::AllocationCount count;
        Frames(20);
        EXPECT_EQ(count.Count(), 0) << "idle";
    }

    // An aim held on one target cell: the guide cast, the dots placed and the marker kept every frame.
    const engine::Vec3 target =
        BoardManager::Instance()->ballPosDic[static_cast<std::size_t>(*BoardGrid::Parse("6_4"))]->Position();
    const engine::Vec3 s = GameSceneRefs::Instance().camera->GetCamera().WorldToScreenPoint(target);
    engine::Input::InjectPress(0, {s.x, engine::UI::ScreenSize().y - s.y});
    Frames(5);
    ASSERT_TRUE(DrawLine::Instance()->isAiming);
    {
        const testsupport::AllocationCount count;
        Frames(30);
        EXPECT_EQ(count.Count(), 0) << "aiming";
    }

    // The shot: past its first frames (the flight starts, the next ball comes, the sounds play), each
    // frame of the flight moves the ball and lays its trail.
    engine::Input::InjectRelease(0);
    Frames(4);
    ASSERT_NE(BoardManager::Instance()->FlyingBall(), nullptr);
    int flightFrames = 0;
    long long inFlight = 0;
    for (; BoardManager::Instance()->FlyingBall() && flightFrames < 120; ++flightFrames) {
        const testsupport::AllocationCount count;
        Frames(1);
        if (BoardManager::Instance()->FlyingBall()) inFlight += count.Count();  // not the landing frame
    }
    EXPECT_GE(flightFrames, 10) << "a flight long enough to lay a trail";
    EXPECT_EQ(inFlight, 0) << "in flight, over " << flightFrames << " frames";
}

}  // namespace
}  // namespace zeph::testing
