#pragma once
// EarningIdleTimer: counts the idle time that the earning layer rewards. Until the ads layer builds it,
// its tick does nothing (and costs nothing).

namespace zeph {

class EarningIdleTimer {
  public:
    static void Tick() {}
};

}  // namespace zeph
