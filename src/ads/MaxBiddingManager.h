#pragma once
// MaxBiddingManager: the MAX pools. Every interstitial and rewarded unit the strategy lists is kept
// loaded; the best of each kind is published as `bestInterAd` / `bestRewardAd` (the MAX bid) and as the
// current unit in ADConfigParam (what MAX shows). A MAX ad leaves its pool when it is displayed; the
// wrapper reloads the kind 1000 ms after a close, a failed load 11000 ms later, in scaled game time. It
// also holds the MAX banner's ad, the interstitial-as-reward flag and the show-failed callback.

#include "ads/AdUnitPool.h"
#include "platform/ads/MaxNetwork.h"

#include <functional>
#include <optional>

namespace zeph {

class MaxBiddingManager {
  public:
    using AdInfo = platform::ads::MaxAdInfo;

    static MaxBiddingManager& Instance();
    static void ResetForTests();

    static inline std::function<void()> onShowFailed;

    bool isInterAsReward = false;
    std::optional<AdInfo> bannerAd;
    int reloadAfterShowMs = 1000;
    int reloadAfterFailMs = 11000;

    AdUnitPool<AdInfo> inter;
    AdUnitPool<AdInfo> reward;

    [[nodiscard]] const std::optional<AdInfo>& bestInterAd() const { return inter.best; }
    [[nodiscard]] const std::optional<AdInfo>& bestRewardAd() const { return reward.best; }

    void InitInterstitials() { inter.Init(); }
    void InitRewarded() { reward.Init(); }
    engine::Task<> ReloadInterstitialsAfter(int ms) { return inter.ReloadAfter(ms); }
    engine::Task<> ReloadRewardedAfter(int ms) { return reward.ReloadAfter(ms); }
    void OnInterstitialShown(const std::string& unitId) { inter.OnShown(unitId); }
    void OnRewardedShown(const std::string& unitId) { reward.OnShown(unitId); }
    void InitAppOpen();

  private:
    MaxBiddingManager();
};

}  // namespace zeph
