#pragma once
// OverSeaRPManager: the ad facade, the IAdService the game gets from AdServiceLocator. It owns no ad
// logic: every operation writes its trace line and forwards to the network choice. It also fills the
// online session's ad slots (start the networks, the earning switch, the report's answers), so that
// a report answers the show it belongs to. One instance for the whole run.

#include "ads/IAdService.h"

#include <functional>
#include <optional>

namespace zeph {

class OverSeaRPManager : public IAdService {
  public:
    static OverSeaRPManager& Instance();
    // Points the online session's ad slots at the facade (done once at start; again after a test
    // emptied them).
    static void InstallSlots();

    bool isMaxAD = false;

    // The game callback that ends every rewarded show (shared with every ad service).
    static void SetGameCallback(std::function<void(bool)> callback);
    void AddAdEndForGameListener(std::function<void(bool)> listener);
    // Not supported: throws std::logic_error.
    void AddOnReward(std::function<void(bool, int, int)> listener);
    void ShowSplashAds(std::function<void()> onDone);

    void Init() override;
    void ShowReward(bool isReward, RewardCallback callback) override;
    void ShowRewardInterAd() override;
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    void DestroyBanner() override;
    void ShowMRecAds() override;
    void HideMRec() override;
    void DestroyMRec() override;
    bool EarningSwitch() override;

  private:
    OverSeaRPManager() = default;
    std::function<void()> splashCallback_;
};

}  // namespace zeph
