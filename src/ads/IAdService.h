#pragma once
// IAdService: the eleven ad operations the game reaches the ad networks through, in their fixed slot
// order. ShowReward answers through its callback: (true, the server's reply) for a paid reward, (false,
// nothing) for a show that failed or could not start; a show the player closes early answers nothing.

#include "online/records/RewardData.h"

#include <functional>
#include <optional>

namespace zeph {

using RewardCallback = std::function<void(bool success, const std::optional<RewardResponseData>& reply)>;

class IAdService {
  public:
    virtual ~IAdService() = default;
    virtual void Init() = 0;
    virtual void ShowReward(bool isReward, RewardCallback callback) = 0;
    virtual void ShowRewardInterAd() = 0;
    virtual void ShowInterAd() = 0;
    virtual void ShowBanner() = 0;
    virtual void CloseBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowMRecAds() = 0;
    virtual void HideMRec() = 0;
    virtual void DestroyMRec() = 0;
    virtual bool EarningSwitch() = 0;
};

}  // namespace zeph
