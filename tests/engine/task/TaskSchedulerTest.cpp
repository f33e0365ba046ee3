/*
 * Checks how the scheduler treats coroutine frames that are still waiting, a pass started from
 * inside a pass, and heap use under a steady load. Helper coroutines park on frames, delays,
 * conditions or a completion source, and the test bodies drive them with Frames. Results come back
 * through counters that live in the test body, so frames that write to them must be gone before
 * that body returns.
 */
#include "engine/task/TaskScheduler.h"

#include "TaskFixture.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"
#include "tests/support/AllocationCounter.h"

namespace zeph::engine {
namespace {

using tasktest::Frames;
using tasktest::Lifetime;
using TaskSchedulerTest = tasktest::TaskFixture;

// The kind picks which wait holds the frame; source is used by the default branch alone. Reaching
// the increment at the end would mean the wait was resumed.
Task<> WaitForever(int kind, CompletionSource<>* source, int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    auto never = [] { return false; };
    switch (kind) {
        case 0:
            co_await async::Delay(100000);
            break;
        case 1:
            co_await async::WaitUntil(never);
            break;
        default:
            co_await *source;
            break;
    }
    ++*resumed;
}

// Adds a parent frame suspended on a child frame, so one call accounts for two Lifetime counts.
Task<> AwaitForever(CompletionSource<>* source, int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    co_await WaitForever(0, source, resumed, destroyed);
    ++*resumed;
}

// Five frames are alive: three direct waits, plus AwaitForever and the child it awaits.
TEST_F(TaskSchedulerTest, ResetDestroysEveryFrameThatHasNotEnded) {
    CompletionSource<> source;
    int resumed = 0;
    int destroyed = 0;
    WaitForever(0, &source, &resumed, &destroyed).Forget();
    WaitForever(1, &source, &resumed, &destroyed).Forget();
    Task<> held = WaitForever(2, &source, &resumed, &destroyed);
    AwaitForever(&source, &resumed, &destroyed).Forget();
    Frames(2);
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 5u);

    // Reset has to run here, while destroyed still exists: the Lifetime destructors write to it,
    // and TearDown comes after the test's locals are gone.
    TaskScheduler::Reset();
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
    EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    // Completing the source after the reset must not reach the destroyed waiter.
    source.TrySetResult();
    Frames(2);
    EXPECT_EQ(resumed, 0);
}

Task<> TickFromInside(int* passes) {
    co_await async::NextFrame();
    TaskScheduler::Tick();
    ++*passes;
}

TEST_F(TaskSchedulerTest, TickFromInsideATaskIsRefusedWithAWarning) {
    log::Capture capture;
    int passes = 0;
    Task<> task = TickFromInside(&passes);
    Frames(1);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(task.IsCompleted());
}

// Each round has to suspend, or the endless loop would never hand control back.
Task<> Spin(int kind) {
    int checks = 0;
    // False on the check made at the await and true on the next one, so the wait lasts until a
    // pass.
    auto everySecondCheck = [&checks] { return ++checks % 2 == 0; };
    for (;;) {
        switch (kind) {
            case 0:
                co_await async::NextFrame();
                break;
            case 1:
                co_await async::Delay(40);
                break;
            case 2:
                co_await async::Delay(10, DelayType::Unscaled);
                break;
            default:
                co_await async::WaitUntil(everySecondCheck);
                break;
        }
    }
}

Task<> AwaitSpin() {
    co_await Spin(0);
}

TEST_F(TaskSchedulerTest, SteadyPassesAllocateNothing) {
    if (!testsupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    LifeToken owner;
    for (int i = 0; i < 50; ++i) {
        Spin(i % 4).Forget(owner.Watch());
        AwaitSpin().Forget();
    }
    // Warm-up: even the 40 ms delays come round several times in 20 frames (about 333 ms) before
    // counting starts.
    Frames(20);
    const testsupport::AllocationCount allocations;
    Frames(100);
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace zeph::engine
