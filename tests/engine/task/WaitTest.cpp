/*
 * Checks in which pass the frame, delay and condition waits resume, in what order, and how a
 * throwing condition or a cancelled token ends them. The coroutines record the frame count or bump
 * counters after their waits, and the tests compare those with frames worked out for a 1/60 s
 * step. The clock advances before the task pass, so a wait begun at frame 0 can resume in frame 1
 * at the earliest. Loops over cases that compare frame numbers reset the clock for each case.
 */
#include "TaskFixture.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include "engine/core/Log.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeph::engine {
namespace {

using tasktest::Frames;
using tasktest::Lifetime;
using WaitTest = tasktest::TaskFixture;

// One delay and the frame it should end in. A seconds value of zero or more selects DelaySeconds;
// the -1 in the table selects the millisecond form.
struct DelayCase {
    const char* name;
    int milliseconds;  // used when seconds < 0
    float seconds;
    DelayType type;
    float timeScale;
    std::int64_t resumeFrame;  // -1: never within the frames driven
};

// Takes the case by value, so the copy lives in the coroutine frame across the suspension.
Task<> ResumeAfter(DelayCase c, std::int64_t* resumedAt) {
    if (c.seconds >= 0.0f) {
        co_await async::DelaySeconds(c.seconds, c.type);
    } else {
        co_await async::Delay(c.milliseconds, c.type);
    }
    *resumedAt = Time::FrameCount();
}

// The expected frame is the delay divided by the clock's step per frame, rounded up. 17 ms is just
// over 16.67 ms and needs frame 2; 1000 ms at scale 2 advances 33.3 ms a frame and ends in frame
// 30. At scale 0 the scaled clock stands still, so that delay stays pending.
TEST_F(WaitTest, DelayResumesInTheFirstPassAtOrAfterItsDueTime) {
    const DelayCase cases[] = {
        {"100 ms scaled", 100, -1, DelayType::Scaled, 1.0f, 6},
        {"16 ms is due within the first 1/60 s", 16, -1, DelayType::Scaled, 1.0f, 1},
        {"17 ms is not", 17, -1, DelayType::Scaled, 1.0f, 2},
        {"0 ms registered before a pass", 0, -1, DelayType::Scaled, 1.0f, 1},
        {"scale 2 halves the frames", 1000, -1, DelayType::Scaled, 2.0f, 30},
        {"scale 0 stops scaled delays", 100, -1, DelayType::Scaled, 0.0f, -1},
        {"unscaled runs at scale 0", 100, -1, DelayType::Unscaled, 0.0f, 6},
        {"unscaled ignores scale 2", 100, -1, DelayType::Unscaled, 2.0f, 6},
        {"seconds, scaled", 0, 0.5f, DelayType::Scaled, 1.0f, 30},
        {"seconds, unscaled at scale 0", 0, 0.25f, DelayType::Unscaled, 0.0f, 15},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected values are absolute frame numbers, so the count must start from 0 again.
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        std::int64_t resumedAt = -1;
        Task<> task = ResumeAfter(c, &resumedAt);
        // Stops at the first resume; the case that never resumes uses up the full 120 frames.
        for (int frame = 0; frame < 120 && resumedAt < 0; ++frame) Frames(1);
        EXPECT_EQ(resumedAt, c.resumeFrame);
        EXPECT_EQ(task.IsCompleted(), c.resumeFrame >= 0);
    }
}

Task<> AppendAfter(int milliseconds, int id, std::vector<int>* order) {
    co_await async::Delay(milliseconds);
    order->push_back(id);
}

// A single one-second frame makes all five delays due together. Sorting by due time gives 2 and 4
// (100 ms), then 5 (200 ms), then 1 and 3 (300 ms), with ties in the order they were started.
TEST_F(WaitTest, DelaysDueInOnePassResumeEarliestFirstThenInRegistrationOrder) {
    std::vector<int> order;
    Task<> a = AppendAfter(300, 1, &order);
    Task<> b = AppendAfter(100, 2, &order);
    Task<> c = AppendAfter(300, 3, &order);
    Task<> d = AppendAfter(100, 4, &order);
    Task<> e = AppendAfter(200, 5, &order);
    Frames(1, 1.0);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 1, 3}));
}

// Selects the wait in two helpers. WaitWithToken uses ZeroDelay for a 1000 ms delay, so there the
// name means just the delay branch.
enum class WaitKind { NextFrame, ZeroDelay, Condition };

// Starts each wait after the first from inside a pass, which is where resuming too early would
// show as a repeated frame number.
Task<> WaitThreeTimes(WaitKind kind, std::vector<std::int64_t>* frames) {
    int calls = 0;
    // The check at the await counts as a call and gives false; the next pass gives true. Each wait
    // therefore takes one pass.
    auto everySecondCall = [&calls] { return ++calls % 2 == 0; };
    for (int i = 0; i < 3; ++i) {
        switch (kind) {
            case WaitKind::NextFrame:
                co_await async::NextFrame();
                break;
            case WaitKind::ZeroDelay:
                co_await async::Delay(0);
                break;
            case WaitKind::Condition:
                co_await async::WaitUntil(everySecondCall);
                break;
        }
        frames->push_back(Time::FrameCount());
    }
}

