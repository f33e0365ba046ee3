/*
 * Supplies the two TopOn pools with what they need: the placement list, readiness, loading, the
 * bid value and where to put the chosen placement. Loading goes to TopAdManager, whose awaited
 * result comes back to the pool, and the pool's choice is written to the static ids that
 * TopAdManager shows from.
 */
#include "ads/TopOnBiddingManager.h"

#include "ads/TopAdManager.h"
#include "engine/core/Log.h"
#include "online/OSDataManager.h"
#include "platform/ads/TopOnNetwork.h"

#include <memory>

namespace zeph {

namespace {

std::unique_ptr<TopOnBiddingManager>& Slot() {
    static std::unique_ptr<TopOnBiddingManager> instance;
    return instance;
}

// Returns null when the strategy has no TopOn ids; an empty list still gives a pointer. Both kinds
// share one static list, so the next call overwrites it, and a caller must finish with it or copy
// it first.
const std::vector<std::string>* TopOnList(bool rewarded) {
    static std::vector<std::string> list;
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    if (!strategy || !strategy->data || !strategy->data->adConf || !strategy->data->adConf->TOPON_ID)
        return nullptr;
    const TopOn& ids = *strategy->data->adConf->TOPON_ID;
    list = rewarded ? ids.REWARDED_VIDEO : ids.INTERSTITIAL;
    return &list;
}

}  // namespace

TopOnBiddingManager& TopOnBiddingManager::Instance() {
    if (!Slot()) Slot().reset(new TopOnBiddingManager());
    return *Slot();
}

void TopOnBiddingManager::ResetForTests() {
    Slot().reset();
    // onShowFailed is static and would survive the instance, so it is cleared separately.
    onShowFailed = nullptr;
}

TopOnBiddingManager::TopOnBiddingManager()
    : inter({[] { return TopOnList(false); },
             [](const std::string& id) {
                 return platform::ads::TopOnNetwork::Get().HasInterstitialAdReady(id);
             },
             [](const std::string& id) { return TopAdManager::Instance().LoadInterstitial(id); },
             [](const TopOnAdResult& r) { return r.Ecpm(); },
             [](const std::string& id, const TopOnAdResult&) {
                 TopAdManager::mPlacementId_interstitial_all = id;
             },
             [] { engine::log::Info("初始化插屏视频"); },
             [] { engine::log::Info(" Topon isInterLoading  False"); }}),
      reward({[] { return TopOnList(true); },
              [](const std::string& id) { return platform::ads::TopOnNetwork::Get().HasVideoAdReady(id); },
              [](const std::string& id) { return TopAdManager::Instance().LoadRewardedAd(id); },
              [](const TopOnAdResult& r) { return r.Ecpm(); },
              [](const std::string& id, const TopOnAdResult&) {
                  TopAdManager::mPlacementId_rewardvideo_all = id;
              },
              [] { engine::log::Info("初始化Top激励视频"); },
              [] { engine::log::Info(" Topon isRewardLoading False"); }}) {
    // Copied once, at construction: changing the manager's own reloadAfterFailMs later does not
    // reach the pools.
    inter.reloadAfterFailMs = reward.reloadAfterFailMs = reloadAfterFailMs;
}

}  // namespace zeph
