#pragma once
// BhvTimer: counts up to a target time and raises OnTimeEvents each time it gets there, a set number of
// times or for ever; later intervals may be jittered at random (the engine's uniform source).

#include "QelBehaviour/BhvEvent.h"
#include "engine/core/Component.h"

namespace zeph {

class BhvTimer : public engine::ComponentT<BhvTimer> {
  public:
    // Start counting on creation. To switch it off from code, add the component to an inactive object.
    bool activeAtStart = true;
    // Firings before it stops; 0 or less: for ever.
    int targetLoop = 0;
    float curTime = 0.0f;
    float endTime = 0.0f;
    float targetTime = 2.0f;
    int loopTime = 0;
    // Up to this much is added to or taken from each interval after the first.
    float targetTimeRandom = 0.0f;
    BhvEvent OnTimeEvents;

    void Awake() override;
    void Update() override;

    // Neither start resets curTime; ResetTime does.
    void StartTimer();
    void StartTimer(float interval, int repeat = 1, float timeRnd = 0.0f);
    // Stops now, then fires once `interval` after `delay` seconds (a routine of this component).
    void DelayStartTimer(float delay, float interval);
    engine::Routine _StartTimer(float delay, float interval, int repeat = 1, float timeRnd = 0.0f);
    void StopTimer() { _isRunning = false; }
    void ResetTime() { curTime = 0.0f; }
    // Against the nominal interval, not the jittered one.
    [[nodiscard]] float GetProgress() const { return curTime / targetTime; }
    void OnFinishTimer();

    [[nodiscard]] float CurTime() const { return curTime; }
    [[nodiscard]] float LeftTime() const { return endTime - curTime; }
    [[nodiscard]] bool isRunning() const { return _isRunning; }
    void isRunning(bool running) { _isRunning = running; }

  private:
    bool _isRunning = false;
};

}  // namespace zeph
