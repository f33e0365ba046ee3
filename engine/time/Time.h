#pragma once
// Frame time as the game reads it: scaled and unscaled delta and totals, the time scale (0 pauses the
// scaled clock), the frame count, and real time since start-up. The player loop advances it once a frame;
// tests may drive it directly.

#include <cstdint>

namespace zeph::engine {

class Time {
  public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static double TimeSinceLevelStart();
    [[nodiscard]] static double Now();          // scaled seconds since start-up
    [[nodiscard]] static double UnscaledNow();  // unscaled seconds since start-up
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    [[nodiscard]] static std::int64_t FrameCount();
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);

    // Driven by the player loop: starts frame n+1 after `unscaledDelta` real seconds.
    static void BeginFrame(double unscaledDelta);
    // Marks a scene load: TimeSinceLevelStart counts from here.
    static void MarkLevelStart();
    // Back to frame 0, time 0, scale 1 (tests and the runners call this once at start).
    static void Reset();
};

}  // namespace zeph::engine
