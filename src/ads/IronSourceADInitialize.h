#pragma once
// IronSourceADInitialize: where an ironSource integration would sit. It calls no SDK; each operation
// writes its log line, and its values stay at 0 and empty, so ironSource never enters a bid table and a
// banner routed to it shows nothing.

#include <optional>
#include <string>

namespace zeph {

class IronSourceADInitialize {
  public:
    static IronSourceADInitialize& Instance();

    double RewardedAdRevenue = 0.0;
    double InterstitialAdRevenue = 0.0;
    [[nodiscard]] double BannerAdRevenue() const { return 0.0; }
    [[nodiscard]] const std::optional<std::string>& adNetwork() const { return adNetwork_; }
    [[nodiscard]] const std::optional<std::string>& adInterNetwork() const { return adNetwork_; }
    std::string rewardPlacement;
    bool isLoadReward = true;

    void ShowRewardedVideo();
    void LoadBanner();
    void DestroyBanner();
    void HideBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadManualRewardedVideo();
    void InitEvent() {}
    void OnApplicationPause(bool paused);

  private:
    std::optional<std::string> adNetwork_;
};

}  // namespace zeph
