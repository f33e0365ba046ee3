/*
 * Adds frame time to curTime while running and fires the event once endTime is reached. The start
 * methods set the interval, the loop count and the running flag that Update and OnFinishTimer then
 * work from.
 */
#include "QelBehaviour/BhvTimer.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace zeph {

void BhvTimer::Awake() {
    if (activeAtStart) StartTimer();
}

// Since curTime is kept, 0.5 seconds left from an earlier run make a 2 second interval fire after
// 1.5.
void BhvTimer::StartTimer() {
    loopTime = 0;
    _isRunning = true;
    endTime = targetTime;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
    endTime = targetTime = interval;
    targetTimeRandom = timeRnd;
    targetLoop = repeat;
    loopTime = 0;
    _isRunning = true;
}

void BhvTimer::DelayStartTimer(float delay, float interval) {
    StartCoroutine(_StartTimer(delay, interval, 1, 0.0f));
}

engine::Routine BhvTimer::_StartTimer(float delay, float interval, int repeat, float timeRnd) {
    // Cleared before the wait, so Update counts nothing during the delay.
    _isRunning = false;
    endTime = targetTime = interval;
    loopTime = 0;
    targetTimeRandom = timeRnd;
    targetLoop = repeat;
    co_await engine::WaitSeconds{delay};
    _isRunning = true;
}

void BhvTimer::Update() {
    if (!_isRunning) return;
    curTime += engine::Time::DeltaTime();
    if (curTime >= endTime) OnFinishTimer();
}

void BhvTimer::OnFinishTimer() {
    // Any overshoot is dropped, and a long frame fires once at most.
    curTime = 0.0f;
    ++loopTime;
    // Raised before the loop check: a listener that calls StartTimer zeroes loopTime, so the check
    // does not stop the new run.
    OnTimeEvents.Invoke();
    if (targetLoop > 0 && loopTime >= targetLoop) {
        _isRunning = false;
        return;
    }
    // A targetTime of 2 with targetTimeRandom 0.5 gives intervals from 1.5 to 2.5.
    endTime = targetTimeRandom != 0.0f ? targetTime + engine::Random::Range(-1.0f, 1.0f) * targetTimeRandom
                                       : targetTime;
}

}  // namespace zeph
