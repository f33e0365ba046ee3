#include "TaskFixture.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/Wait.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph::engine {
namespace {

using tasktest::Frames;
using tasktest::Lifetime;
using CancellationTest = tasktest::TaskFixture;

enum class WaitKind { Delay, NextFrame, Condition, Source };
enum class Binding { ForgetWithOwner, HeldWithOwner, ForgetWithOwnerToken };

Task<> LoopOn(WaitKind kind, CompletionSource<>* source, int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    int checks = 0;
    auto everySecondCheck = [&checks] { return ++checks % 2 == 0; };
    for (;;) {
        switch (kind) {
            case WaitKind::Delay:
                co_await async::Delay(20);
                break;
            case WaitKind::NextFrame:
                co_await async::NextFrame();
                break;
            case WaitKind::Condition:
                co_await async::WaitUntil(everySecondCheck);
                break;
            case WaitKind::Source:
                co_await *source;
                *source = CompletionSource<>();
                break;
        }
        ++*resumed;
    }
}

TEST_F(CancellationTest, OwnerDeathDestroysTheTaskWithoutResumingIt) {
    for (const Binding binding :
         {Binding::ForgetWithOwner, Binding::HeldWithOwner, Binding::ForgetWithOwnerToken}) {
        for (const WaitKind kind :
             {WaitKind::Delay, WaitKind::NextFrame, WaitKind::Condition, WaitKind::Source}) {
            SCOPED_TRACE(static_cast<int>(binding) * 10 + static_cast<int>(kind));
            log::Capture capture;
            LifeToken owner;
            CompletionSource<> source;
            int resumed = 0;
            int destroyed = 0;
            Task<> held;
            Task<> task = LoopOn(kind, &source, &resumed, &destroyed);
            switch (binding) {
                case Binding::ForgetWithOwner:
                    task.Forget(owner.Watch());
                    break;
                case Binding::HeldWithOwner:
                    held = std::move(task).WithOwner(owner.Watch());
                    break;
                case Binding::ForgetWithOwnerToken:
                    task.Forget(CancellationToken(owner.Watch()));
                    break;
            }
            Frames(2);
            source.TrySetResult();
            const int resumedWhileAlive = resumed;
            EXPECT_GT(resumedWhileAlive, 0);

            owner.Kill();
            source.TrySetResult();  // before the next pass: the dead owner is noticed here already
            Frames(1);
            EXPECT_EQ(destroyed, 1);
            Frames(5);
            source.TrySetResult();
            EXPECT_EQ(resumed, resumedWhileAlive);
            EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
            EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
            if (binding == Binding::HeldWithOwner) {
                EXPECT_EQ(held.Status(), TaskStatus::Canceled);
            }
        }
    }
}

Task<int> Child(int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    co_await async::Delay(100);
    ++*resumed;
    co_return 1;
}

Task<> Parent(int* resumed, int* destroyed) {
    Lifetime lifetime{destroyed};
    co_await Child(resumed, destroyed);
    ++*resumed;
}

TEST_F(CancellationTest, OwnerDeathTakesTheTasksItAwaitsWithIt) {
    LifeToken owner;
    int resumed = 0;
    int destroyed = 0;
    Parent(&resumed, &destroyed).Forget(owner.Watch());
    Frames(2);
    owner.Kill();
    Frames(1);
    EXPECT_EQ(destroyed, 2);
    Frames(10);
    EXPECT_EQ(resumed, 0);
}

Task<std::string> AwaitOwnedChild(LifeWatch childOwner, bool catchIt, int* resumed, int* destroyed) {
    if (!catchIt) {
        co_await Child(resumed, destroyed).WithOwner(childOwner);
        co_return "not reached";
    }
    try {
        co_await Child(resumed, destroyed).WithOwner(childOwner);
    } catch (const TaskCanceledError&) {
        co_return "child canceled";
    }
    co_return "child ended";
}

TEST_F(CancellationTest, TaskAwaitingACancelledTaskSeesTheCancellation) {
    for (const bool catchIt : {true, false}) {
        SCOPED_TRACE(catchIt ? "caught" : "not caught");
        log::Capture capture;
        LifeToken childOwner;
        int resumed = 0;
        int destroyed = 0;
        Task<std::string> parent = AwaitOwnedChild(childOwner.Watch(), catchIt, &resumed, &destroyed);
        Frames(2);
        childOwner.Kill();
        Frames(1);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(resumed, 0);
        if (catchIt) {
            ASSERT_EQ(parent.Status(), TaskStatus::Succeeded);
            EXPECT_EQ(parent.Result(), "child canceled");
        } else {
            EXPECT_EQ(parent.Status(), TaskStatus::Canceled);
            parent.Forget();
        }
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
}

Task<> KillAfterDelay(LifeToken* victimOwner) {
    co_await async::Delay(100);
    victimOwner->Kill();
}

TEST_F(CancellationTest, OwnerKilledDuringAPassIsNotResumedLaterInThatPass) {
    LifeToken victimOwner;
    int resumed = 0;
    int destroyed = 0;
    KillAfterDelay(&victimOwner).Forget();
    Child(&resumed, &destroyed).Forget(victimOwner.Watch());  // due at the same time, registered later
    Frames(6);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(destroyed, 1);
}

Task<> KillOwnNext(LifeToken* owner, std::vector<std::string>* trace) {
    co_await async::NextFrame();
    trace->push_back("before kill");
    owner->Kill();
    trace->push_back("after kill");  // the running stretch finishes: code cannot be stopped midway
    co_await async::NextFrame();
    trace->push_back("next frame");
}

TEST_F(CancellationTest, TaskThatKillsItsOwnOwnerEndsAtItsNextSuspension) {
    LifeToken owner;
    std::vector<std::string> trace;
    KillOwnNext(&owner, &trace).Forget(owner.Watch());
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before kill", "after kill"}));
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
}

struct Holder {
    Task<> task;
};

Task<> DropOwnTask(std::optional<Holder>* holder, std::vector<std::string>* trace) {
    co_await async::NextFrame();
    holder->reset();  // destroys the Task object of this very coroutine
    trace->push_back("still running");
    co_await async::NextFrame();
    trace->push_back("next frame");
}

TEST_F(CancellationTest, TaskWhoseTaskObjectIsDestroyedByItsOwnCodeEndsAtItsNextSuspension) {
    std::optional<Holder> holder(std::in_place);
    std::vector<std::string> trace;
    holder->task = DropOwnTask(&holder, &trace);
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"still running"}));
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
}

