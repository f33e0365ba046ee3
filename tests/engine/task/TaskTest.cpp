/*
 * Checks what a Task does from its eager start to its end: passing on results and failures, being
 * forgotten, being dropped while pending, and being awaited when shared or empty. Small coroutines
 * suspend on a frame or a delay, and the tests step them with Frames and then read the status,
 * result or exception. Failures are also checked through the log, where a capture is opened before
 * the tasks so that it sees what they report.
 */
#include "TaskFixture.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include "engine/core/Log.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeph::engine {
namespace {

using tasktest::Frames;
using tasktest::Lifetime;
using TaskTest = tasktest::TaskFixture;

// Turns a stored exception into its text by rethrowing it. The pointer must hold an exception,
// since rethrowing a null one is undefined, and a type not derived from std::exception passes on
// to the caller.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// The trace tells the part run inside the call from the part run by a later pass. The vector
// belongs to the caller and must outlive the frame.
Task<int> Steps(std::vector<std::string>* trace) {
    trace->push_back("start");
    co_await async::NextFrame();
    trace->push_back("resumed");
    co_return 7;
}

TEST_F(TaskTest, StartsAtOnceAndRunsUntilItsFirstSuspension) {
    std::vector<std::string> trace;
    Task<int> task = Steps(&trace);
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "resumed"}));
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result(), 7);
}

Task<int> Immediate(int value) {
    co_return value;
}

// Awaits a fresh child that has already completed on every round, so the loop never leaves the
// call.
Task<int> SumOfImmediates(int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += co_await Immediate(1);
    co_return sum;
}

// No frame is driven. The large count matters: if each completed await nested another resume on
// the stack, 100000 of them could exhaust it.
TEST_F(TaskTest, TasksThatNeverSuspendCompleteInsideTheCall) {
    Task<int> task = SumOfImmediates(100000);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 100000);
}

// The 50 ms delay takes three frames of 1/60 s.
Task<int> DoubleLater(int value) {
    co_await async::Delay(50);
    co_return value * 2;
}

// The result type is move-only, so awaiting the temporary task must move the value out.
Task<std::unique_ptr<int>> Boxed(int value) {
    co_await async::NextFrame();
    co_return std::make_unique<int>(value);
}

// The waits run one after another: three frames for the first delay, three for the second and one
// for Boxed, so the sum is ready in frame 7.
Task<int> Combine() {
    const int first = co_await DoubleLater(10);
    Task<int> held = DoubleLater(1);
    const int second = co_await held;  // awaited as a named task: the result is copied
    std::unique_ptr<int> third = co_await Boxed(100);
    co_return first + second + *third;
}

TEST_F(TaskTest, AwaitingATaskPassesItsResultOn) {
    Task<int> task = Combine();
    // In frame 3 the first delay ends, but the second has just begun.
    Frames(3);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    Frames(10);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result(), 20 + 2 + 100);
}

// Fails either inside the call or in a later pass, which covers an awaiter that finds the failure
// ready and one that is resumed by it.
Task<int> Failing(bool waitFirst) {
    if (waitFirst) co_await async::NextFrame();
    throw std::runtime_error("boom");
    co_return 0;
}

// Lets the child's exception escape, so the failure moves up into this task.
Task<int> Uncaught(bool waitFirst) {
    const int value = co_await Failing(waitFirst);
    co_return value + 1;
}

Task<int> Caught(bool waitFirst) {
    try {
        co_return co_await Failing(waitFirst);
    } catch (const std::runtime_error&) {
    }
    co_return -1;
}

