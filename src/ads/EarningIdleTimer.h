#pragma once
// EarningIdleTimer: a countdown that the level's head-up display ticks every frame while the earning
// switch is on. It runs down 10 s of scaled frame time and then stays there; its count never falls, so
// it never becomes ready (nothing reads the ready state).

namespace zeph {

class EarningIdleTimer {
  public:
    static constexpr float StartSeconds = 10.0f;
    static constexpr int StartCount = 3;

    float countdown = StartSeconds;
    int count = StartCount;
    bool isReady = false;

    static EarningIdleTimer& GetInstance();
    // The instance's step; the display calls it once a frame.
    static void Tick();
    void TickOnce();
    static void ResetForTests();
};

}  // namespace zeph
