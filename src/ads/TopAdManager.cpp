/*
 * Drives TopOn ads from SDK start to reward report. Init starts the SDK and SetupAds, which
 * subscribes the event handlers before the pools in TopOnBiddingManager begin loading. The pools
 * call back into Load, which parks a completion source per placement; the fill or failure event
 * finishes it through Complete. A show then moves through start, reward and close events, whose
 * handlers share the displayed show, the timestamps and the load GUIDs that ConfirmReward puts
 * into a report. Handlers that change this state run on the main thread, which is why the members
 * carry no locks.
 */
#include "ads/TopAdManager.h"

#include "QelUtils/records/JsonRecord.h"
#include "ads/AdCustomData.h"
#include "ads/AdEnvironment.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/TopOnBiddingManager.h"
#include "ads/TopOnNetworkName.h"
#include "ads/internal/SessionHooks.h"
#include "device_analytics/AttributionTracker.h"
#include "device_analytics/DeviceInfo.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "device_analytics/TrackEventKeys.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/task/Wait.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "platform/ads/TopOnNetwork.h"

#include <cmath>

namespace zeph {

namespace log = engine::log;
using adsession::ClearEffectiveClick;
using adsession::Country;
using adsession::Ta;
using platform::ads::TopOnAdEvent;
using platform::ads::TopOnNetwork;

namespace {

// The analytics revenue of a fill: its price ÷ 1000; 0 for a fill without a usable price.
double Revenue(const TopOnAdResult& r) {
    // A price of 12.5 gives 0.0125 here, while the RewardedAdRevenue and InterAdRevenue fields and
    // the reward report keep the unscaled 12.5. Mixing the two would be wrong by a factor of 1000.
    return r.ecpm ? *r.ecpm / 1000.0 : 0.0;
}

// A handler of the SDK thread: reads the event there and runs `work` on the main thread.
template <class Work>
std::function<void(const TopOnAdEvent&)> OnMain(Work work) {
    return [work](const TopOnAdEvent& e) {
        // The values are copied into a result that owns its strings, so the posted work does not
        // depend on the event object after this handler returns. Read does not fill the error
        // fields, so they are set separately.
        TopOnAdResult result = TopOnAdResult::Read(e.placementId, e.callbackInfo);
        result.errorCode = e.errorCode;
        result.errorMessage = e.errorMessage;
        engine::MainThread::Post([work, result = std::move(result)] {
            // The manager is looked up when the posted work runs, not when the event arrives. If
            // there is none by then, the event is dropped.
            if (TopAdManager* self = TopAdManager::Existing()) work(*self, result);
        });
    };
}

// Touches no manager state, so it can run directly on the SDK's thread. The text is captured by
// value because the handler outlives this call.
std::function<void(const TopOnAdEvent&)> LogOnly(std::string text) {
    return [text](const TopOnAdEvent& e) { log::Info("{}{}", text, e.placementId); };
}

}  // namespace

void TopAdManager::Init() {
    log::Info("初始化TopOn");
    TopOnNetwork& sdk = TopOnNetwork::Get();
    const int consent = sdk.GetDataConsentSet();
    log::Info("Developer DataConsent: {}", consent);
    log::Info("Developer isEUTrafic: {}", sdk.IsEUTraffic() ? "True" : "False");
    // The answer comes on the SDK's thread; the consent dialog opens from the main thread.
    sdk.GetUserLocation([](int code) {
        log::Info("Developer callback didGetUserLocation(): {}", code);
        engine::MainThread::Post([code] {
            TopOnNetwork& network = TopOnNetwork::Get();
            if (code == TopOnNetwork::kLocationInEu &&
                network.GetDataConsentSet() == TopOnNetwork::kConsentUnknown)
                network.ShowGDPRAuth();
        });
    });
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    // Without a strategy, an app key or an app id nothing starts: the SDK is not initialised, no
    // handler is added and no pool loads. Nothing is marked as done either, so a later Init can go
    // through once the data is there.
    if (!strategy || !strategy->data || !strategy->data->adConf) return;
    const AdConf& conf = *strategy->data->adConf;
    if (!conf.topOnAppKey || conf.topOnAppKey->empty() || !conf.topOnAppId || conf.topOnAppId->empty())
        return;
    // The key stays out of the log; the id is not secret.
    log::Info("top id {}", *conf.topOnAppId);
    sdk.InitSDK(*conf.topOnAppId, *conf.topOnAppKey);
    SetupAds();
}

void TopAdManager::SetupAds() {
    // Handlers are added, not replaced, so a second Subscribe would run each of them twice and
    // double the reports. Subscribing also has to come before LoadAd, so that the events of the
    // first loads are heard. Repeated calls skip the subscription but still start the pools.
    if (!subscribed) {
        subscribed = true;
        Subscribe();
    }
    LoadAd();
}

void TopAdManager::LoadAd() {
    // The pools hold load callbacks that lead back to LoadInterstitial and LoadRewardedAd of this
    // class.
    TopOnBiddingManager::Instance().InitAll();
}

// Forgets the latest rewarded fill together with its price, so TopOn has no rewarded bid until the
// next source-filled event. Setting isLoadReward also lets IsHasAd return true again once the SDK
// has no ready video.
void TopAdManager::ResetRewarded() {
    reward_ATAdEventArgs.reset();
    RewardedAdRevenue = 0.0;
    isLoadReward = true;
}

// The interstitial counterpart leaves isLoadInter alone; the load failure handler sets that flag
// itself.
void TopAdManager::ResetInter() {
    inter_ATAdEventArgs.reset();
    InterAdRevenue = 0.0;
}

// Ends the wait of the latest Load for this placement: a result means a fill, an empty optional a
// failure. An event for a placement that was not requested through Load finds no entry and is
// ignored. The entry stays in the map afterwards, so a later event can reach a source that is
// already finished; TrySetResult is used for that reason.
void TopAdManager::Complete(const std::string& placementId, std::optional<TopOnAdResult> result) {
    const auto it = pendingLoads.find(placementId);
    if (it == pendingLoads.end()) return;
    // The source is taken out of the map entry first, so finishing it does not rely on the
    // iterator if resumed code changes pendingLoads.
    engine::CompletionSource<std::optional<TopOnAdResult>> source = it->second;
    source.TrySetResult(std::move(result));
}

std::optional<std::string> TopAdManager::LoadUuid(const std::string& placementId, bool rewarded) const {
    // Index 0 holds rewarded placements and index 1 interstitial ones, here and in requestUuid_. A
    // placement without a load event so far gives an empty optional.
    const auto& loaded = loadedUuid_[rewarded ? 0 : 1];
    const auto it = loaded.find(placementId);
    if (it == loaded.end()) return std::nullopt;
    return it->second;
}

void TopAdManager::Subscribe() {
    TopOnNetwork& sdk = TopOnNetwork::Get();
    auto& r = sdk.rewarded;
    r.onAdLoadEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        self.rewardPlacement = e.placementId;
        self.curTopUuid = self.topLastUuid;
        // The request's GUID is copied at the load event because a newer request may overwrite it
        // while this ad waits to be shown. For example, request A loads and request B follows:
        // requestUuid_ now says B, but loadedUuid_ still says A until B's own load event. This
        // event does not finish the awaited load; the source-filled event does.
        if (const auto it = self.requestUuid_[0].find(e.placementId); it != self.requestUuid_[0].end())
            self.loadedUuid_[0][e.placementId] = it->second;
        self.isLoadReward = false;
    }));
    r.onAdLoadFailureEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        // The stored fill is cleared before Complete, so code resumed by the failure no longer
        // sees the old bid.
        self.ResetRewarded();
        self.Complete(e.placementId, std::nullopt);
    }));
    r.onAdVideoStartEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        if (ThinkingAnalyticsManager* ta = Ta())
            ta->TrackAd_RevenueEvent(Country(), "REWARDED", "TopOn", Revenue(e), e.adunitId,
                                     TopOnNetworkName::GetName(e.networkFirmId), "");
        // The revenue above comes from the event's own price, so clearing the stored fill does not
        // affect it. The shown ad must stop counting as TopOn's bid.
        self.ResetRewarded();
        self.videoStartTime = AdEnvironment::NowMs();
        // Remembers which show this video belongs to. ConfirmReward prefers it over the current
        // show, which may have changed by the time the reward event arrives.
        self.displayedShow_ = OverSeaADBiddingManager::Instance().ShowingShow();
        AttributionTracker::Instance().TrackEvent(TrackEventKeys::adBegin);
        if (ThinkingAnalyticsManager* ta = Ta()) ta->TrackAd_ShowEvent();
        ClearEffectiveClick();
        TopOnBiddingManager::Instance().OnRewardedShown(e.placementId);
        if (OSGameManager* session = OSGameManager::I()) {
            session->StartReported();
            session->AdRewardTenjin();
        }
    }));
    r.onAdVideoEndEvent.Add([](const TopOnAdEvent&) { log::Info("Developer onAdVideoEndEvent------"); });
    r.onAdVideoFailureEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult&) {
        ClearEffectiveClick();
        self.ResetRewarded();
        // onShowFailed may be unset, and calling an empty std::function throws
        // std::bad_function_call, hence the test.
        if (TopOnBiddingManager::onShowFailed) TopOnBiddingManager::onShowFailed();
    }));
    // For a rewarded video the reward is confirmed here and not at the close, so closing the video
    // without this event sends no report.
    r.onRewardEvent.Add(
        OnMain([](TopAdManager& self, const TopOnAdResult& e) { self.ConfirmReward(e, false); }));
    r.onAdVideoCloseEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult&) {
        // displayedShow_ is deliberately left set, unlike at an interstitial's close: a reward
        // event that comes after the close still finds its show.
        OverSeaADBiddingManager::Instance().StartRewardGrace(self.displayedShow_);
        TopOnBiddingManager& pool = TopOnBiddingManager::Instance();
        // Forget lets the delayed reload run on its own; the handler does not wait for it. The
        // delay is read at each close, so a change to reloadAfterShowMs takes effect at the next
        // one.
        pool.ReloadRewardedAfter(pool.reloadAfterShowMs).Forget();
    }));
    r.onAdSourceAttemptEvent.Add(
        [](const TopOnAdEvent& e) { log::Info("Developer startLoadingADSource------->{}", e.callbackInfo); });
    r.onAdSourceFilledEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        // One slot serves the whole format, so the latest fill wins whichever placement it came
        // from. It is stored before Complete, so code waiting on the load sees the new bid when it
        // resumes.
        self.reward_ATAdEventArgs = e;
        self.isLoadReward = false;
        self.RewardedAdRevenue = e.ecpm.value_or(0.0);
        self.Complete(e.placementId, e);
    }));
    r.onAdSourceLoadFailureEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Developer failToLoadADSource------erg.errorCode:{} {} {}", e.errorCode, e.errorMessage,
                  e.callbackInfo);
    });
    r.onAdSourceBiddingAttemptEvent.Add(
        [](const TopOnAdEvent& e) { log::Info("Developer startBiddingADSource------->{}", e.callbackInfo); });
    r.onAdSourceBiddingFilledEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Developer finishBiddingADSource------->{}", e.callbackInfo);
    });
    r.onAdSourceBiddingFailureEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Developer failBiddingADSource------erg.errorCode:{} {} {}", e.errorCode, e.errorMessage,
                  e.callbackInfo);
    });

    auto& i = sdk.interstitial;
    i.onAdLoadEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        self.curTopInterUuid = self.topLastInterUuid;
        if (const auto it = self.requestUuid_[1].find(e.placementId); it != self.requestUuid_[1].end())
            self.loadedUuid_[1][e.placementId] = it->second;
        self.isLoadInter = false;
    }));
    i.onAdLoadFailureEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        self.ResetInter();
        self.isLoadInter = true;
        self.Complete(e.placementId, std::nullopt);
    }));
    i.onAdShowEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        const std::string network = TopOnNetworkName::GetName(e.networkFirmId);
        // isGetInterReward separates two uses of the same format. An interstitial shown as reward
        // records its start time and show for the later report, while a plain one only drops its
        // fill and goes to a separate revenue event.
        if (self.isGetInterReward) {
            ClearEffectiveClick();
            self.interStartTime = AdEnvironment::NowMs();
            self.displayedShow_ = OverSeaADBiddingManager::Instance().ShowingShow();
            if (ThinkingAnalyticsManager* ta = Ta()) {
                ta->TrackAd_ShowEvent();
                ta->TrackAd_RevenueEvent(Country(), "INTER", "TopOn", Revenue(e), e.adunitId, network, "");
            }
        } else {
            self.ResetInter();
            if (ThinkingAnalyticsManager* ta = Ta())
                ta->TrackInterstitial_Ad_RevenueEvent(Country(), "Interstitial", "TopOn", Revenue(e),
                                                      e.adunitId, network, "");
        }
        if (OSGameManager* session = OSGameManager::I()) {
            session->StartReported();
            if (self.isGetInterReward) session->AdRewardTenjin();
        }
    }));
    i.onAdClickEvent.Add(LogOnly("Developer callback onInterstitialAdClick :"));
    i.onAdCloseEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        // An interstitial has no reward event, so its close stands in for one. ConfirmReward must
        // run before displayedShow_ is reset, because it reads the show from there. The flag is
        // cleared afterwards, so the next interstitial counts as a plain one unless it is set
        // again.
        if (self.isGetInterReward) {
            self.interEndTime = AdEnvironment::NowMs();
            self.ConfirmReward(e, true);
        }
        self.isGetInterReward = false;
        self.displayedShow_.reset();
        TopOnBiddingManager& pool = TopOnBiddingManager::Instance();
        // The placement leaves the pool before the reload is scheduled, so the closed ad is not
        // taken for one still on offer.
        pool.OnInterstitialShown(e.placementId);
        pool.ReloadInterstitialsAfter(pool.reloadAfterShowMs).Forget();
    }));
    i.onAdShowFailureEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        log::Info("Developer callback onInterstitialAdFailedToShow :{}", e.placementId);
        if (self.isGetInterReward) {
            // The flag goes down before the callback, so code run by onShowFailed can raise it
            // again for another interstitial without having it cleared here.
            self.isGetInterReward = false;
            ClearEffectiveClick();
            if (TopOnBiddingManager::onShowFailed) TopOnBiddingManager::onShowFailed();
        } else {
            self.ResetInter();
        }
    }));
    i.onAdVideoStartEvent.Add(LogOnly("Developer callback onInterstitialAdStartPlayingVideo :"));
    i.onAdVideoEndEvent.Add(LogOnly("Developer callback onInterstitialAdEndPlayingVideo :"));
    i.onAdVideoFailureEvent.Add(LogOnly("Developer callback onInterstitialAdFailedToShow :"));
    i.onAdSourceAttemptEvent.Add(
        [](const TopOnAdEvent&) { log::Info("Developer startLoadingADSource------"); });
    i.onAdSourceFilledEvent.Add(OnMain([](TopAdManager& self, const TopOnAdResult& e) {
        self.inter_ATAdEventArgs = e;
        self.InterAdRevenue = e.ecpm.value_or(0.0);
        self.Complete(e.placementId, e);
    }));
    i.onAdSourceLoadFailureEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Topon-- Developer failToLoadADSource------ {} {} {}", e.callbackInfo, e.errorCode,
                  e.errorMessage);
    });
    i.onAdSourceBiddingAttemptEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Topon-- Developer startBiddingADSource------ {}", e.callbackInfo);
    });
    i.onAdSourceBiddingFilledEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Topon-- Developer finishBiddingADSource------ {}", e.callbackInfo);
    });
    i.onAdSourceBiddingFailureEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Topon-- Developer failBiddingADSource------ {}", e.callbackInfo);
    });

    // Banner events are only logged; no fill, price or GUID is kept for them.
    auto& b = sdk.banner;
    b.onAdLoadEvent.Add(LogOnly("Developer callback onAdLoad :"));
    b.onAdLoadFailEvent.Add([](const TopOnAdEvent& e) {
        log::Info("Developer callback onAdLoadFail : : {} {} {}", e.placementId, e.errorCode, e.errorMessage);
    });
    b.onAdAutoRefreshEvent.Add(LogOnly("Developer callback onAdAutoRefresh :"));
    b.onAdAutoRefreshFailEvent.Add(LogOnly("Developer callback onAdAutoRefreshFail : "));
}

