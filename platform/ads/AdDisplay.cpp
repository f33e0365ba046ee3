#include "platform/ads/AdDisplay.h"

#include "platform/ads/AdOverlay.h"
#include "platform/ads/internal/SimulatorLoop.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/time/Time.h"

#include <cmath>
#include <utility>

namespace zeph::platform::ads {

namespace {

struct State {
    std::optional<DisplayedAd> ad;
    DisplayHooks hooks;
    std::int64_t shownAt = 0;
    bool rewarded = false;
};

State& S() {
    static State state;
    return state;
}

// One registrar for the whole simulator, so that the order within the phase does not hang on the order
// in which the linker happens to start the library's files: the ad on screen first, so that what its
// timeline raises (a reward at the countdown's end) reaches the game in the same frame.
void TickSimulator() {
    AdDisplay::Tick(AdDisplay::NowMs());
    internal::TickMax();
    internal::TickTopOn();
}

void ResetSimulator() {
    internal::ResetMax();
    internal::ResetTopOn();
    AdDisplay::Reset();
}

[[maybe_unused]] const bool kInLoop =
    engine::PlayerLoop::Install(engine::LoopPhase::PostedWork, TickSimulator, ResetSimulator);

}  // namespace

std::int64_t AdDisplay::NowMs() {
    return std::llround(engine::Time::UnscaledNow() * 1000.0);
}

bool AdDisplay::Begin(DisplayedAd ad, DisplayHooks hooks) {
    State& s = S();
    if (s.ad) {
        engine::log::Info("simulated ad: {} {} cannot show while {} is on screen", ad.network, ad.unit,
                          s.ad->unit);
        return false;
    }
    s.ad = std::move(ad);
    s.hooks = std::move(hooks);
    s.shownAt = NowMs();
    s.rewarded = false;
    AdOverlay::Sync();
    return true;
}

const DisplayedAd* AdDisplay::Current() {
    return S().ad ? &*S().ad : nullptr;
}

int AdDisplay::RemainingMs() {
    const State& s = S();
    if (!s.ad) return 0;
    const std::int64_t left = s.shownAt + s.ad->countdownMs - NowMs();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool AdDisplay::Rewarded() {
    return S().rewarded;
}

bool AdDisplay::CloseButtonVisible() {
    return S().ad && RemainingMs() == 0;
}

void AdDisplay::Tap() {
    State& s = S();
    if (s.ad && s.hooks.onClick) s.hooks.onClick();
}

void AdDisplay::Close() {
    State& s = S();
    if (!s.ad) return;
    DisplayHooks hooks = std::move(s.hooks);
    s.ad.reset();
    s.hooks = {};
    AdOverlay::Sync();
    if (hooks.onClose) hooks.onClose();
}

void AdDisplay::Tick(std::int64_t nowMs) {
    State& s = S();
    if (!s.ad) return;
    const std::int64_t elapsed = nowMs - s.shownAt;
    if (s.ad->rewarded && !s.rewarded && elapsed >= s.ad->countdownMs) {
        s.rewarded = true;
        if (s.hooks.onReward) s.hooks.onReward();
    }
    if (s.ad && s.ad->closeMs >= 0 && elapsed >= s.ad->closeMs) Close();
    AdOverlay::Sync();
}

void AdDisplay::Reset() {
    S() = State{};
}

}  // namespace zeph::platform::ads
