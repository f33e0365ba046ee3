#pragma once
// The simulated networks' frame work, run by AdDisplay's one loop registrar in a fixed order: the ad on
// screen's timeline first, then each network's due events (among them what the timeline just raised).

namespace zeph::platform::ads::internal {

void TickMax();
void ResetMax();
void TickTopOn();
void ResetTopOn();

}  // namespace zeph::platform::ads::internal
