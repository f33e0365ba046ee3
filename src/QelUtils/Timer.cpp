/*
 * Advances an elapsed time towards a duration, and raises the finished signal only in the tick
 * where the state changes.
 */
#include "QelUtils/Timer.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace zeph {

void Timer::StartTimer(float duration, bool loop) {
    elapseTime_ = 0;
    loop_ = loop;
    state_ = State::Running;
    duration_ = duration > 0 ? duration : 0.01f;
    paused = false;
    onFinished_ = false;
}

void Timer::Tick(float dt) {
    if (paused) return;
    if (dt == -1) dt = engine::Time::DeltaTime();
    // Keeps growing after the finish when not looping; TapHoldDetector reads the hold time from
    // this.
    elapseTime_ += dt;
    if (state_ == State::Finished) {
        if (loop_) {
            // A loop restarts one tick after finishing, and the overshoot is dropped.
            elapseTime_ = 0;
            state_ = State::Running;
        }
    } else if (state_ == State::Running && elapseTime_ >= duration_) {
        state_ = State::Finished;
    }
    onFinished_ = false;
    if (state_ != lastState_) {
        lastState_ = state_;
        onFinished_ = state_ == State::Finished;
    }
}

float Timer::progress() const {
    // The constructor accepts a zero duration, which must not reach the division.
    if (duration_ <= 0) return 1;
    return std::clamp(elapseTime_ / duration_, 0.0f, 1.0f);
}

}  // namespace zeph
