#include "engine/task/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/task/Wait.h"
#include "engine/task/detail/Runtime.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Sections:
//   [SECTION] runtime state
//   [SECTION] frame lists
//   [SECTION] resuming and cancelling
//   [SECTION] awaiting another task
//   [SECTION] waits
//   [SECTION] the task pass

namespace zeph::engine {
namespace detail {
namespace {

// [SECTION] runtime state

// Frame steps such as 1/60 s add up with rounding error; a delay due at 0.1 s must not slip a frame
// because six steps read 0.09999999.
constexpr double kDueSlack = 1e-6;

enum WaitList : std::size_t { ScaledList, UnscaledList, FrameList, ConditionList, WaitListCount };

struct Runtime {
    PromiseBase* liveHead = nullptr;
    std::size_t liveCount = 0;
    PromiseBase* queueHead = nullptr;
    PromiseBase* queueTail = nullptr;
    int running = 0;     // resumes in progress
    int destroying = 0;  // frame destructions in progress
    bool draining = false;
    bool needSweep = false;
    bool inTick = false;
    std::uint64_t nextOrder = 0;
    // Slots are nulled when a wait ends early and compacted at the end of a pass, so the vectors keep
    // their storage from frame to frame.
    std::array<std::vector<WaitNode*>, WaitListCount> waits;
    std::vector<std::size_t> due;
};

// Never destroyed: frames still suspended at exit must not outlive the lists they are linked into.
Runtime& State() {
    static Runtime* runtime = new Runtime();
    return *runtime;
}

}  // namespace

// [SECTION] frame lists

void LinkLive(PromiseBase& frame) noexcept {
    Runtime& r = State();
    frame.liveNext = r.liveHead;
    if (r.liveHead != nullptr) r.liveHead->livePrev = &frame;
    r.liveHead = &frame;
    ++r.liveCount;
}

void UnlinkLive(PromiseBase& frame) noexcept {
    Runtime& r = State();
    if (frame.livePrev != nullptr) {
        frame.livePrev->liveNext = frame.liveNext;
    } else {
        r.liveHead = frame.liveNext;
    }
    if (frame.liveNext != nullptr) frame.liveNext->livePrev = frame.livePrev;
    frame.livePrev = frame.liveNext = nullptr;
    --r.liveCount;
}

namespace {

void Enqueue(PromiseBase& frame) noexcept {
    if (frame.queued) return;
    Runtime& r = State();
    frame.queuePrev = r.queueTail;
    frame.queueNext = nullptr;
    if (r.queueTail != nullptr) {
        r.queueTail->queueNext = &frame;
    } else {
        r.queueHead = &frame;
    }
    r.queueTail = &frame;
    frame.queued = true;
}

}  // namespace

void Unqueue(PromiseBase& frame) noexcept {
    if (!frame.queued) return;
    Runtime& r = State();
    if (frame.queuePrev != nullptr) {
        frame.queuePrev->queueNext = frame.queueNext;
    } else {
        r.queueHead = frame.queueNext;
    }
    if (frame.queueNext != nullptr) {
        frame.queueNext->queuePrev = frame.queuePrev;
    } else {
        r.queueTail = frame.queuePrev;
    }
    frame.queuePrev = frame.queueNext = nullptr;
    frame.queued = false;
}

// [SECTION] resuming and cancelling
//
// The rules every path keeps:
// - a frame is resumed only when neither it nor any frame awaiting it (up the chain) is cancelled;
// - frames are destroyed by cancellation only when no task runs, so a running frame, and the frames that
//   own it, are never destroyed under it; a frame eagerly starting at that moment is not owned yet;
// - while frames are destroyed, whatever their destructors resume waits in the queue.

bool Busy() noexcept {
    const Runtime& r = State();
    return r.running > 0 || r.destroying > 0;
}

void DestroyFrame(PromiseBase& frame) noexcept {
    Runtime& r = State();
    ++r.destroying;
    frame.self.destroy();
    --r.destroying;
}

namespace {

bool ChainCancelled(const PromiseBase& frame) {
    for (const PromiseBase* f = &frame; f != nullptr; f = f->parent) {
        if (f->SelfCancelled()) return true;
    }
    return false;
}

void ResumeNow(PromiseBase& frame) {
    Runtime& r = State();
    frame.suspended = false;
    ++r.running;
    frame.self.resume();
    --r.running;
}

// Destroys a cancelled frame and everything it owns; a task awaiting it continues with a cancellation.
void CancelFrame(PromiseBase& frame) {
    PromiseBase* parent = frame.parent;
    if (frame.awaiter != nullptr) {
        frame.awaiter->child = nullptr;
        frame.awaiter = nullptr;
    }
    frame.parent = nullptr;
    if (frame.task != nullptr) {
        NotifyFrameCanceled(*frame.task);
        frame.task = nullptr;
    }
    DestroyFrame(frame);
    if (parent != nullptr) Enqueue(*parent);
}

// Destroys every suspended frame that is cancelled, the highest cancelled frame of each chain first.
void Sweep() {
    Runtime& r = State();
    ++r.destroying;
    bool found = true;
    while (found) {
        found = false;
        for (PromiseBase* f = r.liveHead; f != nullptr; f = f->liveNext) {
            if (f->done || !f->suspended || !f->SelfCancelled()) continue;
            PromiseBase* top = f;
            for (PromiseBase* up = f->parent; up != nullptr; up = up->parent) {
                if (up->SelfCancelled()) top = up;
            }
            // Destructors may change the list, or cancel more: start again.
            CancelFrame(*top);
            found = true;
            break;
        }
    }
    --r.destroying;
}

void Drain() {
    Runtime& r = State();
    r.draining = true;
    for (;;) {
        bool swept = false;
        if (r.needSweep) {
            r.needSweep = false;
            Sweep();
            swept = true;
        }
        PromiseBase* frame = r.queueHead;
        if (frame == nullptr) break;
        if (ChainCancelled(*frame)) {
            if (!swept) {
                r.needSweep = true;
                continue;
            }
            // A sweep leaves no cancelled chain behind; this would be a runtime fault. Never resume it.
            Unqueue(*frame);
            log::Error("A cancelled task frame could not be destroyed; it is left suspended");
            continue;
        }
        Unqueue(*frame);
        ResumeNow(*frame);
    }
    r.draining = false;
}

}  // namespace

void DrainIfIdle() {
    const Runtime& r = State();
    if (r.running == 0 && r.destroying == 0 && !r.draining) Drain();
}

void Resume(PromiseBase* frame) {
    Runtime& r = State();
    if (frame->queued) return;
    if (r.destroying > 0) {
        Enqueue(*frame);
    } else if (ChainCancelled(*frame)) {
        Enqueue(*frame);
        r.needSweep = true;
    } else {
        ResumeNow(*frame);
    }
    DrainIfIdle();
}

void MarkSweepNeeded() noexcept {
    State().needSweep = true;
}

void SweepSoon() {
    MarkSweepNeeded();
    DrainIfIdle();
}

std::coroutine_handle<> OnFinished(PromiseBase& frame) noexcept {
    frame.done = true;
    frame.suspended = true;
    if (frame.detached) {
        DestroyFrame(frame);
        return std::noop_coroutine();
    }
    PromiseBase* parent = frame.parent;
    if (parent == nullptr) return std::noop_coroutine();
    Runtime& r = State();
    if (r.destroying == 0 && !parent->queued && !ChainCancelled(*parent)) {
        parent->suspended = false;
        return parent->self;
    }
    // The outermost resume drains the queue once this frame has returned to it.
    Enqueue(*parent);
    r.needSweep = true;
    return std::noop_coroutine();
}

// [SECTION] awaiting another task

bool SuspendOnTask(TaskAwaiterBase& awaiter, PromiseBase& parent) {
    PromiseBase* child = awaiter.child;
    if (child->parent != nullptr) {
        log::Warn("A task is awaited by two tasks at once; the second await fails");
        return false;
    }
    child->parent = &parent;
    child->awaiter = &awaiter;
    parent.suspended = true;
    return true;
}

void ReleaseTaskAwaiter(TaskAwaiterBase& awaiter) noexcept {
    PromiseBase* child = awaiter.child;
    if (child != nullptr && child->awaiter == &awaiter) {
        child->awaiter = nullptr;
        child->parent = nullptr;
    }
    awaiter.child = nullptr;
}

// [SECTION] waits

void RegisterWait(WaitNode& node) {
    Runtime& r = State();
    auto& list = r.waits[static_cast<std::size_t>(node.kind)];
    node.slot = list.size();
    node.order = r.nextOrder++;
    node.registered = true;
    list.push_back(&node);
}

void UnregisterWait(WaitNode& node) noexcept {
    if (!node.registered) return;
    State().waits[static_cast<std::size_t>(node.kind)][node.slot] = nullptr;
    node.registered = false;
}

}  // namespace detail

using detail::WaitNode;

WaitAwaiter::WaitAwaiter(Kind kind, double seconds, const CancellationToken& token,
                         std::function<bool()> condition) {
    this->kind = kind;
    this->seconds = seconds;
    this->token = token;
    this->condition = std::move(condition);
}

WaitAwaiter::~WaitAwaiter() {
    detail::UnregisterWait(*this);
}

bool WaitAwaiter::await_ready() {
    if (kind != Kind::Condition) return false;
    if (!condition) return true;
    try {
        return condition();
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

void WaitAwaiter::Suspend(detail::PromiseBase& awaiting) {
    waiter = &awaiting;
    awaiting.suspended = true;
    if (token.CanBeCanceled()) {
        awaiting.waitToken = &token;
        if (token.IsCancellationRequested()) detail::MarkSweepNeeded();
    }
    if (kind == Kind::Scaled) due = Time::Now() + seconds;
    if (kind == Kind::Unscaled) due = Time::UnscaledNow() + seconds;
    frameCount = Time::FrameCount();
    detail::RegisterWait(*this);
}

void WaitAwaiter::await_resume() {
    if (waiter != nullptr) waiter->waitToken = nullptr;
    waiter = nullptr;
    if (error) std::rethrow_exception(error);
}

WaitAwaiter async::Delay(int milliseconds, DelayType type, const CancellationToken& token) {
    if (milliseconds < 0) {
        log::Warn("Delay of {} ms: a negative delay waits for the next task pass", milliseconds);
        milliseconds = 0;
    }
    const auto kind = type == DelayType::Unscaled ? WaitNode::Kind::Unscaled : WaitNode::Kind::Scaled;
    return WaitAwaiter(kind, milliseconds / 1000.0, token, {});
}

WaitAwaiter async::Delay(int milliseconds, const CancellationToken& token) {
    return Delay(milliseconds, DelayType::Scaled, token);
}

WaitAwaiter async::DelaySeconds(float seconds, DelayType type, const CancellationToken& token) {
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        log::Warn("DelaySeconds({}): not a usable delay; waiting for the next task pass", seconds);
        seconds = 0.0f;
    }
    const auto kind = type == DelayType::Unscaled ? WaitNode::Kind::Unscaled : WaitNode::Kind::Scaled;
    return WaitAwaiter(kind, static_cast<double>(seconds), token, {});
}

WaitAwaiter async::NextFrame(const CancellationToken& token) {
    return WaitAwaiter(WaitNode::Kind::NextFrame, 0.0, token, {});
}

WaitAwaiter async::WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
    if (!condition) log::Warn("WaitUntil with no condition continues at once");
    return WaitAwaiter(WaitNode::Kind::Condition, 0.0, token, std::move(condition));
}

// [SECTION] the task pass

namespace {

using detail::Runtime;

void ResumeWait(WaitNode& node) {
    detail::UnregisterWait(node);
    detail::Resume(node.waiter);
}

void RunDelays(Runtime& r, std::size_t list, std::size_t count, double now) {
    auto& waits = r.waits[list];
    r.due.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (waits[i] != nullptr && waits[i]->due <= now + detail::kDueSlack) r.due.push_back(i);
    }
    std::sort(r.due.begin(), r.due.end(), [&waits](std::size_t a, std::size_t b) {
        if (waits[a]->due != waits[b]->due) return waits[a]->due < waits[b]->due;
        return waits[a]->order < waits[b]->order;
    });
    // Slots are read again each time: an earlier resume may have ended a later wait.
    for (std::size_t i : r.due) {
        if (WaitNode* node = waits[i]) ResumeWait(*node);
    }
}

void RunNextFrames(Runtime& r, std::size_t count) {
    auto& waits = r.waits[detail::FrameList];
    const std::int64_t frame = Time::FrameCount();
    for (std::size_t i = 0; i < count; ++i) {
        WaitNode* node = waits[i];
        if (node != nullptr && node->frameCount < frame) ResumeWait(*node);
    }
}

void RunConditions(Runtime& r, std::size_t count) {
    auto& waits = r.waits[detail::ConditionList];
    for (std::size_t i = 0; i < count; ++i) {
        WaitNode* node = waits[i];
        if (node == nullptr) continue;
        bool met = false;
        // Counted as running: the condition lives in the waiting frame, which must not be destroyed
        // while it is being called.
        ++r.running;
        try {
            met = node->condition();
        } catch (...) {
            node->error = std::current_exception();
            met = true;
        }
        --r.running;
        if (waits[i] == nullptr) continue;
        if (met) {
            ResumeWait(*node);
        } else {
            detail::DrainIfIdle();
        }
    }
}

void Compact(std::vector<WaitNode*>& waits) {
    std::size_t kept = 0;
    for (WaitNode* node : waits) {
        if (node == nullptr) continue;
        node->slot = kept;
        waits[kept++] = node;
    }
    waits.resize(kept);
}

}  // namespace

