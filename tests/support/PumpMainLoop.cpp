/*
 * Both pumps run Frame on the calling thread and sleep after it, which gives other threads time to
 * post their results.
 */
#include "tests/support/PumpMainLoop.h"

#include <thread>

#include "engine/platform/MainThread.h"
#include "engine/task/TaskScheduler.h"

namespace zeph::testsupport {
namespace {

void Frame() {
    engine::MainThread::Drain();
    engine::TaskScheduler::Tick();
}

constexpr auto kGap = std::chrono::milliseconds(1);

}  // namespace

bool PumpMainLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Frame();
        // Checked after the frame and before the deadline, so even a zero limit runs one frame and
        // accepts what it brought.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kGap);
    }
}

void PumpMainLoop(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frame();
        std::this_thread::sleep_for(kGap);
    }
}

}  // namespace zeph::testsupport
