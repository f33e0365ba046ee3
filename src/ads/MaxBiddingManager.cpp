/*
 * Connects two unit pools, one for each kind of full-screen ad, to the MAX network. The
 * constructor gives each pool functions that list its units, test and load one, value an ad by its
 * revenue and publish the best unit's id for the show code to read. The pools do the choosing, and
 * the differences between the kinds stay in these functions.
 */
#include "ads/MaxBiddingManager.h"

#include "ads/ADConfigParam.h"
#include "ads/MaxADInitialize.h"
#include "engine/core/Log.h"
#include "online/AdFacadeSlots.h"
#include "online/OSDataManager.h"

#include <memory>

namespace zeph {

namespace {

std::unique_ptr<MaxBiddingManager>& Slot() {
    static std::unique_ptr<MaxBiddingManager> instance;
    return instance;
}

// The strategy's MAX list of one kind, kept for the length of one initialisation.
const std::vector<std::string>* MaxList(bool rewarded) {
    // One list serves both kinds and is overwritten by the next call, so the returned pointer must
    // not be kept beyond that. Null means no MAX ids at all; an empty list means none of this
    // kind.
    static std::vector<std::string> list;
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    if (!strategy || !strategy->data || !strategy->data->adConf || !strategy->data->adConf->MAX_ID)
        return nullptr;
    const MAXID& ids = *strategy->data->adConf->MAX_ID;
    list = rewarded ? ids.REWARDED_VIDEO : ids.INTERSTITIAL;
    return &list;
}

}  // namespace

MaxBiddingManager& MaxBiddingManager::Instance() {
    if (!Slot()) Slot().reset(new MaxBiddingManager());
    return *Slot();
}

void MaxBiddingManager::ResetForTests() {
    Slot().reset();
    onShowFailed = nullptr;
}

MaxBiddingManager::MaxBiddingManager()
    : inter({[] { return MaxList(false); },
             [](const std::string& id) { return platform::ads::MaxNetwork::Get().IsInterstitialReady(id); },
             [](const std::string& id) { return MaxADInitialize::Instance().LoadInterstitial(id); },
             [](const AdInfo& info) { return info.Revenue; },
             [](const std::string& id, const AdInfo&) {
                 ADConfigParam::Instance().CurrentInterstitialAdUnitId = id;
             },
             [] {
                 engine::log::Info("{}", AdFacadeSlots::StoredEarningSwitch() ? "True" : "False");
                 engine::log::Info("初始化插屏视频");
             },
             nullptr}),
      reward({[] { return MaxList(true); },
              [](const std::string& id) { return platform::ads::MaxNetwork::Get().IsRewardedAdReady(id); },
              [](const std::string& id) { return MaxADInitialize::Instance().LoadRewardedAd(id); },
              [](const AdInfo& info) { return info.Revenue; },
              [](const std::string& id, const AdInfo&) {
                  ADConfigParam::Instance().CurrentRewardedAdUnitId = id;
              },
              [] { engine::log::Info("初始化max激励视频"); }, nullptr}) {
    // Copies the delay into both pools once, so a later change of this class's own field does not
    // reach them.
    inter.reloadAfterFailMs = reward.reloadAfterFailMs = reloadAfterFailMs;
}

// The order matters: the first call stores the app-open unit id that the second one reads.
void MaxBiddingManager::InitAppOpen() {
    MaxADInitialize::Instance().InitializeAppOpenAds();
    MaxADInitialize::Instance().ShowAdIfReady();
}

}  // namespace zeph
