/*
 * Drives the timer and the tap/hold detector with hand-fed time steps, so each change of state
 * falls on a known tick and no real time passes. One test takes the step from the engine's frame
 * clock instead, which is global and is therefore reset before and after.
 */
#include "QelUtils/TapHoldDetector.h"
#include "QelUtils/Timer.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(Timer, FinishesOnceAndStays) {
    Timer timer;
    timer.StartTimer(1);
    // Ticks of 0.4 against a duration of 1 reach 0.4, 0.8 and 1.2, so the third one finishes. The
    // fourth leaves the timer finished but clears the one-tick signal.
    const struct {
        bool finished, onFinished;
    } ticks[] = {{false, false}, {false, false}, {true, true}, {true, false}};
    for (const auto& t : ticks) {
        timer.Tick(0.4f);
        EXPECT_EQ(timer.IsFinshed(), t.finished);
        EXPECT_EQ(timer.OnFinished(), t.onFinished);
    }
}

TEST(Timer, LoopingSpendsOneTickFinishedThenRestarts) {
    Timer timer;
    timer.StartTimer(1, true);
    for (int i = 0; i < 3; ++i) timer.Tick(0.4f);
    EXPECT_TRUE(timer.OnFinished());
    // This tick only restarts the loop: neither the 0.2 overshoot nor its own 0.4 is carried over,
    // so the second run again needs three ticks.
    timer.Tick(0.4f);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.ElapseTime(), 0);
    EXPECT_FALSE(timer.OnFinished());
    for (int i = 0; i < 3; ++i) timer.Tick(0.4f);
    EXPECT_TRUE(timer.OnFinished());  // the second run signals again
}

TEST(Timer, ProgressLeftTimePauseAndIdle) {
    Timer timer(2);
    timer.Tick(0.5f);
    EXPECT_EQ(timer.GetState(), Timer::State::Idle);  // never started: time grows, state stays
    EXPECT_FLOAT_EQ(timer.ElapseTime(), 0.5f);
    timer.StartTimer(2);
    timer.SetElapseTime(3);
    EXPECT_EQ(timer.progress(), 1);
    EXPECT_EQ(timer.LeftTime(), 0);
    timer.StartTimer(0);
    // A zero duration is raised to 0.01, so the timer still needs a tick to finish.
    EXPECT_FLOAT_EQ(timer.Duration(), 0.01f);
    timer.paused = true;
    timer.Tick(5);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.ElapseTime(), 0);
    timer.paused = false;
    timer.Tick(1);
    EXPECT_TRUE(timer.OnFinished());
    timer.paused = true;
    timer.Tick(1);
    EXPECT_TRUE(timer.OnFinished());  // paused ticks leave the flag alone
}

TEST(Timer, DefaultTickTakesTheFrameTime) {
    engine::Time::Reset();
    engine::Time::BeginFrame(0.25);
    Timer timer;
    timer.StartTimer(0.5f);
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.ElapseTime(), engine::Time::DeltaTime());
    engine::Time::Reset();
}

TEST(TapHoldDetector, TapsAndHolds) {
    TapHoldDetector detector(0.3f, 0.2f);
    detector.Update(true, 0.1f);
    EXPECT_TRUE(detector.Pressed());
    detector.Update(true, 0.1f);
    EXPECT_FALSE(detector.Pressed());
    detector.Update(false, 0.1f);
    EXPECT_TRUE(detector.Released());
    EXPECT_TRUE(detector.Tap());

    detector.Update(true, 0.1f);
    for (int i = 0; i < 5; ++i) detector.Update(true, 0.1f);
    // The pressing update counts as time 0 and the next five add 0.5, which is 0.2 beyond the 0.3
    // threshold. The release after it is therefore no tap.
    EXPECT_NEAR(detector.HoldTimeBeyondThreshold(), 0.2f, 1e-5);
    detector.Update(false, 0.1f);
    EXPECT_TRUE(detector.Released());
    EXPECT_FALSE(detector.Tap());
    EXPECT_TRUE(detector.ReleaseTimerRunning());
}

}  // namespace
}  // namespace zeph
