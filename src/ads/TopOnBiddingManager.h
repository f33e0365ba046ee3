#pragma once
// TopOnBiddingManager: the TopOn pools, the MAX pools' design over TopOn placements. The best placement
// of each kind becomes the one the TopOn wrapper shows; the network choice's TopOn bid is the wrapper's
// latest fill, not the pool's best. An interstitial leaves its pool when it closes, a rewarded video
// when it starts.

#include "ads/AdUnitPool.h"
#include "ads/TopOnAdResult.h"

#include <functional>

namespace zeph {

class TopOnBiddingManager {
  public:
    static TopOnBiddingManager& Instance();
    static void ResetForTests();

    static inline std::function<void()> onShowFailed;

    int reloadAfterShowMs = 1000;
    int reloadAfterFailMs = 11000;

    AdUnitPool<TopOnAdResult> inter;
    AdUnitPool<TopOnAdResult> reward;

    void InitAll() {
        InitInterstitials();
        InitRewarded();
    }
    void InitInterstitials() { inter.Init(); }
    void InitRewarded() { reward.Init(); }
    engine::Task<> ReloadInterstitialsAfter(int ms) { return inter.ReloadAfter(ms); }
    engine::Task<> ReloadRewardedAfter(int ms) { return reward.ReloadAfter(ms); }
    void OnInterstitialShown(const std::string& placementId) { inter.OnShown(placementId); }
    void OnRewardedShown(const std::string& placementId) { reward.OnShown(placementId); }

  private:
    TopOnBiddingManager();
};

}  // namespace zeph
