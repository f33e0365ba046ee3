#pragma once
// Tells press, release, tap and hold apart on a boolean input with two timers.

#include "QelUtils/Timer.h"

namespace zeph {

class TapHoldDetector {
  public:
    explicit TapHoldDetector(float pressDuration = 0, float releaseDuration = 0)
        : pressDuration_(pressDuration), releaseDuration_(releaseDuration) {}

    // One update with the current input (true = pressed); dt of -1 takes the engine's frame time.
    void Update(bool input, float dt = -1);

    [[nodiscard]] bool Pressed() const { return pressed_; }
    [[nodiscard]] bool Released() const { return released_; }
    [[nodiscard]] bool PressTimerRunning() const { return pressRunning_; }
    [[nodiscard]] bool ReleaseTimerRunning() const { return releaseRunning_; }
    // Released in this update before the press lasted pressDuration.
    [[nodiscard]] bool Tap() const { return released_ && pressRunning_; }
    // How far the press has gone beyond pressDuration (negative before it).
    [[nodiscard]] float HoldTimeBeyondThreshold() const {
        return pressTimer_.ElapseTime() - pressTimer_.Duration();
    }

  private:
    Timer pressTimer_{1, false};
    Timer releaseTimer_{1, false};
    float pressDuration_;
    float releaseDuration_;
    bool input_ = false;
    bool lastInput_ = false;
    bool pressed_ = false;
    bool released_ = false;
    bool pressRunning_ = false;
    bool releaseRunning_ = false;
};

}  // namespace zeph