TEST_F(CancellationTest, BindingToADeadOwnerDestroysTheTaskAtOnce) {
    int resumed = 0;
    int destroyed = 0;
    LifeToken owner;
    owner.Kill();
    Task<int> held = Child(&resumed, &destroyed).WithOwner(owner.Watch());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    Child(&resumed, &destroyed).Forget(owner.Watch());
    EXPECT_EQ(destroyed, 2);
    Frames(10);
    EXPECT_EQ(resumed, 0);
}

TEST_F(CancellationTest, TokenCancelsWhenItsSourceIsCancelledOrItsOwnerDies) {
    CancellationToken never;
    EXPECT_FALSE(never.CanBeCanceled());
    EXPECT_FALSE(never.IsCancellationRequested());

    CancellationSource source;
    const CancellationToken fromSource = source.Token();
    EXPECT_FALSE(fromSource.IsCancellationRequested());
    source.Cancel();
    EXPECT_TRUE(fromSource.IsCancellationRequested());

    LifeToken owner;
    const CancellationToken fromOwner(owner.Watch());
    EXPECT_FALSE(fromOwner.IsCancellationRequested());
    owner.Kill();
    EXPECT_TRUE(fromOwner.IsCancellationRequested());
}

TEST_F(CancellationTest, TaskBoundTwiceStopsWhenEitherAsks) {
    for (const bool killOwner : {true, false}) {
        LifeToken owner;
        CancellationSource source;
        int resumed = 0;
        int destroyed = 0;
        Task<int> held =
            Child(&resumed, &destroyed).WithOwner(owner.Watch()).WithCancellation(source.Token());
        if (killOwner) {
            owner.Kill();
        } else {
            source.Cancel();
        }
        Frames(10);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(held.Status(), TaskStatus::Canceled);
    }
}

}  // namespace
}  // namespace zeph::engine
