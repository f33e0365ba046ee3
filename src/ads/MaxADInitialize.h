#pragma once
// MaxADInitialize: the game's contact with the MAX SDK's events. It turns the SDK's loads into awaitable
// loads by unit id (a new load of a unit answers the one it replaces with nothing at once), turns each
// event into analytics, pool bookkeeping and reward reports (a rewarded ad's reward event, or the close
// of an interstitial shown in place of one), and shows the app-open ad when the app comes back.
// A rewarded ad closed before its reward has a grace to confirm it (the network choice's rule).

#include "QelUtils/SingletonComponent.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "online/records/RewardData.h"
#include "platform/ads/MaxNetwork.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zeph {

struct AdShow;

class MaxADInitialize : public SingletonComponent<MaxADInitialize> {
  public:
    using AdInfo = platform::ads::MaxAdInfo;

    std::map<std::string, engine::CompletionSource<std::optional<AdInfo>>> pendingLoads;
    bool interCallbacksSet = false;
    bool rewardCallbacksSet = false;
    bool bannerCallbacksSet = false;
    std::int64_t interStartTime = 0;
    std::int64_t interEndTime = 0;
    std::int64_t videoStartTime = 0;
    std::int64_t videoRewardTime = 0;

    void Init();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    engine::Task<std::optional<AdInfo>> LoadInterstitial(std::string interId);
    engine::Task<std::optional<AdInfo>> LoadRewardedAd(std::string interId);
    void InitializeAppOpenAds();
    void ShowAdIfReady();
    void OnAppOpenDismissedEvent(const std::string& unitId, const AdInfo& adInfo);
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeRewardedInterstitialAds();

    void OnApplicationPause(bool paused) override;

    // The report record of a confirmed reward (`tatid` unset): "Max" for a rewarded ad, "MAX" for an
    // interstitial shown as reward; the revenue × 1000 in single precision.
    [[nodiscard]] static RewardRequestData BuildReport(const AdInfo& info, bool interstitial,
                                                       const std::string& atid, std::int64_t begin,
                                                       std::int64_t end);

  private:
    engine::Task<std::optional<AdInfo>> Load(std::string unit, bool rewarded);
    void Complete(const std::string& unit, std::optional<AdInfo> info);
    void ConfirmReward(const AdInfo& info, bool interstitial);

    std::shared_ptr<AdShow> displayedShow_;
    bool appOpenHooked_ = false;
};

}  // namespace zeph
