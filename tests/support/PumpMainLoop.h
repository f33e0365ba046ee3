#pragma once
// Drives the main thread in tests the way the player loop does (drain the main-thread queue, then the
// task pass) while waiting for work done on other threads.

#include <chrono>
#include <functional>

namespace zeph::testsupport {

// Runs frames until `done` holds or `limit` has passed; true when it held. The limit is an upper
// bound for a hang, never a measurement.
bool PumpMainLoopUntil(const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(30));

// Runs `frames` frames, a little apart so that other threads get to run in between.
void PumpMainLoop(int frames);

}  // namespace zeph::testsupport
