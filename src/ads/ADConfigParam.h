#pragma once
// ADConfigParam: the MAX ad units in use. The MAX pool makes the best loaded units current; the MAX
// wrapper and the network choice show on them; the app-open unit comes from the strategy when it lists
// one.

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

struct ADConfigParam {
    static constexpr std::string_view kDefaultAppOpenUnitId = "1cfcbcacaa867a6c";
    static constexpr std::string_view RewardedInterstitialAdUnitId =
        "ENTER_ANDROID_RewardedInterstitial_AD_UNIT_ID_HERE";
    static constexpr std::string_view MRecAdUnitId = "ENTER_ANDROID_MREC_AD_UNIT_ID_HERE";

    std::string AppOpenUnitId{kDefaultAppOpenUnitId};
    std::optional<std::string> CurrentInterstitialAdUnitId;
    std::optional<std::string> CurrentRewardedAdUnitId;
    std::optional<std::string> CurrentBannerAdUnitId;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;

    static ADConfigParam& Instance() {
        static ADConfigParam instance;
        return instance;
    }
    static void ResetForTests() { Instance() = ADConfigParam{}; }
};

}  // namespace zeph
