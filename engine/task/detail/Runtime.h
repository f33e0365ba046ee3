#pragma once
// Inside the task runtime: the bookkeeping that Task.cpp, CompletionSource.cpp and TaskScheduler.cpp
// share. Not for use outside engine/task.

#include "engine/task/detail/PromiseBase.h"

#include <exception>
#include <string>

namespace zeph::engine::detail {

void LinkLive(PromiseBase& frame) noexcept;
void UnlinkLive(PromiseBase& frame) noexcept;
void Unqueue(PromiseBase& frame) noexcept;
// Destroys a suspended or ended frame; anything resumed meanwhile (by destructors) waits in the queue.
void DestroyFrame(PromiseBase& frame) noexcept;
// Runs queued frames and pending sweeps, unless a task is running or frames are being destroyed.
void DrainIfIdle();
// True while a task runs (its eager start aside) or a frame is being destroyed.
bool Busy() noexcept;

// Tells a Task object that its frame was destroyed by cancellation (Task.cpp).
void NotifyFrameCanceled(TaskBase& task) noexcept;
std::string Describe(const std::exception_ptr& error);
void LogForgottenFailure(const std::exception_ptr& error);

}  // namespace zeph::engine::detail
