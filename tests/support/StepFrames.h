#pragma once
// The one way tests step frames: the real player loop, so that every phase the test program links (input,
// events, physics, tasks, tweens, render) runs in the order of play. Header only: a test of the core
// alone steps the same loop with only the core's passes in it.

#include "engine/core/PlayerLoop.h"

#include <chrono>
#include <functional>
#include <thread>

namespace zeph::testsupport {

inline constexpr double kFrameTime = 1.0 / 60.0;

inline void StepFrames(int count, double frameTime = kFrameTime) {
    for (int i = 0; i < count; ++i) engine::PlayerLoop::RunFrame(frameTime);
}

inline void StepFrame(double frameTime = kFrameTime) {
    StepFrames(1, frameTime);
}

// Steps frames until `done` holds after one, pausing a millisecond between frames so that work on other
// threads (a local server, a download) can answer; false when `limit` of wall time passes first.
inline bool StepFramesUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        StepFrame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace zeph::testsupport
