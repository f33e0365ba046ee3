#pragma once
// AdFacadeSlots: what the online session calls on the ad facade (start it, read its earning switch,
// answer the screen that asked for a rewarded ad, start one network after a key arrived, pass a reward
// report's outcome to the pending rewarded show, name the rewarded, interstitial and banner placements).
// The ad service fills the slots when it is made; an empty slot is answered here: Init is counted, the
// earning switch is read from the saved strategy, the placements are empty, the other calls do nothing.

#include "online/records/RewardData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zeph {

struct AdFacadeSlots {
    std::function<void()> init;
    std::function<bool()> earningSwitch;
    std::function<void(bool)> gameCallback;
    std::function<void()> initMax;
    std::function<void()> initTopOn;
    std::function<void(bool, const Reply<RewardResponseData>&)> rewardShowCallback;
    std::function<std::string()> rewardPlacementId;
    std::function<std::string()> interPlacementId;
    std::function<std::string()> bannerPlacementId;

    // During GameCallback and RewardShowCallback: the show the answer belongs to (0: none named).
    std::uint64_t answeringShow = 0;

    int initCalls = 0;
    int initMaxCalls = 0;
    int initTopOnCalls = 0;

    static AdFacadeSlots& Current();
    // Empty slots and no counts (tests).
    static void Reset();

    // On exactly when the saved strategy's `earningSwitch` is 1; off without a saved strategy.
    [[nodiscard]] static bool StoredEarningSwitch();

    void Init();
    [[nodiscard]] bool EarningSwitch() const;
    void GameCallback(bool success, std::uint64_t showId = 0);
    void InitMax();
    void InitTopOn();
    void RewardShowCallback(bool success, const Reply<RewardResponseData>& reply, std::uint64_t showId = 0);
    [[nodiscard]] std::string RewardPlacementId() const;
    [[nodiscard]] std::string InterPlacementId() const;
    [[nodiscard]] std::string BannerPlacementId() const;
};

}  // namespace zeph
