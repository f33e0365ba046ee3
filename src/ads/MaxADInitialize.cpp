/*
 * Hooks handlers to the MAX event lists and carries their results into the rest of the ad code.
 * For loading, a completion source waits in pendingLoads under its unit id until the loaded or
 * failed handler completes it. For showing, the displayed handler notes the time and the show on
 * screen, and a later reward or close event turns these into a report for OverSeaADBiddingManager.
 * Init has to run before the first load, because nothing but these handlers answers an awaited
 * load.
 */
#include "ads/MaxADInitialize.h"

#include "ads/ADConfigParam.h"
#include "ads/AdEnvironment.h"
#include "ads/MaxBiddingManager.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/internal/SessionHooks.h"
#include "device_analytics/AttributionTracker.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "device_analytics/TrackEventKeys.h"
#include "engine/core/Log.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

#include <cmath>

namespace zeph {

namespace log = engine::log;
using adsession::ClearEffectiveClick;
using adsession::Country;
using adsession::Ta;
using platform::ads::MaxErrorInfo;
using platform::ads::MaxNetwork;

namespace {

// Without a session the display goes uncounted there, while the rest of the calling handler still
// runs.
void Reported() {
    if (OSGameManager* session = OSGameManager::I()) session->StartReported();
}

void RewardTenjin() {
    if (OSGameManager* session = OSGameManager::I()) session->AdRewardTenjin();
}

// Every optional level is tested before it is read. The configuration is returned by value, so the
// caller's copy does not depend on the stored strategy staying as it was.
std::optional<AdConf> StoredAdConf() {
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    if (!strategy || !strategy->data || !strategy->data->adConf) return std::nullopt;
    return strategy->data->adConf;
}

}  // namespace

// Repeated calls do no harm: each of the two functions has its own flag and returns early once its
// handlers are in place.
void MaxADInitialize::Init() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// A revenue of 0.0125 for one display gives an ecpm of about 12.5, and begin 1000 with end 31000
// gives a duration of 30000 ms. The finite check comes after the multiplication because that step
// can overflow by itself: 1e37 fits a float, 1e40 does not, so it is reported as 0.
RewardRequestData MaxADInitialize::BuildReport(const AdInfo& info, bool interstitial, const std::string& atid,
                                               std::int64_t begin, std::int64_t end) {
    RewardRequestData r;
    // The product is formed in single precision, as the report's field is.
    r.ecpm = static_cast<float>(info.Revenue) * 1000.0f;
    // JSON has no infinite or undefined numbers: such a revenue reports 0.
    if (!std::isfinite(r.ecpm)) {
        log::Warn("MAX: the shown ad's revenue is not a finite number; the report says 0");
        r.ecpm = 0.0f;
    }
    r.atid = atid;
    r.auid = info.AdUnitIdentifier;
    r.pbTs = begin;
    r.peTs = end;
    r.pDur = end - begin;
    r.adPlatform = interstitial ? "MAX" : "Max";
    r.adNetwork = info.NetworkName;
    r.adFormat = info.AdFormat;
    // Without device information the user source keeps the record's default.
    if (const auto& device = OSDataManager::Instance().deviceInfo) r.userSrc = device->userSrc;
    r.lastC = AdEnvironment::LastC();
    return r;
}

// Joins the ad that was displayed to the request that asked for it, then hands over the report. It
// relies on the handlers having stored the start and end times already.
void MaxADInitialize::ConfirmReward(const AdInfo& info, bool interstitial) {
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    // The show noted at display comes first, since another request may have been made by the time
    // the reward arrives. The choice's own showing show is used when no show was noted.
    const std::shared_ptr<AdShow> show = displayedShow_ ? displayedShow_ : choice.ShowingShow();
    // curAtid is overwritten by the next rewarded request, so the id kept in the show is
    // preferred; curAtid serves when there is no show at all.
    const std::string atid = show ? show->atid : choice.curAtid;
    // The end of the duration differs by kind: an interstitial counts up to its close, a rewarded
    // ad up to the moment the reward was granted, even if it stays on screen longer.
    const RewardRequestData report = interstitial
                                         ? BuildReport(info, true, atid, interStartTime, interEndTime)
                                         : BuildReport(info, false, atid, videoStartTime, videoRewardTime);
    // ReportReward itself drops a second confirmation of the same show, so there is no check here.
    // The coin data below is replaced in either case.
    choice.ReportReward(show, report);
    if (ThinkingAnalyticsManager* ta = Ta())
        ta->tACoinData = TACoinData{Country(), interstitial ? "INTER" : "REWARDED", "MAX", info.NetworkName};
}

// Answers the load waiting for this unit, with nothing standing for a failed load. An event for a
// unit that was not requested through Load finds no entry and is ignored. The entry stays in the
// map after completion until a new load of the unit replaces its source.
void MaxADInitialize::Complete(const std::string& unit, std::optional<AdInfo> info) {
    const auto it = pendingLoads.find(unit);
    if (it == pendingLoads.end()) return;
    // Works on a copy of the handle, since completing it may run the awaiter's code, and that code
    // may call Load and overwrite the map entry.
    engine::CompletionSource<std::optional<AdInfo>> source = it->second;
    source.TrySetResult(std::move(info));
}

// The unit id is taken by value because this is a coroutine: a reference could outlive its string
// once the function suspends. Both kinds of ad share the one map, so the key must be unique across
// them.
engine::Task<std::optional<MaxADInitialize::AdInfo>> MaxADInitialize::Load(std::string unit, bool rewarded) {
    // Copies of a completion source refer to the same result, which is why the handler can
    // complete the copy in the map while this function awaits the local one.
    engine::CompletionSource<std::optional<AdInfo>> source;
    const auto it = pendingLoads.find(unit);
    if (it != pendingLoads.end()) {
        // The replaced load's awaiter hears nothing at once rather than waiting for an event that now
        // belongs to the new load.
        engine::CompletionSource<std::optional<AdInfo>> replaced = it->second;
        // The new source is stored before the old one is answered. The old awaiter may react by
        // loading the unit again, and must then find the current entry rather than the one being
        // replaced.
        it->second = source;
        replaced.TrySetResult(std::nullopt);
    } else {
        pendingLoads.emplace(unit, source);
    }
    // The network is asked after the source is registered, so that an event raised during the call
    // already finds an entry to complete.
    if (rewarded) {
        MaxNetwork::Get().LoadRewardedAd(unit);
    } else {
        MaxNetwork::Get().LoadInterstitial(unit);
    }
    co_return co_await source;
}

engine::Task<std::optional<MaxADInitialize::AdInfo>> MaxADInitialize::LoadInterstitial(std::string interId) {
    return Load(std::move(interId), false);
}

engine::Task<std::optional<MaxADInitialize::AdInfo>> MaxADInitialize::LoadRewardedAd(std::string interId) {
    return Load(std::move(interId), true);
}

// The flag keeps the handlers from being added twice; a second set would count each display twice
// and run the close handling twice. The handlers capture nothing and look up the managers when
// they run.
void MaxADInitialize::InitializeInterstitialAds() {
    if (interCallbacksSet) return;
    interCallbacksSet = true;
    auto& e = MaxNetwork::Get().Interstitial;
    e.OnAdLoadedEvent.Add([](const std::string& unit, const AdInfo& info) {
        log::Info("Max-- Interstitial loaded{} + Interstitial Ad Revenue + {}", info.ToString(),
                  info.Revenue);
        Instance().Complete(unit, info);
    });
    e.OnAdLoadFailedEvent.Add([](const std::string& unit, const MaxErrorInfo& error) {
        // Counts the failure without asking for another load here; the pool that awaited this load
        // receives nothing and works with its own delay after a failure.
        ++ADConfigParam::Instance().interstitialRetryAttempt;
        log::Info("Max-- Interstitial failed to load with error code: {}", error.CodeName());
        Instance().Complete(unit, std::nullopt);
    });
    e.OnAdDisplayedEvent.Add([](const std::string& unit, const AdInfo& info) {
        MaxADInitialize& self = Instance();
        self.interStartTime = AdEnvironment::NowMs();
        // ShowInterAsReward sets this flag before asking for the display and ShowInterAd clears
        // it, so by now it tells which of the two started the ad. It selects the analytics events
        // and decides whether a reward is owed at the close.
        const bool asReward = MaxBiddingManager::Instance().isInterAsReward;
        if (asReward) {
            // Noted now because a later request can change the showing show before this ad is
            // closed.
            self.displayedShow_ = OverSeaADBiddingManager::Instance().ShowingShow();
            ClearEffectiveClick();
            if (ThinkingAnalyticsManager* ta = Ta()) {
                ta->TrackAd_ShowEvent();
                ta->TrackAd_RevenueEvent(Country(), "INTER", "MAX", info.Revenue, unit, info.NetworkName,
                                         info.Placement);
            }
        } else if (ThinkingAnalyticsManager* ta = Ta()) {
            ta->TrackInterstitial_Ad_ShowEvent();
            ta->TrackInterstitial_Ad_RevenueEvent(Country(), "Interstitial", "MAX", info.Revenue, unit,
                                                  info.NetworkName, info.Placement);
        }
        // The displayed unit leaves the pool here, so that a used ad is not offered as the best
        // bid again.
        MaxBiddingManager::Instance().OnInterstitialShown(unit);
        Reported();
        // An interstitial shown in place of a rewarded ad counts as one for this tracker; an
        // ordinary interstitial is counted by the line above alone.
        if (asReward) RewardTenjin();
    });
    e.OnAdDisplayFailedEvent.Add([](const std::string&, const MaxErrorInfo& error, const AdInfo&) {
        log::Info("Interstitial failed to display with error code: {}", error.CodeName());
        MaxBiddingManager& pool = MaxBiddingManager::Instance();
        // Nobody waits for the answer to an ordinary interstitial, so its failure is logged and
        // nothing more.
        if (!pool.isInterAsReward) return;
        // The flag is cleared before the callback because the callback answers the player's
        // request, and code reached from there may start another show that sets the flag again.
        pool.isInterAsReward = false;
        ClearEffectiveClick();
        if (MaxBiddingManager::onShowFailed) MaxBiddingManager::onShowFailed();
    });
    // The close is what earns the reward for an interstitial shown as reward, so the order
    // matters: the end time is stored first, ConfirmReward then reads it together with the noted
    // show, and after that the flag and the show are cleared for the next ad.
    e.OnAdHiddenEvent.Add([](const std::string&, const AdInfo& info) {
        log::Info("Max-- Interstitial dismissed");
        MaxADInitialize& self = Instance();
        self.interEndTime = AdEnvironment::NowMs();
        MaxBiddingManager& pool = MaxBiddingManager::Instance();
        if (pool.isInterAsReward) self.ConfirmReward(info, true);
        pool.isInterAsReward = false;
        self.displayedShow_.reset();
        // Starts the reload without waiting for it; the delay is the pool manager's
        // reloadAfterShowMs, 1000 ms by default.
        pool.ReloadInterstitialsAfter(pool.reloadAfterShowMs).Forget();
    });
    e.OnAdRevenuePaidEvent.Add([](const std::string&, const AdInfo& info) {
        log::Info("Interstitial revenue paid");
        if (ThinkingAnalyticsManager* ta = Ta())
            ta->TrackEvent("OnInterstitialRevenueEvent_Max",
                           {{"OnInterstitialRevenueEvent_Max", info.ToString()}});
    });
}

// Follows the same once-only pattern as the interstitial handlers. The difference lies in the
// reward: it has its own event, which may come before or after the close, so the close handler
// reports nothing and starts the grace instead.
void MaxADInitialize::InitializeRewardedAds() {
    if (rewardCallbacksSet) return;
    rewardCallbacksSet = true;
    auto& e = MaxNetwork::Get().Rewarded;
    e.OnAdLoadedEvent.Add([](const std::string& unit, const AdInfo& info) {
        log::Info("Max-- Rewarded ad loaded{}{} + Rewarded ad Revenue + {}", info.ToString(),
                  info.WaterfallName, info.Revenue);
        Instance().Complete(unit, info);
    });
    e.OnAdLoadFailedEvent.Add([](const std::string& unit, const MaxErrorInfo& error) {
        ++ADConfigParam::Instance().rewardedRetryAttempt;
        log::Info("Max-- Rewarded ad failed to load with error code: {}", error.CodeName());
        Instance().Complete(unit, std::nullopt);
    });
    e.OnAdDisplayedEvent.Add([](const std::string& unit, const AdInfo& info) {
        log::Info("Max-- Rewarded ad displayed");
        MaxADInitialize& self = Instance();
        // Stays set after the close, so a reward event that arrives late can still be matched to
        // its show.
        self.displayedShow_ = OverSeaADBiddingManager::Instance().ShowingShow();
        ClearEffectiveClick();
        // Start of the duration in the report; the reward handler supplies the end.
        self.videoStartTime = AdEnvironment::NowMs();
        log::Info("videoStartTime {}", self.videoStartTime);
        AttributionTracker::Instance().TrackEvent(TrackEventKeys::adBegin);
        if (ThinkingAnalyticsManager* ta = Ta()) {
            ta->TrackAd_ShowEvent();
            ta->TrackAd_RevenueEvent(Country(), "REWARDED", "MAX", info.Revenue, unit, info.NetworkName,
                                     info.Placement);
        }
        MaxBiddingManager::Instance().OnRewardedShown(unit);
        Reported();
        RewardTenjin();
    });
    e.OnAdDisplayFailedEvent.Add([](const std::string&, const MaxErrorInfo& error, const AdInfo&) {
        log::Info("Rewarded ad failed to display with error code: {}", error.CodeName());
        // A rewarded ad has a player waiting for its answer, so unlike the interstitial handler
        // this one calls the failure callback without testing a flag.
        ClearEffectiveClick();
        if (MaxBiddingManager::onShowFailed) MaxBiddingManager::onShowFailed();
    });
    e.OnAdClickedEvent.Add([](const std::string&, const AdInfo&) { log::Info("Rewarded ad clicked"); });
    e.OnAdHiddenEvent.Add([](const std::string&, const AdInfo&) {
        log::Info("Rewarded ad dismissed");
        MaxADInitialize& self = Instance();
        // The network may still confirm the reward; the show's grace decides.
        OverSeaADBiddingManager::Instance().StartRewardGrace(self.displayedShow_);
        MaxBiddingManager& pool = MaxBiddingManager::Instance();
        pool.ReloadRewardedAfter(pool.reloadAfterShowMs).Forget();
    });
    // The second string and the integer are left unnamed because nothing from them enters the
    // report; the time of the event and the ad's own information do.
    e.OnAdReceivedRewardEvent.Add([](const std::string&, const std::string&, int, const AdInfo& info) {
        log::Info("Max-- Rewarded ad received reward");
        MaxADInitialize& self = Instance();
        // Stored before ConfirmReward, which reads it as the end of the report's duration.
        self.videoRewardTime = AdEnvironment::NowMs();
        log::Info("videoRewardTime {}", self.videoRewardTime);
        self.ConfirmReward(info, false);
    });
    e.OnAdRevenuePaidEvent.Add([](const std::string&, const AdInfo& info) {
        log::Info("Rewarded ad revenue paid");
        if (ThinkingAnalyticsManager* ta = Ta())
            ta->TrackEvent("OnRewardedAdRevenueEvent_Max",
                           {{"OnRewardedAdRevenueEvent_Max", info.ToString()}});
    });
}

// Hooks the dismissal and takes the first SPLASH id as the app-open unit. When the strategy lists
// none, the unit id already in ADConfigParam stays in use. InitAppOpen calls this before
// ShowAdIfReady, which reads that id.
void MaxADInitialize::InitializeAppOpenAds() {
    MaxNetwork::Get().AppOpen.OnAdHiddenEvent.Add(
        [](const std::string& unit, const AdInfo& info) { Instance().OnAppOpenDismissedEvent(unit, info); });
    appOpenHooked_ = true;
    const auto conf = StoredAdConf();
    if (conf && conf->MAX_ID && !conf->MAX_ID->SPLASH.empty())
        ADConfigParam::Instance().AppOpenUnitId = conf->MAX_ID->SPLASH.front();
}

// Shows the ad if one is loaded; otherwise it starts a load and shows nothing this time. The ad
// then waits for the next call, usually the app's next return to the foreground.
void MaxADInitialize::ShowAdIfReady() {
    const std::string& unit = ADConfigParam::Instance().AppOpenUnitId;
    if (MaxNetwork::Get().IsAppOpenAdReady(unit)) {
        MaxNetwork::Get().ShowAppOpenAd(unit);
        return;
    }
    MaxNetwork::Get().LoadAppOpenAd(unit);
    log::Info("开屏没准备好");
}

// Revenue is recorded at the dismissal rather than at the display. The next ad is requested
// straight away, so that a later call of ShowAdIfReady can find it ready.
void MaxADInitialize::OnAppOpenDismissedEvent(const std::string& unitId, const AdInfo& adInfo) {
    if (ThinkingAnalyticsManager* ta = Ta())
        ta->TrackSPLASH_RevenueEvent(Country(), "SPLASH", "MAX", adInfo.Revenue, unitId, adInfo.NetworkName,
                                     adInfo.Placement);
    MaxNetwork::Get().LoadAppOpenAd(ADConfigParam::Instance().AppOpenUnitId);
}

void MaxADInitialize::OnApplicationPause(bool paused) {
    log::Info("ceshi kaip");
    // Going to the background needs no action; the return is the moment to show an app-open ad.
    if (paused) return;
    log::Info("加载开屏");
    ShowAdIfReady();
}

// Handlers are added on the first call, while the banner itself is created from the current
// strategy whenever this runs. If the first call finds no banner unit, a later one can still
// create the banner with the handlers in place.
void MaxADInitialize::InitializeBannerAds() {
    MaxNetwork& max = MaxNetwork::Get();
    if (!bannerCallbacksSet) {
        bannerCallbacksSet = true;
        max.Banner.OnAdLoadedEvent.Add([](const std::string&, const AdInfo& info) {
            log::Info("Banner ad loaded{} + Banner ad Revenue + {}", info.ToString(), info.Revenue);
            // The stored ad is MAX's offer when ShowBanner chooses between the networks.
            MaxBiddingManager::Instance().bannerAd = info;
        });
        max.Banner.OnAdLoadFailedEvent.Add([](const std::string&, const MaxErrorInfo& error) {
            log::Info("Banner ad failed to load with error code: {}", error.CodeName());
            // Withdrawn before the new request, so that ShowBanner does not choose a banner that
            // failed to load.
            MaxBiddingManager::Instance().bannerAd.reset();
            MaxNetwork::Get().LoadBanner(ADConfigParam::Instance().CurrentBannerAdUnitId.value_or(""));
        });
        max.Banner.OnAdClickedEvent.Add(
            [](const std::string&, const AdInfo&) { log::Info("Banner ad clicked"); });
        max.Banner.OnAdRevenuePaidEvent.Add([](const std::string&, const AdInfo&) {
            log::Info("Banner ad revenue paid");
            // A paid impression runs the choice of banner network again, with the latest loaded ad
            // as MAX's offer.
            OverSeaADBiddingManager::Instance().ShowBanner();
        });
    }
    const auto conf = StoredAdConf();
    if (!conf || !conf->MAX_ID || conf->MAX_ID->BANNER.empty()) return;
    const std::string unit = conf->MAX_ID->BANNER.front();
    // Stored before the banner is created because the load-failed handler and the show and hide
    // operations take the unit id from here.
    ADConfigParam::Instance().CurrentBannerAdUnitId = unit;
    max.CreateBanner(unit, "BottomCenter");
    max.SetBannerBackgroundColor(unit, 0.0f, 0.0f, 0.0f, 1.0f);
}

// MRec events are logged and lead to no bookkeeping. The unit id comes from ADConfigParam itself,
// so creating the MRec needs no strategy data.
void MaxADInitialize::InitializeMRecAds() {
    MaxNetwork& max = MaxNetwork::Get();
    max.MRec.OnAdLoadedEvent.Add([](const std::string&, const AdInfo&) { log::Info("MRec ad loaded"); });
    max.MRec.OnAdLoadFailedEvent.Add([](const std::string&, const MaxErrorInfo& error) {
        log::Info("MRec ad failed to load with error code: {}", error.CodeName());
    });
    max.MRec.OnAdClickedEvent.Add([](const std::string&, const AdInfo&) { log::Info("MRec ad clicked"); });
    max.MRec.OnAdRevenuePaidEvent.Add(
        [](const std::string&, const AdInfo&) { log::Info("MRec ad revenue paid"); });
    max.CreateMRec(std::string(ADConfigParam::MRecAdUnitId), "BottomCenter");
}

void MaxADInitialize::InitializeRewardedInterstitialAds() {
    MaxNetwork& max = MaxNetwork::Get();
    auto& e = max.RewardedInterstitial;
    // The handlers below capture this string by value, since they run long after this function has
    // returned.
    const std::string unit(ADConfigParam::RewardedInterstitialAdUnitId);
    e.OnAdLoadedEvent.Add([](const std::string&, const AdInfo&) {
        log::Info("Rewarded interstitial ad loaded");
        // Set back to 0 by a successful load, so the counter holds the number of failures in a
        // row: two failures, a success and one more failure leave it at 1.
        ADConfigParam::Instance().rewardedInterstitialRetryAttempt = 0;
    });
    e.OnAdLoadFailedEvent.Add([](const std::string&, const MaxErrorInfo& error) {
        ++ADConfigParam::Instance().rewardedInterstitialRetryAttempt;
        log::Info("Rewarded interstitial ad failed to load with error code: {}", error.CodeName());
    });
    e.OnAdDisplayFailedEvent.Add([unit](const std::string&, const MaxErrorInfo& error, const AdInfo&) {
        log::Info("Rewarded interstitial ad failed to display with error code: {}", error.CodeName());
        MaxNetwork::Get().LoadRewardedInterstitialAd(unit);
    });
    e.OnAdDisplayedEvent.Add(
        [](const std::string&, const AdInfo&) { log::Info("Rewarded interstitial ad displayed"); });
    e.OnAdClickedEvent.Add(
        [](const std::string&, const AdInfo&) { log::Info("Rewarded interstitial ad clicked"); });
    e.OnAdHiddenEvent.Add([unit](const std::string&, const AdInfo&) {
        log::Info("Rewarded interstitial ad dismissed");
        // A loaded ad serves one display, so the next one is requested at the close, as it is
        // after a failed display.
        MaxNetwork::Get().LoadRewardedInterstitialAd(unit);
    });
    e.OnAdReceivedRewardEvent.Add([](const std::string&, const std::string&, int, const AdInfo&) {
        log::Info("Rewarded interstitial ad received reward");
    });
    e.OnAdRevenuePaidEvent.Add(
        [](const std::string&, const AdInfo&) { log::Info("Rewarded interstitial ad revenue paid"); });
    // Requested last, when the handlers that react to the result are already in place.
    max.LoadRewardedInterstitialAd(unit);
}

}  // namespace zeph
