/*
 * Steps one shared countdown, and only while GameAdControl reports the earning switch on.
 */
#include "ads/EarningIdleTimer.h"

#include "ads/GameAdControl.h"
#include "engine/time/Time.h"

namespace zeph {

EarningIdleTimer& EarningIdleTimer::GetInstance() {
    static EarningIdleTimer instance;
    return instance;
}

void EarningIdleTimer::Tick() {
    GetInstance().TickOnce();
}

void EarningIdleTimer::TickOnce() {
    if (!GameAdControl::EarningSwitch() || isReady) return;
    // The last step may overshoot, 0.01 less a 0.02 frame leaving -0.01; after that nothing more
    // is subtracted.
    if (countdown > 0.0f) countdown -= engine::Time::DeltaTime();
    if (countdown <= 0.0f && count <= 0) isReady = true;
}

void EarningIdleTimer::ResetForTests() {
    GetInstance() = EarningIdleTimer{};
}

}  // namespace zeph
