#pragma once
// The main-thread queue: any thread posts work, the player loop drains it once a frame. This is how a
// worker (a web request, the device-information answer) hands its result back to game code.

#include <cstddef>
#include <functional>

namespace zeph::engine {

class MainThread {
  public:
    // Thread-safe. An empty function is refused with a log line.
    static void Post(std::function<void()> work);
    // Runs, in post order, everything posted before the drain began; work posted meanwhile waits for the
    // next drain. A throwing item is logged and the rest still run. Only on the main thread. Returns the
    // count run.
    static std::size_t Drain();
    [[nodiscard]] static std::size_t Pending();
    // The main thread is the one that started the program; a runner on another thread may claim it.
    [[nodiscard]] static bool IsMainThread();
    static void ClaimCurrentThread();
    // Drops pending work without running it (tests).
    static void Reset();
};

}  // namespace zeph::engine
