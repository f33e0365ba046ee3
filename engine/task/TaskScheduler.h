#pragma once
// The task pass of the player loop. Tick runs once a frame, after the per-frame hook and beside the
// routines: it first destroys tasks whose owner died or whose token was cancelled, then resumes every wait
// that is due (see Wait.h for the order). Reset is for tests and runners: it destroys every task frame
// that has not ended.

#include <cstddef>

namespace zeph::engine {

class TaskScheduler {
  public:
    static void Tick();
    static void Reset();
    // Coroutine frames alive now, ended or not (a held Task keeps its ended frame for the result).
    [[nodiscard]] static std::size_t LiveFrameCount();
};

}  // namespace zeph::engine
