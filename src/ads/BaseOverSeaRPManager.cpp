/*
 * Answers the ad service's calls locally, without any network, on the caller's own stack.
 */
#include "ads/BaseOverSeaRPManager.h"

#include "engine/core/Log.h"

namespace zeph {

BaseOverSeaRPManager& BaseOverSeaRPManager::Instance() {
    static BaseOverSeaRPManager instance;
    return instance;
}

// The callback runs before this returns, so a caller must have its state ready beforehand. The
// reward flag is ignored, and an empty callback is allowed.
void BaseOverSeaRPManager::ShowReward(bool, RewardCallback callback) {
    if (rewardNotify_) rewardNotify_(showSucceeds_, "1");
    engine::log::Info("激励视屏播放成功");
    if (callback) callback(showSucceeds_, RewardResponseData{});
}

void BaseOverSeaRPManager::ShowInterAd() {
    engine::log::Info("插屏播放");
}

void BaseOverSeaRPManager::ShowBanner() {
    engine::log::Info("Banner播放");
}

void BaseOverSeaRPManager::CloseBanner() {
    engine::log::Info("Banner关闭");
}

}  // namespace zeph