// If a pass also served waits registered while it ran, all three rounds could finish in one frame.
// The expected lists climb by one frame per round instead.
TEST_F(WaitTest, WaitsRegisteredDuringAPassWaitForTheNextPass) {
    struct Case {
        const char* name;
        WaitKind kind;
        bool startInsideFrameOne;  // after frame 1 began, before its pass
        std::vector<std::int64_t> frames;
    };
    const Case cases[] = {
        {"next frame from frame 0", WaitKind::NextFrame, false, {1, 2, 3}},
        {"next frame skips the pass of the frame it was awaited in", WaitKind::NextFrame, true, {2, 3, 4}},
        {"zero delay", WaitKind::ZeroDelay, false, {1, 2, 3}},
        {"zero delay is due in the current frame's pass", WaitKind::ZeroDelay, true, {1, 2, 3}},
        {"condition true at its second check", WaitKind::Condition, false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        // Splits frame 1 by hand so that the task starts between the clock step and the pass.
        // There a zero delay is already due and resumes in frame 1, while NextFrame holds out
        // until frame 2.
        if (c.startInsideFrameOne) Time::BeginFrame(1.0 / 60.0);
        std::vector<std::int64_t> frames;
        Task<> task = WaitThreeTimes(c.kind, &frames);
        if (c.startInsideFrameOne) TaskScheduler::Tick();
        while (Time::FrameCount() < 6) Frames(1);
        EXPECT_EQ(frames, c.frames);
        EXPECT_TRUE(task.IsCompleted());
    }
}

// Counts evaluations of the condition, which shows when it is checked as well as whether it held.
Task<> WaitForFlag(const bool* flag, int* calls, bool* resumed) {
    auto flagSet = [flag, calls] {
        ++*calls;
        return *flag;
    };
    co_await async::WaitUntil(flagSet);
    *resumed = true;
}

// One check happens at the await, before a frame runs; three passes bring it to 4 and the pass
// that finds the flag set to 5. The last three frames prove that checking stops after that.
TEST_F(WaitTest, ConditionIsCheckedOnceAPassUntilItHolds) {
    bool flag = false;
    int calls = 0;
    bool resumed = false;
    Task<> task = WaitForFlag(&flag, &calls, &resumed);
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(resumed);
    flag = true;
    Frames(1);
    EXPECT_TRUE(resumed);
    Frames(3);
    EXPECT_EQ(calls, 5);
}

// No frame is driven, so the check at the await alone must let the task run to its end.
TEST_F(WaitTest, ConditionThatAlreadyHoldsContinuesAtOnce) {
    const bool flag = true;
    int calls = 0;
    bool resumed = false;
    Task<> task = WaitForFlag(&flag, &calls, &resumed);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

// The first call happens at the await, so the throw comes from a check made by the scheduler's
// pass, outside the coroutine's own code.
Task<> WaitForThrowingCondition(int* calls) {
    auto throwsOnSecondCall = [calls] {
        if (++*calls == 2) throw std::runtime_error("condition broke");
        return false;
    };
    co_await async::WaitUntil(throwsOnSecondCall);
}

// The exception must end up in the task rather than escape from Frames. The count stays at 2 over
// three frames, so a failed wait is not checked again.
TEST_F(WaitTest, ConditionThatThrowsFailsTheWaitingTask) {
    int calls = 0;
    Task<> task = WaitForThrowingCondition(&calls);
    Frames(3);
    ASSERT_EQ(task.Status(), TaskStatus::Faulted);
    EXPECT_EQ(calls, 2);
    try {
        std::rethrow_exception(task.Exception());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "condition broke");
    }
}

// Without cancellation the condition would never hold. Lifetime records that the frame was
// destroyed, and resumed must stay 0.
Task<> WaitWithToken(WaitKind kind, CancellationToken token, int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    auto never = [] { return false; };
    switch (kind) {
        case WaitKind::NextFrame:
            co_await async::NextFrame(token);
            break;
        case WaitKind::ZeroDelay:
            co_await async::Delay(1000, token);
            break;
        case WaitKind::Condition:
            co_await async::WaitUntil(never, token);
            break;
    }
    ++*resumed;
}

// Covers a token cancelled while the task waits and one cancelled before the await. For the
// latter, destruction is asserted after frames have run, not straight after the call.
TEST_F(WaitTest, CancelledTokenDestroysTheWaitingTaskWithoutResumingIt) {
    struct Case {
        const char* name;
        WaitKind kind;
        bool cancelBeforeAwait;
    };
    const Case cases[] = {
        {"next frame", WaitKind::NextFrame, false},
        {"delay", WaitKind::ZeroDelay, false},
        {"condition", WaitKind::Condition, false},
        {"next frame, token cancelled beforehand", WaitKind::NextFrame, true},
        {"delay, token cancelled beforehand", WaitKind::ZeroDelay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture capture;
        CancellationSource source;
        if (c.cancelBeforeAwait) source.Cancel();
        int resumed = 0;
        int destroyed = 0;
        WaitWithToken(c.kind, source.Token(), &resumed, &destroyed).Forget();
        if (!c.cancelBeforeAwait) {
            source.Cancel();
            // Cancelled outside any task: destroyed at once, not at the next pass.
            EXPECT_EQ(destroyed, 1);
        }
        // 70 frames are about 1.17 s, past the 1000 ms delay, so a wait that missed the
        // cancellation would have resumed by now.
        Frames(70);
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
}

}  // namespace
}  // namespace zeph::engine
