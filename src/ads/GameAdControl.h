#pragma once
// GameAdControl: the screens' way to ads. A rewarded show as an awaitable bool (true when the reward was
// earned) or with a callback of the facade's contract; the click tracking every rewarded button sends;
// and the interstitial that every second declined reward brings. An awaitable answers with its own
// show's first game-callback value: a later show never completes an earlier show's waiter, nor the other
// way round.

#include "ads/IAdService.h"
#include "engine/task/Task.h"

namespace zeph {

class GameAdControl {
  public:
    static engine::Task<bool> ShowRewardAsync(bool isReward);
    // A rewarded show that pays a reward: the facade's ShowReward(true, callback), then the click
    // tracking.
    static void ShowReward(RewardCallback callback);
    // Counts a declined reward; at the second in a row (the count kept in the session record) an
    // interstitial, the count reset first.
    static void OnRewardDeclined();
    // Hands the game callback to the ad services, unless it is still handed over since it last fired.
    static void RegisterGameCallback();
    [[nodiscard]] static bool EarningSwitch();
    // The facade's ShowBanner after `delaySeconds` of scaled game time; nothing awaits it.
    static void ShowBannerDelayed(float delaySeconds);

    // Drops waiting shows and the registration (tests).
    static void ResetForTests();
};

}  // namespace zeph
