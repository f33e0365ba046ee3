#include "engine/task/Task.h"

#include "engine/core/Log.h"
#include "engine/task/detail/Runtime.h"

namespace zeph::engine::detail {

// [SECTION] frames

PromiseBase::PromiseBase() noexcept {
    LinkLive(*this);
}

PromiseBase::~PromiseBase() {
    if (queued) Unqueue(*this);
    UnlinkLive(*this);
}

void PromiseBase::unhandled_exception() noexcept {
    error = std::current_exception();
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceledError&) {
        errorIsCancel = true;
    } catch (...) {
    }
    if (detached) {
        if (!errorIsCancel) LogForgottenFailure(error);
        error = nullptr;
    }
}

bool PromiseBase::SelfCancelled() const {
    if (abandoned || token.IsCancellationRequested()) return true;
    return waitToken != nullptr && waitToken->IsCancellationRequested();
}

void PromiseBase::Bind(const CancellationToken& extra) {
    token = CancellationToken::Either(token, extra);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogForgottenFailure(const std::exception_ptr& error) {
    log::Error("Forgotten task failed: {}", Describe(error));
}

// [SECTION] Task objects

TaskBase::TaskBase(PromiseBase* frame) noexcept : frame_(frame) {
    frame_->task = this;
}

TaskBase::TaskBase(TaskBase&& other) noexcept : frame_(other.frame_), canceled_(other.canceled_) {
    other.frame_ = nullptr;
    other.canceled_ = false;
    if (frame_) frame_->task = this;
}

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept {
    if (this == &other) return *this;
    Release();
    frame_ = other.frame_;
    canceled_ = other.canceled_;
    other.frame_ = nullptr;
    other.canceled_ = false;
    if (frame_) frame_->task = this;
    return *this;
}

TaskBase::~TaskBase() {
    Release();
}

void NotifyFrameCanceled(TaskBase& task) noexcept {
    task.frame_ = nullptr;
    task.canceled_ = true;
}

void TaskBase::Release() noexcept {
    PromiseBase* frame = frame_;
    if (frame == nullptr) return;
    frame_ = nullptr;
    canceled_ = false;
    frame->task = nullptr;
    if (!frame->done && !frame->suspended) {
        // Dropped from inside its own run (say, its owner was destroyed by the task's own code): the frame
        // cannot be destroyed under itself, so it ends at its next suspension or by finishing.
        frame->detached = true;
        frame->abandoned = true;
        MarkSweepNeeded();
        return;
    }
    if (frame->done && frame->error && !frame->observed && !frame->errorIsCancel) {
        log::Error("A task failed and nobody read its failure: {}", Describe(frame->error));
    }
    PromiseBase* parent = frame->parent;
    if (frame->awaiter != nullptr) {
        frame->awaiter->child = nullptr;
        frame->awaiter = nullptr;
        frame->parent = nullptr;
    }
    DestroyFrame(*frame);
    // A task still awaiting the dropped one would otherwise wait forever: it sees a cancellation.
    if (parent != nullptr && !parent->queued) {
        Resume(parent);
    } else {
        DrainIfIdle();
    }
}

TaskStatus TaskBase::Status() const {
    if (frame_ == nullptr) return TaskStatus::Canceled;
    if (!frame_->done) return TaskStatus::Pending;
    if (frame_->error) return frame_->errorIsCancel ? TaskStatus::Canceled : TaskStatus::Faulted;
    return TaskStatus::Succeeded;
}

std::exception_ptr TaskBase::Exception() const {
    if (frame_ == nullptr || !frame_->done) return nullptr;
    frame_->observed = true;
    return frame_->error;
}

void TaskBase::Forget() {
    PromiseBase* frame = frame_;
    if (frame == nullptr) {
        if (!canceled_) log::Warn("Forget on an empty task does nothing");
        return;
    }
    if (frame->parent != nullptr) {
        log::Warn("Forget on a task that another task awaits is ignored");
        return;
    }
    frame_ = nullptr;
    frame->task = nullptr;
    if (frame->done) {
        if (frame->error && !frame->errorIsCancel && !frame->observed) LogForgottenFailure(frame->error);
        DestroyFrame(*frame);
        DrainIfIdle();
        return;
    }
    frame->detached = true;
    if (frame->SelfCancelled()) SweepSoon();
}

void TaskBase::Forget(LifeWatch owner) {
    Bind(CancellationToken(std::move(owner)));
    Forget();
}

void TaskBase::Forget(const CancellationToken& token) {
    Bind(token);
    Forget();
}

void TaskBase::Bind(const CancellationToken& token) {
    if (frame_ == nullptr || frame_->done || !token.CanBeCanceled()) return;
    frame_->Bind(token);
    if (token.IsCancellationRequested()) SweepSoon();
}

PromiseBase* TaskBase::AwaitTarget() const {
    if (frame_ == nullptr && !canceled_) log::Warn("Awaiting an empty task: it reads as canceled");
    return frame_;
}

void TaskBase::WarnResultUnavailable() const {
    const TaskStatus status = Status();
    if (status == TaskStatus::Pending) {
        log::Warn("Task result read before the task ended; giving a default value");
    } else if (status == TaskStatus::Faulted) {
        frame_->observed = true;
        log::Warn("Task result read from a failed task ({}); giving a default value",
                  Describe(frame_->error));
    } else {
        log::Warn("Task result read from a canceled task; giving a default value");
    }
}

}  // namespace zeph::engine::detail
