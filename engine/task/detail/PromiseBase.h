#pragma once
// The part of a task's coroutine frame that the runtime works with, whatever the task's result type: who
// awaits the frame, which Task object holds it, what cancels it, and the runtime's list links. Used by the
// headers of engine/task; game code never touches it.

#include "engine/task/CancellationToken.h"

#include <coroutine>
#include <exception>

namespace zeph::engine::detail {

class TaskBase;
struct TaskAwaiterBase;

struct PromiseBase {
    PromiseBase() noexcept;
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    void unhandled_exception() noexcept;

    // True when this frame itself must not run again: its own token, the token of the wait it is
    // suspended on, or its Task was dropped while the frame was running.
    [[nodiscard]] bool SelfCancelled() const;
    void Bind(const CancellationToken& extra);

    std::coroutine_handle<> self;
    PromiseBase* parent = nullptr;       // the frame awaiting this one
    TaskAwaiterBase* awaiter = nullptr;  // the awaiter in that frame
    TaskBase* task = nullptr;            // the Task object holding this frame, none once forgotten
    CancellationToken token;
    const CancellationToken* waitToken = nullptr;
    std::exception_ptr error;
    bool done = false;
    bool suspended = false;  // false while the frame runs: a running frame is never destroyed
    bool detached = false;
    bool abandoned = false;
    bool observed = false;  // someone read the error
    bool errorIsCancel = false;

    // Runtime bookkeeping: every live frame, and the frames queued to run.
    PromiseBase* livePrev = nullptr;
    PromiseBase* liveNext = nullptr;
    PromiseBase* queuePrev = nullptr;
    PromiseBase* queueNext = nullptr;
    bool queued = false;
};

struct TaskAwaiterBase {
    PromiseBase* child = nullptr;  // cleared when the awaited frame is gone or released
};

// Runtime entry points shared by the awaiters (TaskScheduler.cpp).

// Continues a suspended frame: at once, or queued when its chain of awaiting frames is cancelled or frames
// are being destroyed; a cancelled frame is destroyed instead of continued.
void Resume(PromiseBase* frame);
// A token may have been cancelled: look for cancelled frames at the next safe moment.
void MarkSweepNeeded() noexcept;
// The same, and look at once when no task is running.
void SweepSoon();
std::coroutine_handle<> OnFinished(PromiseBase& frame) noexcept;
bool SuspendOnTask(TaskAwaiterBase& awaiter, PromiseBase& parent);
void ReleaseTaskAwaiter(TaskAwaiterBase& awaiter) noexcept;

}  // namespace zeph::engine::detail
