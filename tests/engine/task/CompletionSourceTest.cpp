#include "TaskFixture.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include "engine/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zeph::engine {
namespace {

using tasktest::Frames;
using CompletionSourceTest = tasktest::TaskFixture;

enum class Outcome { Result, Exception, Canceled };

void Complete(CompletionSource<int>& source, Outcome outcome, bool expected) {
    switch (outcome) {
        case Outcome::Result:
            EXPECT_EQ(source.TrySetResult(42), expected);
            break;
        case Outcome::Exception:
            EXPECT_EQ(source.TrySetException(std::make_exception_ptr(std::runtime_error("refused"))),
                      expected);
            break;
        case Outcome::Canceled:
            EXPECT_EQ(source.TrySetCanceled(), expected);
            break;
    }
}

Task<int> AwaitSource(CompletionSource<int> source) {
    co_return co_await source;
}

Task<std::string> Describe(Task<int> task) {
    try {
        const int value = co_await std::move(task);
        co_return "result " + std::to_string(value);
    } catch (const TaskCanceledError&) {
        co_return "canceled";
    } catch (const std::runtime_error& e) {
        co_return std::string("error ") + e.what();
    }
}

TEST_F(CompletionSourceTest, OutcomeReachesTasksAwaitingBeforeOrAfterCompletion) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool awaitFirst;
        bool throughTask;  // source.Task() rather than co_await source
        const char* seen;
    };
    const Case cases[] = {
        {"result, awaited before", Outcome::Result, true, false, "result 42"},
        {"result, awaited after", Outcome::Result, false, true, "result 42"},
        {"exception, awaited before", Outcome::Exception, true, true, "error refused"},
        {"exception, awaited after", Outcome::Exception, false, false, "error refused"},
        {"canceled, awaited before", Outcome::Canceled, true, false, "canceled"},
        {"canceled, awaited after", Outcome::Canceled, false, true, "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompletionSource<int> source;
        Task<std::string> seen;
        auto start = [&] { seen = Describe(c.throughTask ? source.Task() : AwaitSource(source)); };
        if (c.awaitFirst) start();
        if (c.awaitFirst) {
            EXPECT_EQ(seen.Status(), TaskStatus::Pending);
        }
        Complete(source, c.outcome, true);
        if (!c.awaitFirst) start();
        // No pass in between: completing, or awaiting a completed source, continues at once.
        ASSERT_EQ(seen.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(seen.Result(), c.seen);
    }
}

TEST_F(CompletionSourceTest, FirstOutcomeWinsAndLaterOnesAreRefused) {
    for (const Outcome first : {Outcome::Result, Outcome::Exception, Outcome::Canceled}) {
        SCOPED_TRACE(static_cast<int>(first));
        CompletionSource<int> source;
        Task<int> task = source.Task();
        Complete(source, first, true);
        for (const Outcome later : {Outcome::Result, Outcome::Exception, Outcome::Canceled}) {
            Complete(source, later, false);
        }
        const TaskStatus expected[] = {TaskStatus::Succeeded, TaskStatus::Faulted, TaskStatus::Canceled};
        EXPECT_EQ(task.Status(), expected[static_cast<int>(first)]);
        if (first == Outcome::Result) {
            EXPECT_EQ(task.Result(), 42);
        }
        if (first == Outcome::Exception) {
            EXPECT_TRUE(task.Exception());
        }
    }
}

Task<> AppendWhenDone(CompletionSource<> source, int id, std::vector<int>* order) {
    co_await source;
    order->push_back(id);
}

Task<> CompleteAfterAFrame(CompletionSource<> source, std::vector<int>* order) {
    co_await async::NextFrame();
    order->push_back(0);
    source.TrySetResult();
    order->push_back(99);
}

TEST_F(CompletionSourceTest, WaitersContinueInsideTheCompletingCallInTheOrderTheyAwaited) {
    CompletionSource<> source;
    std::vector<int> order;
    Task<> a = AppendWhenDone(source, 1, &order);
    Task<> b = AppendWhenDone(source, 2, &order);
    Task<> c = AppendWhenDone(source, 3, &order);
    Task<> completer = CompleteAfterAFrame(source, &order);
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 99}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted() && completer.IsCompleted());
}

TEST_F(CompletionSourceTest, DroppingTheLastCopyCancelsTasksStillAwaitingIt) {
    log::Capture capture;
    Task<int> orphaned;
    Task<int> kept;
    CompletionSource<int> survivor;
    {
        CompletionSource<int> dropped;
        orphaned = dropped.Task();
        CompletionSource<int> copied;
        kept = copied.Task();
        survivor = copied;
    }
    EXPECT_EQ(orphaned.Status(), TaskStatus::Canceled);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(kept.Status(), TaskStatus::Pending);
    EXPECT_TRUE(survivor.TrySetResult(3));
    EXPECT_EQ(kept.Result(), 3);
}

TEST_F(CompletionSourceTest, NullExceptionIsRefusedAndTheSourceStaysOpen) {
    log::Capture capture;
    CompletionSource<int> source;
    EXPECT_FALSE(source.TrySetException(nullptr));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(source.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(1));
}

}  // namespace
}  // namespace zeph::engine
