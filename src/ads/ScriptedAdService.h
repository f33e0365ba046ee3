#pragma once
// ScriptedAdService: an ad service without ad networks that answers each rewarded show from a script:
// true or false, at once or after some frames, once, twice or never, through the caller's callback and
// the shared game callback, in the facade's order. With the script used up it answers
// with its default. Its earning switch follows the stored ad strategy (earningSwitch 1 means on); the
// other operations only count their calls.

#include "ads/IAdService.h"

#include <deque>
#include <optional>
#include <string>

namespace zeph {

class ScriptedAdService : public IAdService {
  public:
    struct Answer {
        bool success = true;
        int afterFrames = 0;  // 0: before ShowReward returns
        int times = 1;        // 0: never answers; 2: answers twice
        std::optional<RewardResponseData> reply;
    };

    ScriptedAdService& Then(Answer answer) {
        script.push_back(std::move(answer));
        return *this;
    }

    std::deque<Answer> script;
    Answer fallback{true, 30, 1, std::nullopt};  // a placeholder ad of half a second, then the reward
    int shows = 0;
    int bannerShows = 0;
    int bannerDestroys = 0;
    int interShows = 0;

    void Init() override {}
    void ShowReward(bool isReward, RewardCallback callback) override;
    void ShowRewardInterAd() override {}
    void ShowInterAd() override { ++interShows; }
    void ShowBanner() override { ++bannerShows; }
    void CloseBanner() override {}
    void DestroyBanner() override { ++bannerDestroys; }
    void ShowMRecAds() override {}
    void HideMRec() override {}
    void DestroyMRec() override {}
    bool EarningSwitch() override;
};

}  // namespace zeph