void TaskScheduler::Tick() {
    Runtime& r = detail::State();
    if (r.inTick || detail::Busy()) {
        log::Warn("TaskScheduler::Tick from inside a task or a task pass is ignored");
        return;
    }
    r.inTick = true;
    // Owners that died since the last pass take their tasks with them before anything resumes.
    detail::SweepSoon();
    // Waits registered from here on belong to the next pass.
    std::array<std::size_t, detail::WaitListCount> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = r.waits[i].size();
    RunDelays(r, detail::ScaledList, counts[detail::ScaledList], Time::Now());
    RunDelays(r, detail::UnscaledList, counts[detail::UnscaledList], Time::UnscaledNow());
    RunNextFrames(r, counts[detail::FrameList]);
    RunConditions(r, counts[detail::ConditionList]);
    for (auto& waits : r.waits) Compact(waits);
    r.inTick = false;
}

void TaskScheduler::Reset() {
    Runtime& r = detail::State();
    if (r.inTick || detail::Busy()) {
        log::Warn("TaskScheduler::Reset from inside a task or a task pass is ignored");
        return;
    }
    ++r.destroying;
    for (;;) {
        detail::PromiseBase* victim = nullptr;
        for (detail::PromiseBase* f = r.liveHead; f != nullptr; f = f->liveNext) {
            if (!f->done && f->suspended) {
                victim = f;
                break;
            }
        }
        if (victim == nullptr) break;
        while (victim->parent != nullptr) victim = victim->parent;
        detail::CancelFrame(*victim);
    }
    --r.destroying;
    while (r.queueHead != nullptr) detail::Unqueue(*r.queueHead);
    for (auto& waits : r.waits) {
        for (WaitNode* node : waits) {
            if (node != nullptr) node->registered = false;
        }
        waits.clear();
    }
    r.needSweep = false;
    r.nextOrder = 0;
}

std::size_t TaskScheduler::LiveFrameCount() {
    return detail::State().liveCount;
}

namespace {

// Tasks resume after the routines; Shutdown destroys the ones still waiting.
[[maybe_unused]] const bool kInLoop =
    PlayerLoop::Install(LoopPhase::Tasks, &TaskScheduler::Tick, &TaskScheduler::Reset);

}  // namespace

}  // namespace zeph::engine
