/*
 * Keeps the frame clocks: BeginFrame adds each frame's duration to a scaled and an unscaled total,
 * which then hold still until its next call. The state has no lock, so calls must not overlap
 * across threads.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace zeph::engine {
namespace {

struct TimeState {
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double now = 0.0;
    double unscaledNow = 0.0;
    double levelStart = 0.0;
    float scale = 1.0f;
    float fixedStep = 1.0f / 60.0f;
    std::int64_t frame = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return static_cast<float>(State().delta);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(State().unscaledDelta);
}
double Time::TimeSinceLevelStart() {
    return State().now - State().levelStart;
}
double Time::Now() {
    return State().now;
}
double Time::UnscaledNow() {
    return State().unscaledNow;
}
float Time::TimeScale() {
    return State().scale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0. The current delta is already computed, so a change shows from the
    // next BeginFrame.
    State().scale = std::max(0.0f, scale);
}
std::int64_t Time::FrameCount() {
    return State().frame;
}
double Time::RealtimeSinceStartup() {
    return State().unscaledNow;
}
float Time::FixedDeltaTime() {
    return State().fixedStep;
}
void Time::SetFixedDeltaTime(float step) {
    // A step that is not positive leaves the former one in place.
    State().fixedStep = step > 0.0f ? step : State().fixedStep;
}

void Time::BeginFrame(double unscaledDelta) {
    TimeState& s = State();
    // A negative duration counts as 0, so neither total runs backwards, yet the frame is still
    // counted.
    unscaledDelta = std::max(0.0, unscaledDelta);
    s.unscaledDelta = unscaledDelta;
    s.delta = unscaledDelta * s.scale;
    s.unscaledNow += unscaledDelta;
    s.now += s.delta;
    ++s.frame;
}

void Time::MarkLevelStart() {
    State().levelStart = State().now;
}

void Time::Reset() {
    State() = TimeState{};
}

}  // namespace zeph::engine
