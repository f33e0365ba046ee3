// A steady frame of play allocates nothing, through the whole player loop on the null target: the game
// waiting for a shot, an aim held without a change of target cell, and the ball in flight.

#include "GameSceneFixture.h"

#include "QelUtils/MyRandom.h"
#include "board/DrawLine.h"
#include "tests/support/AllocationCounter.h"

namespace zeph {
namespace {

using testing::GameSceneTest;

// The progress stand-ins write each per-frame tick into their call log; here the ticks are kept quiet, so
// that the count is the game's own.
struct QuietDataSave : InMemoryDataSave {
    using InMemoryDataSave::InMemoryDataSave;
    void SaveIfDirty() override {}
};
struct QuietSignIn : InMemorySignIn {
    using InMemorySignIn::InMemorySignIn;
    void CheckSave() override {}
};
struct QuietTasks : InMemoryTasks {
    using InMemoryTasks::InMemoryTasks;
    void Tick(float) override {}
};

class SteadyFrameAllocation : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        GameServices::UseDataSave(std::make_shared<QuietDataSave>(log_));
        GameServices::UseSignIn(std::make_shared<QuietSignIn>(log_));
        GameServices::UseTasks(std::make_shared<QuietTasks>(log_));
    }
    CallLog log_;
    static long long AllocationsOver(int frames) {
        const testsupport::AllocationCount count;
        Frames(frames);
        return count.Count();
    }
};

TEST_F(SteadyFrameAllocation, IdleAimingAndFlightAllocateNothing) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "the sanitizers own operator new";
    MyRandom::SetSeed(7);
    ConfigManager::UseFixtureMap(std::string("aabbccddeea") + "bbccddeeaa" + "0" + "ccddeeaabbc" +
                                 "ddeeaabbcc");
    LoadGame();
    for (int i = 0; i < 300 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
    ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    Frames(30);  // every pool and list has grown to its size
    EXPECT_EQ(AllocationsOver(30), 0) << "idle";

    // An aim held on one target cell: the guide is cast, the dots placed and the marker kept every frame.
    const engine::Vec3 target =
        Board().ballPosDic[static_cast<std::size_t>(*BoardGrid::Parse("6_4"))]->Position();
    const engine::Vec3 s = GameSceneRefs::Instance().camera->GetCamera().WorldToScreenPoint(target);
    engine::Input::InjectPress(0, {s.x, engine::UI::ScreenSize().y - s.y});
    Frames(5);
    ASSERT_TRUE(DrawLine::Instance()->isAiming);
    EXPECT_EQ(AllocationsOver(30), 0) << "aiming";
    const std::string cell = Board().lastTargetKey;
    EXPECT_FALSE(cell.empty());

    // The shot: once the ball has left the launcher (its first frames start the flight, the next ball and
    // the sounds), each frame of the flight moves it and lays its trail without allocating.
    engine::Input::InjectRelease(0);
    Frames(4);
    ASSERT_NE(Board().FlyingBall(), nullptr);
    int flightFrames = 0;
    long long inFlight = 0;
    for (; Board().FlyingBall() && flightFrames < 120; ++flightFrames) {
        const testsupport::AllocationCount count;
        Frames(1);
        if (Board().FlyingBall()) inFlight += count.Count();  // the landing frame is not a flight frame
    }
    EXPECT_GE(flightFrames, 10) << "a flight long enough to lay a trail";
    EXPECT_EQ(inFlight, 0) << "in flight, over " << flightFrames << " frames";
}

}  // namespace
}  // namespace zeph
