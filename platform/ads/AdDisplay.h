#pragma once
// AdDisplay: the ad a simulated network has on screen, one at a time. It keeps the show's timeline on
// the engine's unscaled clock: the countdown (a rewarded ad grants its reward when it ends; then the
// close button shows), the player's taps (a tap on the ad is a click) and the close, either the one the
// script sets or a tap on the close button. AdOverlay draws it above every window; headless, the
// script, a test or a scripted tap closes it. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zeph::platform::ads {

struct DisplayedAd {
    std::string network;  // "MAX" or "TopOn"
    std::string format;   // "REWARDED", "INTER", "APPOPEN"
    std::string unit;
    std::string adNetwork;  // the network that filled, as its callback info names it
    double revenue = 0.0;   // MAX: per impression; TopOn: eCPM
    bool rewarded = false;
    int countdownMs = 0;
    int closeMs = -1;  // -1: waits for the player
};

struct DisplayHooks {
    std::function<void()> onReward;
    std::function<void()> onClick;
    std::function<void()> onClose;
};

class AdDisplay {
  public:
    // False when another ad is on screen: the caller reports a display failure.
    static bool Begin(DisplayedAd ad, DisplayHooks hooks);
    [[nodiscard]] static const DisplayedAd* Current();
    [[nodiscard]] static bool Showing() { return Current() != nullptr; }
    [[nodiscard]] static int RemainingMs();
    [[nodiscard]] static bool Rewarded();
    // The close button shows once the countdown has ended.
    [[nodiscard]] static bool CloseButtonVisible();
    // A tap on the ad: a click.
    static void Tap();
    // The player's close (the close button, or a test). Before the countdown's end, a rewarded ad closes
    // without its reward.
    static void Close();
    // Runs the timeline up to now: the reward at the countdown's end, the scripted close.
    static void Tick(std::int64_t nowMs);
    [[nodiscard]] static std::int64_t NowMs();
    static void Reset();
};

}  // namespace zeph::platform::ads
