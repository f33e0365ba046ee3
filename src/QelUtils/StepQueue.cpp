/*
 * DoCommand starts the first step directly, and each Tick then advances the timed work of started
 * steps before deciding whether the next may begin. With two steps that complete at once, the
 * first runs in DoCommand, the second in the first Tick, and the run turns idle in the second
 * Tick.
 */
#include "QelUtils/StepQueue.h"

#include <algorithm>

namespace zeph {

void StepQueue::CheckCommand::DoAction() {
    if (action)
        action(*this);
    else
        Complete();
}

void StepQueue::CheckCommand::DelayComplete(float time) {
    // Negative means no delay is pending, so the time is clamped to 0, which completes the step at
    // its next Advance. A later call replaces the earlier delay.
    delayLeft_ = std::max(time, 0.0f);
}

void StepQueue::CheckCommand::StartRoutine(Routine routine) {
    if (routine) routines_.push_back(std::move(routine));
}

void StepQueue::CheckCommand::Advance(float dt) {
    if (delayLeft_ >= 0) {
        delayLeft_ -= dt;
        if (delayLeft_ <= 0) {
            delayLeft_ = -1;
            Complete();
        }
    }
    // A routine may start another routine of its step; those begin next frame.
    std::vector<Routine> running = std::move(routines_);
    // A moved-from vector has no guaranteed content, so it is emptied before routines can add to
    // it.
    routines_.clear();
    std::vector<Routine> kept;
    for (auto& routine : running)
        if (!routine(dt)) kept.push_back(std::move(routine));
    kept.insert(kept.end(), std::make_move_iterator(routines_.begin()),
                std::make_move_iterator(routines_.end()));
    routines_ = std::move(kept);
}

StepQueue& StepQueue::Push(Action act) {
    auto step = std::make_shared<CheckCommand>();
    step->action = std::move(act);
    step->windowQueue = this;
    actionList_.push_back(std::move(step));
    return *this;
}

StepQueue& StepQueue::Push(const std::vector<Action>& acts) {
    for (const auto& act : acts) Push(act);
    return *this;
}

// Called during a run, this goes on to the next step without waiting for the current one.
StepQueue& StepQueue::DoCommand() {
    paused_ = false;
    TakeNextStep();
    return *this;
}

void StepQueue::Stop() {
    actionList_.clear();
    current_.reset();
    run_ = RunState::Idle;
    paused_ = false;
}

void StepQueue::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (run_ == RunState::WaitStep) run_ = RunState::NextStep;
}

void StepQueue::TakeNextStep() {
    if (actionList_.empty()) {
        current_.reset();
        run_ = RunState::Idle;
        return;
    }
    current_ = actionList_.front();
    actionList_.pop_front();
    run_ = RunState::WaitStep;
    // This second reference keeps the step alive if its own action calls Stop, which resets
    // current_.
    timed_.push_back(current_);
    current_->DoAction();
}

void StepQueue::Tick(float dt) {
    // Timed work of every started step goes on, even after a Clear or Stop.
    const auto steps = timed_;
    // Walks a copy, since a routine that calls DoCommand adds to timed_.
    for (const auto& step : steps) step->Advance(dt);
    // The current step stays even when idle, as it may still start a delay or routine later.
    std::erase_if(timed_, [this](const auto& step) {
        return step != current_ && step->delayLeft_ < 0 && step->routines_.empty();
    });
    if (paused_) return;
    if (run_ == RunState::WaitStep && current_ && current_->isComplete) run_ = RunState::NextStep;
    if (run_ != RunState::NextStep) return;
    // A resumed run checks the break of the step it stopped waiting for, complete or not.
    if (current_ && current_->isBreak) {
        actionList_.clear();
        current_.reset();
        run_ = RunState::Idle;
        return;
    }
    TakeNextStep();
}

}  // namespace zeph