// A failure that reaches an awaiter counts as handled there, so the child reports no error of its
// own, whether the parent catches it or stores it.
TEST_F(TaskTest, AwaitingAFailedTaskRethrowsItsFailure) {
    for (const bool waitFirst : {false, true}) {
        SCOPED_TRACE(waitFirst ? "fails after a wait" : "fails at once");
        log::Capture capture;
        Task<int> uncaught = Uncaught(waitFirst);
        Task<int> caught = Caught(waitFirst);
        Frames(2);
        ASSERT_EQ(uncaught.Status(), TaskStatus::Faulted);
        EXPECT_EQ(Message(uncaught.Exception()), "boom");
        ASSERT_EQ(caught.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(caught.Result(), -1);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
}

// A forgotten task has no one to read its exception, so the log is where it shows up. The count of
// one also proves that the child and its parent do not both report the same failure.
TEST_F(TaskTest, ForgottenFailureIsLoggedAsOneLineAndOtherTasksRunOn) {
    for (const bool waitFirst : {false, true}) {
        SCOPED_TRACE(waitFirst ? "fails after a wait" : "fails at once");
        log::Capture capture;
        Uncaught(waitFirst).Forget();
        std::vector<std::string> trace;
        Task<int> other = Steps(&trace);
        Frames(3);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.HasPart("boom"));
        EXPECT_EQ(other.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(TaskScheduler::LiveFrameCount(), 1u);  // only `other`, kept for its result
    }
}

Task<> Worker(int waitMs, int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    co_await async::Delay(waitMs);
    ++*resumed;
}

// 100 ms is six frames of 1/60 s: after five the frame is still alive, and the sixth resumes it,
// ends it and frees it.
TEST_F(TaskTest, ForgottenTaskKeepsItsFrameUntilItEnds) {
    int resumed = 0;
    int destroyed = 0;
    Worker(100, &resumed, &destroyed).Forget();
    Frames(5);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 1u);
    Frames(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
}

// Leaving the inner scope destroys the task and its locals at once. The ten further frames pass
// the 100 ms due time, so a delay entry left behind would show as a resume.
TEST_F(TaskTest, DroppingAPendingTaskDestroysItWithoutRunningOn) {
    log::Capture capture;
    int resumed = 0;
    int destroyed = 0;
    {
        Task<> task = Worker(100, &resumed, &destroyed);
        Frames(2);
    }
    EXPECT_EQ(destroyed, 1);
    Frames(10);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(capture.Lines().size(), 0u);
}

// Neither case drives a frame: Failing(false) has already thrown inside the call, and DoubleLater
// is still in its delay. Result gives int's default, 0, instead of throwing.
TEST_F(TaskTest, ResultOfATaskThatDidNotSucceedWarnsAndGivesADefault) {
    struct Case {
        const char* name;
        bool fails;
        TaskStatus status;
    };
    const Case cases[] = {{"pending", false, TaskStatus::Pending}, {"failed", true, TaskStatus::Faulted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture capture;
        Task<int> task = c.fails ? Failing(false) : DoubleLater(4);
        ASSERT_EQ(task.Status(), c.status);
        EXPECT_EQ(task.Result(), 0);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        // Assigning an empty task drops the old one while the capture is still open.
        task = Task<int>();
        // Reading the result counts as reading the failure: no second complaint when dropped.
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
}

// The inner scope ends the task before the log is counted, because the report comes when the task
// is dropped. Reading the exception first silences it.
TEST_F(TaskTest, DroppedFailedTaskWhoseFailureNobodyReadIsLogged) {
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read ? "failure read" : "failure never read");
        log::Capture capture;
        {
            Task<int> task = Failing(false);
            if (read) {
                EXPECT_EQ(Message(task.Exception()), "boom");
            }
        }
        EXPECT_EQ(capture.Count(LogLevel::Error), read ? 0u : 1u);
    }
}

// Awaits through a pointer, so the caller keeps the task and must keep it alive longer than this
// frame.
Task<int> AwaitHeld(Task<int>* held) {
    co_return co_await *held;
}

// The second awaiter fails inside its own call, before a frame runs, and must not disturb the
// first, which still gets 5 * 2 = 10. Since shared is declared first, it is destroyed after both
// tasks that point to it.
TEST_F(TaskTest, SecondTaskAwaitingTheSameTaskFailsAndTheFirstGetsTheResult) {
    log::Capture capture;
    Task<int> shared = DoubleLater(5);
    Task<int> first = AwaitHeld(&shared);
    Task<int> second = AwaitHeld(&shared);
    EXPECT_EQ(second.Status(), TaskStatus::Faulted);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    Frames(5);
    ASSERT_EQ(first.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(first.Result(), 10);
    EXPECT_EQ(Message(second.Exception()), "a task was awaited by two tasks at once");
}

Task<int> AwaitEmpty() {
    Task<int> empty;
    co_return co_await std::move(empty);
}

// The cancelled state spreads to the awaiting task without a pass: it ends as Canceled rather than
// Faulted.
TEST_F(TaskTest, AwaitingAnEmptyTaskWarnsAndReadsAsCanceled) {
    log::Capture capture;
    Task<int> task = AwaitEmpty();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace zeph::engine
