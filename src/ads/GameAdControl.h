#pragma once
// GameAdControl: the screens' way to a rewarded video. ShowRewardAsync answers with the show's first
// answer (true only for a completed reward); later answers of the same show are ignored, and a show that
// never answers leaves its task waiting. Interstitial pacing after declined rewards is not run here.

#include "ads/IAdService.h"
#include "engine/task/Task.h"

namespace zeph {

class GameAdControl {
  public:
    static engine::Task<bool> ShowRewardAsync(bool isReward);
    // The same show; `callback` hears the first answer only.
    static void ShowReward(bool isReward, std::function<void(bool)> callback);
    // Counts a declined reward; the interstitial it may bring is not shown by this build.
    static void OnRewardDeclined();
    [[nodiscard]] static int DeclinedCount();
    static void ResetForTests();
};

// PassLvAdManager: the count of level passes without an ad; the screens reset it after a paid video.
class PassLvAdManager {
  public:
    static void SetNotShowAdCount(int count);
    [[nodiscard]] static int NotShowAdCount();
};

}  // namespace zeph
