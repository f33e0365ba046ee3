/*
 * Turns a boolean input into one-update press and release flags, starting a timer on each change.
 * The timers advance before the change is examined, so a release is judged with this update's time
 * included and a fresh timer starts at zero.
 */
#include "QelUtils/TapHoldDetector.h"

#include "engine/time/Time.h"

namespace zeph {

void TapHoldDetector::Update(bool input, float dt) {
    if (dt == -1) dt = engine::Time::DeltaTime();
    pressTimer_.Tick(dt);
    releaseTimer_.Tick(dt);
    pressed_ = released_ = pressRunning_ = releaseRunning_ = false;
    input_ = input;
    if (input_ != lastInput_) {
        if (input_) {
            pressTimer_.StartTimer(pressDuration_, false);
            pressed_ = true;
        } else {
            releaseTimer_.StartTimer(releaseDuration_, false);
            released_ = true;
        }
    }
    lastInput_ = input_;
    pressRunning_ = pressTimer_.IsRunning();
    releaseRunning_ = releaseTimer_.IsRunning();
}

}  // namespace zeph
