/*
 * Answers ad requests with log lines alone, so callers can route to this network without a special
 * case. No method here writes to the revenue fields or reports a result back, so a caller must not
 * wait for one.
 */
#include "ads/IronSourceADInitialize.h"

#include "ads/OverSeaADBiddingManager.h"
#include "engine/core/Log.h"
#include "online/OSDataManager.h"

namespace zeph {

IronSourceADInitialize& IronSourceADInitialize::Instance() {
    static IronSourceADInitialize instance;
    return instance;
}

void IronSourceADInitialize::ShowRewardedVideo() {
    engine::log::Info("IronSource ShowRewardedVideo");
    // curAtid is set by ShowRewardOrInter for the latest rewarded request, which ties this log
    // line to that request.
    engine::log::Info("IronSource ShowRewardedVideo  + uuid  {}",
                      OverSeaADBiddingManager::Instance().curAtid);
}

void IronSourceADInitialize::LoadBanner() {
    engine::log::Info("IronSource LoadBanner");
}

void IronSourceADInitialize::DestroyBanner() {
    engine::log::Info("IronSource DestroyBanner");
}

void IronSourceADInitialize::HideBanner() {
    engine::log::Info("IronSource HideBanner");
}

void IronSourceADInitialize::LoadInterstitial() {
    engine::log::Info("IronSource LoadInterstitialButtonClicked");
}

void IronSourceADInitialize::ShowInterstitial() {
    engine::log::Info("IronSource ShowInterstitial");
}

void IronSourceADInitialize::LoadManualRewardedVideo() {
    (void)OSDataManager::Instance();
}

void IronSourceADInitialize::OnApplicationPause(bool paused) {
    engine::log::Info("IronSource OnApplicationPause {}", paused ? "True" : "False");
}

}  // namespace zeph