// Starts a load and waits for its outcome. The wait ends when Complete is called for the
// placement, or early with an empty result when a newer Load of the same placement takes over.
// Only one waiter per placement is therefore live at a time.
engine::Task<std::optional<TopOnAdResult>> TopAdManager::Load(std::string placementId, bool rewarded) {
    engine::CompletionSource<std::optional<TopOnAdResult>> source;
    const auto it = pendingLoads.find(placementId);
    if (it != pendingLoads.end()) {
        engine::CompletionSource<std::optional<TopOnAdResult>> replaced = it->second;
        // The new source is put in place before the old one is finished, so code resumed by the
        // old wait already finds the new entry. Without finishing the old source, its waiter would
        // hang, since Complete reaches only the source in the map.
        it->second = source;
        replaced.TrySetResult(std::nullopt);
    } else {
        pendingLoads.emplace(placementId, source);
    }
    // The source is registered before the SDK is asked, so even an immediate answer finds it.
    if (rewarded) {
        LoadRewardVideoAd(placementId);
    } else {
        LoadInterstitialAd(placementId);
    }
    co_return co_await source;
}

engine::Task<std::optional<TopOnAdResult>> TopAdManager::LoadInterstitial(std::string interId) {
    return Load(std::move(interId), false);
}

engine::Task<std::optional<TopOnAdResult>> TopAdManager::LoadRewardedAd(std::string rewardId) {
    return Load(std::move(rewardId), true);
}

