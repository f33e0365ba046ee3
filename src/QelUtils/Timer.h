#pragma once
// Timer: a countdown its owner advances explicitly, with a one-tick finished signal and optional
// looping. TapHoldDetector tells press, release, tap and hold apart on a boolean input with two timers.

namespace zeph {

class Timer {
  public:
    enum class State { Idle = 0, Running = 1, Finished = 2 };

    explicit Timer(float duration = 0.5f, bool loop = false) : duration_(duration), loop_(loop) {}

    // A duration of 0 or less runs for 0.01 s.
    void StartTimer(float duration, bool loop = false);
    // dt of -1 takes the engine's frame time.
    void Tick(float dt = -1);

    [[nodiscard]] bool IsFinshed() const { return state_ == State::Finished; }
    [[nodiscard]] bool IsRunning() const { return state_ == State::Running; }
    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] bool OnFinished() const { return onFinished_; }
    void SetOnFinished(bool value) { onFinished_ = value; }
    [[nodiscard]] float progress() const;
    [[nodiscard]] float ElapseTime() const { return elapseTime_; }
    void SetElapseTime(float value) { elapseTime_ = value; }
    [[nodiscard]] float LeftTime() const { return duration_ - elapseTime_ > 0 ? duration_ - elapseTime_ : 0; }
    [[nodiscard]] float Duration() const { return duration_; }
    [[nodiscard]] bool Loop() const { return loop_; }

    bool paused = false;

  private:
    State state_ = State::Idle;
    State lastState_ = State::Idle;
    float duration_ = 1;
    float elapseTime_ = 0;
    bool loop_ = false;
    bool onFinished_ = false;
};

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
