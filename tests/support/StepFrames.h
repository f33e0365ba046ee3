#pragma once
// The one way tests step frames: the real player loop, so that every phase the test program links (input,
// events, physics, tasks, tweens, render) runs in the order of play. Header only: a test of the core
// alone steps the same loop with only the core's passes in it.

#include "engine/core/PlayerLoop.h"

namespace zeph::testsupport {

inline constexpr double kFrameTime = 1.0 / 60.0;

inline void StepFrames(int count, double frameTime = kFrameTime) {
    for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(frameTime);
}

inline void StepFrame(double frameTime = kFrameTime) {
    StepFrames(1, frameTime);
}

}  // namespace zeph::testsupport