// Builds the encrypted JSON that travels with a load and carries the load's GUID as atid, the same
// id a reward report later names. Without device info, vc and androidid keep their defaults and
// the load still goes ahead.
std::string TopAdManager::CustomData(const std::string& atid) const {
    TopOnCustomData data;
    data.bundle = OSAdConfigProvider::Instance().GetPackageName();
    data.atid = atid;
    data.ts = AdEnvironment::NowMs();
    if (const auto& device = OSDataManager::Instance().deviceInfo) {
        data.vc = device->vc;
        data.androidid = device->androidId;
    }
    data.gaid = OSGameManager::GetAdvertisingId();
    return DeviceInfo::EncryptAes(ToJson(data), CipherSettings::KeyText(), true);
}

void TopAdManager::LoadRewardVideoAd(const std::string& placementId) {
    // The GUID is stored under the placement before the SDK call, because the load event looks it
    // up there. topLastUuid is shared by the rewarded placements and serves only as the fallback.
    topLastUuid = AdEnvironment::NewGuid();
    requestUuid_[0][placementId] = *topLastUuid;
    const std::string custom = CustomData(*topLastUuid);
    log::Info("TopOn LoadRewardVideoAd {}", placementId);
    std::string androidId;
    if (const auto& device = OSDataManager::Instance().deviceInfo) androidId = device->androidId;
    TopOnNetwork::Get().LoadVideoAd(placementId, {{"UserId", androidId}, {"UserExtraData", custom}});
    log::Info("TopOn LoadRewardVideoAd uuid {}", *topLastUuid);
}

