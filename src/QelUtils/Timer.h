#pragma once
// Timer: a countdown its owner advances explicitly, with a one-tick finished signal and optional
// looping.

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

}  // namespace zeph
