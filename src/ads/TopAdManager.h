#pragma once
// TopAdManager: the game's contact with the TopOn SDK. It starts the SDK with the strategy's app id and
// key (after the location check and, for EU users of unknown consent, the consent dialog), subscribes to
// its events, loads placements with encrypted custom data as awaitable loads, keeps each format's latest
// fill (TopOn's bid), shows the pool's best placements, and turns a rewarded video's reward event, or the
// close of an interstitial shown as reward, into a reward report.
//
// The SDK raises its events on a thread of its own: every handler that touches state posts its work to
// the main thread and returns; handlers that only log, log there. Each placement keeps the GUID of the
// load that filled it, so a report names the load of the ad that was shown.

#include "QelUtils/SingletonComponent.h"
#include "ads/TopOnAdResult.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "online/records/RewardData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zeph {

struct AdShow;

class TopAdManager : public SingletonComponent<TopAdManager> {
  public:
    static inline std::string mPlacementId_rewardvideo_all;
    static inline std::string mPlacementId_interstitial_all;
    static inline std::string mPlacementId_native_all;

    std::optional<TopOnAdResult> reward_ATAdEventArgs;
    std::optional<TopOnAdResult> inter_ATAdEventArgs;
    double RewardedAdRevenue = 0.0;
    double InterAdRevenue = 0.0;
    bool isGetInterReward = false;
    std::int64_t videoStartTime = 0;
    std::int64_t videoRewardTime = 0;
    std::int64_t interStartTime = 0;
    std::int64_t interEndTime = 0;
    std::string rewardPlacement;
    bool isLoadReward = true;
    bool isLoadInter = false;
    std::optional<std::string> topLastUuid;
    std::optional<std::string> curTopUuid;
    std::optional<std::string> topLastInterUuid;
    std::optional<std::string> curTopInterUuid;
    std::map<std::string, engine::CompletionSource<std::optional<TopOnAdResult>>> pendingLoads;
    bool subscribed = false;

    void Init();
    void SetupAds();
    void LoadAd();
    engine::Task<std::optional<TopOnAdResult>> LoadInterstitial(std::string interId);
    engine::Task<std::optional<TopOnAdResult>> LoadRewardedAd(std::string rewardId);
    void LoadInterstitialAd(const std::string& placementId);
    void LoadRewardVideoAd(const std::string& placementId);
    void ShowRewardVideoAd();
    void ShowInterstitialAd();
    [[nodiscard]] bool IsHasAd() const;
    engine::Task<> DelayShow(float delayTime, std::string interAd);
    void ShowBannerAd();
    void HideBannerAd();
    void LoadBannerAd() {}
    void LoadHalfScreenAd();
    void ShowHalfScreenAd();

    // The report record of a confirmed reward: the price unscaled as `ecpm` (0, with a warning, when the
    // fill carried none), "TopOn", the impression id as `tatid`.
    [[nodiscard]] static RewardRequestData BuildReport(const TopOnAdResult& result, const std::string& atid,
                                                       std::int64_t begin, std::int64_t end);
    // The GUID of the load that filled `placementId` (rewarded or interstitial).
    [[nodiscard]] std::optional<std::string> LoadUuid(const std::string& placementId, bool rewarded) const;

  private:
    engine::Task<std::optional<TopOnAdResult>> Load(std::string placementId, bool rewarded);
    void Complete(const std::string& placementId, std::optional<TopOnAdResult> result);
    void ResetRewarded();
    void ResetInter();
    std::string CustomData(const std::string& atid) const;
    void ConfirmReward(const TopOnAdResult& result, bool interstitial);
    void Subscribe();

    // Per placement: the GUID of its latest load request, and of the request its latest load event
    // answered.
    std::map<std::string, std::string> requestUuid_[2];
    std::map<std::string, std::string> loadedUuid_[2];
    std::shared_ptr<AdShow> displayedShow_;
};

}  // namespace zeph