void TopAdManager::LoadInterstitialAd(const std::string& placementId) {
    topLastInterUuid = AdEnvironment::NewGuid();
    requestUuid_[1][placementId] = *topLastInterUuid;
    const std::string custom = CustomData(*topLastInterUuid);
    // SetCustomData takes no placement, so the data is set right before this placement's load. The
    // rewarded format passes its data with the load call instead.
    TopOnNetwork::Get().SetCustomData({{"user_id", custom}});
    TopOnNetwork::Get().LoadInterstitialAd(placementId, {});
    log::Info("TopOn LoadInterstitialAd uuid {}", *topLastInterUuid);
}

// Shows the placement the rewarded pool last chose. When the SDK has no ready video for it, the
// caller learns of it through onShowFailed and the stored fill is dropped, so TopOn stops bidding
// with an ad it cannot show.
void TopAdManager::ShowRewardVideoAd() {
    if (TopOnNetwork::Get().HasVideoAdReady(mPlacementId_rewardvideo_all)) {
        log::Info("Developer show video....");
        TopOnNetwork::Get().ShowVideoAd(mPlacementId_rewardvideo_all);
        return;
    }
    log::Info("TopOnRewardVideoAd 广告没准备好");
    if (TopOnBiddingManager::onShowFailed) TopOnBiddingManager::onShowFailed();
    ResetRewarded();
}

