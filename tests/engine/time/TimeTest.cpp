/*
 * Checks the frame clock's scaled, unscaled and per-level times by feeding it hand-picked frame
 * steps, with the shared clock reset around each test.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

class TimeTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, ScaledTimeStopsAtScaleZeroWhileUnscaledRuns) {
    Time::BeginFrame(0.5);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 1.0);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
    EXPECT_EQ(Time::FrameCount(), 2);
}

TEST_F(TimeTest, ScaleMultipliesDeltaAndNegativeScaleIsZero) {
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(0.25);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

// The mark falls at 1.0 s, so 0.25 s remains from it.
TEST_F(TimeTest, LevelTimeCountsFromTheLastSceneLoad) {
    Time::BeginFrame(1.0);
    Time::MarkLevelStart();
    Time::BeginFrame(0.25);
    EXPECT_DOUBLE_EQ(Time::TimeSinceLevelStart(), 0.25);
}

}  // namespace
}  // namespace zeph::engine
