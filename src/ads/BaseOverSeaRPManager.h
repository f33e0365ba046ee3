#pragma once
// BaseOverSeaRPManager: an ad service for builds without ad networks. Every rewarded show succeeds at
// once with an empty reply, the earning switch is always on, the other operations only log or do
// nothing. It reports nothing and never calls the game callback. AdServiceLocator does not hand it out.

#include "ads/IAdService.h"

#include <functional>
#include <string>

namespace zeph {

class BaseOverSeaRPManager : public IAdService {
  public:
    static BaseOverSeaRPManager& Instance();

    void MaxSdkInit() {}
    void IronSourceSDKInit() {}

    void Init() override {}
    void ShowReward(bool isReward, RewardCallback callback) override;
    void ShowRewardInterAd() override {}
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    void DestroyBanner() override {}
    void ShowMRecAds() override {}
    void HideMRec() override {}
    void DestroyMRec() override {}
    bool EarningSwitch() override { return true; }

  private:
    std::function<void(bool, const std::string&)> rewardNotify_;
    bool showSucceeds_ = true;
};

}  // namespace zeph