void TopAdManager::ShowInterstitialAd() {
    if (TopOnNetwork::Get().HasInterstitialAdReady(mPlacementId_interstitial_all)) {
        TopOnNetwork::Get().ShowInterstitialAd(mPlacementId_interstitial_all);
        return;
    }
    log::Info("TopOnInterstitialAd 广告没准备好");
    ResetInter();
    // Only an interstitial meant as reward has someone waiting for the outcome, so a plain one
    // fails quietly.
    if (isGetInterReward && TopOnBiddingManager::onShowFailed) TopOnBiddingManager::onShowFailed();
}

// Going by the code, true means that the SDK has no ready video and isLoadReward is set, that is,
// no rewarded fill is held. A ready video gives false, whatever the flag says.
bool TopAdManager::IsHasAd() const {
    const bool ready = TopOnNetwork::Get().HasVideoAdReady(mPlacementId_rewardvideo_all);
    log::Info("TopOn IsHasAd ready {} isLoadReward {}", ready, isLoadReward);
    return !ready && isLoadReward;
}

// Loads after the delay and shows nothing. The id is taken by value because the coroutine needs it
// after the wait, when the caller's string may be gone. The load bypasses Load, so no completion
// source is registered for it.
engine::Task<> TopAdManager::DelayShow(float delayTime, std::string interAd) {
    co_await engine::async::DelaySeconds(delayTime);
    LoadInterstitialAd(interAd);
}

void TopAdManager::ShowBannerAd() {
    TopOnNetwork::Get().ShowNativeBanner(mPlacementId_native_all, "bottom");
}

void TopAdManager::HideBannerAd() {
    TopOnNetwork::Get().RemoveNativeBanner(mPlacementId_native_all);
}

void TopAdManager::LoadHalfScreenAd() {
    log::Info("未实现半屏广告");
}

void TopAdManager::ShowHalfScreenAd() {
    log::Info("未实现半屏广告");
}

RewardRequestData TopAdManager::BuildReport(const TopOnAdResult& result, const std::string& atid,
                                            std::int64_t begin, std::int64_t end) {
    RewardRequestData r;
    // The price goes in unscaled: 12.5 is reported as 12.5, not as the 0.0125 sent to analytics.
    if (result.ecpm) {
        r.ecpm = static_cast<float>(*result.ecpm);
    } else {
        log::Warn("TopOn: the shown ad's fill carries no usable price; the report says 0");
    }
    // A price beyond float's range would become infinite: JSON has no such number.
    if (!std::isfinite(r.ecpm)) {
        log::Warn("TopOn: the shown ad's price {} is past a report's range; the report says 0", *result.ecpm);
        r.ecpm = 0.0f;
    }
    r.atid = atid;
    r.auid = result.placementId;
    r.pbTs = begin;
    r.peTs = end;
    // Both times come from AdEnvironment::NowMs when ConfirmReward calls this, so a start at 1000
    // and an end at 31000 give a duration of 30000.
    r.pDur = end - begin;
    r.adPlatform = "TopOn";
    r.adNetwork = TopOnNetworkName::GetName(result.networkFirmId);
    r.adFormat = result.adunitFormat;
    if (const auto& device = OSDataManager::Instance().deviceInfo) r.userSrc = device->userSrc;
    r.lastC = AdEnvironment::LastC();
    r.tatid = result.id;
    return r;
}

// Turns a finished ad into a report for its show. The start time was stored by the start or show
// event of the format, and the end is the moment of this call, so it must run while those fields
// still belong to the same ad.
void TopAdManager::ConfirmReward(const TopOnAdResult& result, bool interstitial) {
    std::int64_t begin = interstitial ? interStartTime : videoStartTime;
    std::int64_t end = 0;
    if (interstitial) {
        end = interEndTime = AdEnvironment::NowMs();
    } else {
        end = videoRewardTime = AdEnvironment::NowMs();
    }
    // Prefers the GUID of the load that filled this placement. The format-wide GUID of the latest
    // load event is the second choice, as it may belong to another placement, and an empty string
    // is the last.
    const std::string atid = LoadUuid(result.placementId, !interstitial)
                                 .value_or((interstitial ? curTopInterUuid : curTopUuid).value_or(""));
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    // Falls back to the currently showing ad when no start event has recorded a show.
    const std::shared_ptr<AdShow> show = displayedShow_ ? displayedShow_ : choice.ShowingShow();
    choice.ReportReward(show, BuildReport(result, atid, begin, end));
    if (!interstitial) rewardPlacement = result.placementId;
    if (ThinkingAnalyticsManager* ta = Ta())
        ta->tACoinData = TACoinData{Country(), interstitial ? "INTER" : "REWARDED", "TopOn",
                                    TopOnNetworkName::GetName(result.networkFirmId)};
}

}  // namespace zeph
