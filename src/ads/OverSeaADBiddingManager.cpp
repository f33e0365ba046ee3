/*
 * Holds an auction between the ad networks for each rewarded request and follows the chosen ad to
 * its answer. ShowRewardOrInter creates an AdShow, refills both bid tables, compares the best
 * rewarded bid with the best interstitial bid and asks the winner's network to display. pending_
 * is the latest request, showing_ the one a network was asked to display, and shows_ finds a
 * request again by id. A confirmation enters through ReportReward and the answer returns through
 * AnswerShow; the show's reported and abandoned flags settle what happens when reward, close and
 * timer arrive in different orders.
 */
#include "ads/OverSeaADBiddingManager.h"

#include "QelUtils/records/JsonRecord.h"
#include "ads/ADConfigParam.h"
#include "ads/AdCustomData.h"
#include "ads/AdEnvironment.h"
#include "ads/AdGameCallback.h"
#include "ads/IronSourceADInitialize.h"
#include "ads/MaxADInitialize.h"
#include "ads/MaxBiddingManager.h"
#include "ads/TopAdManager.h"
#include "ads/TopOnBiddingManager.h"
#include "device_analytics/DeviceInfo.h"
#include "engine/core/Log.h"
#include "engine/task/Wait.h"
#include "i18n/I18N.h"
#include "online/AdFacadeSlots.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/SessionWindows.h"
#include "platform/ads/MaxNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zeph {

namespace log = engine::log;
using platform::ads::MaxNetwork;

namespace {

constexpr const char* kTag = "**OverSeaADBiddingManager** ";
// Upper limit on the requests that can still be found by id, so that a long session does not
// gather them without end.
constexpr std::size_t kShowsKept = 64;

std::unique_ptr<OverSeaADBiddingManager>& Slot() {
    static std::unique_ptr<OverSeaADBiddingManager> instance;
    return instance;
}

std::optional<AdConf> StoredAdConf() {
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    if (!strategy || !strategy->data || !strategy->data->adConf) return std::nullopt;
    return strategy->data->adConf;
}

// Without a stored configuration nothing counts as listed, so ironSource then takes no part in the
// choice.
bool IronSourceLists(const char* kind) {
    const auto conf = StoredAdConf();
    if (!conf) return false;
    return std::find(conf->IRONSOURCE.begin(), conf->IRONSOURCE.end(), kind) != conf->IRONSOURCE.end();
}

// Keeps one entry for each source: a repeated bid replaces the value in place, a new source goes
// to the end. The table therefore stays in the order in which the sources first bid.
void PutBid(OverSeaADBiddingManager::BidTable& table, const std::string& source, double value) {
    for (auto& entry : table) {
        if (entry.first == source) {
            entry.second = value;
            return;
        }
    }
    table.emplace_back(source, value);
}

// The table sorted by the network, ascending; the winner is last.
OverSeaADBiddingManager::BidTable Sorted(OverSeaADBiddingManager::BidTable t) {
    // Compares each position with those after it and swaps when the later bid is lower. With MAX
    // at 12 and TopOn at 9 the two change places, leaving MAX last as the winner. Two equal bids
    // alone are not swapped, so the one entered later wins. The table is a copy, and the caller's
    // keeps its order.
    auto exchange = [&](std::size_t i, std::size_t j) {
        if (BidLess(t[j].second, t[i].second)) std::swap(t[i], t[j]);
    };
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) exchange(i, j);
    return t;
}

// The server's own message is preferred; the localised general text covers a missing reply, notice
// or message and an empty message.
void Toast(const std::optional<RewardResponseData>& reply) {
    if (reply && reply->notice && reply->notice->msg && !reply->notice->msg->empty()) {
        SessionWindows::ShowMsg(*reply->notice->msg);
        return;
    }
    SessionWindows::ShowMsg(I18N::Instance().GetValue("ad_load_failed"));
}

void ClearEffectiveClick() {
    if (OSGameManager* session = OSGameManager::I()) session->isEffectiveClick = false;
}

// Answers a closed rewarded ad as not rewarded if no confirmation comes in time. The weak pointer
// keeps the timer from holding the show alive, and unscaled time keeps a paused or slowed game
// from stretching the wait.
engine::Task<> GraceRunsOut(std::weak_ptr<AdShow> weak) {
    co_await engine::async::Delay(OverSeaADBiddingManager::kRewardGraceMs, engine::DelayType::Unscaled);
    const AdShowPtr show = weak.lock();
    if (!show || show->reported) co_return;
    log::Info("{}show {}: no reward {} ms after the close; answered as not rewarded", kTag, show->id,
              OverSeaADBiddingManager::kRewardGraceMs);
    // Marked before anyone is told, so that a server answer arriving from here on is dropped by
    // AnswerShow.
    show->abandoned = true;
    show->grace.reset();
    ClearEffectiveClick();
    AdGameCallback::Call(false, show->id);
    // The callback is moved out before it runs, so the show no longer holds it. No message is
    // shown on this path, unlike a failure that goes through OnShowResult.
    if (RewardCallback callback = std::move(show->callback)) callback(false, std::nullopt);
}

}  // namespace

// Final answer of a show. A failure also informs the game callback and shows a message; on success
// neither happens here, and the game callback has its own route through GameCallbackFor.
void AdShow::OnShowResult(bool success, const std::optional<RewardResponseData>& reply) {
    if (!success) {
        AdGameCallback::Call(false, id);
        Toast(reply);
    }
    // Cleared before the callback runs, so that a click flag set again from inside the callback
    // survives.
    ClearEffectiveClick();
    // Moved out and emptied before the call, so a second result for this show, even one caused by
    // the callback itself, finds nothing left to call.
    if (RewardCallback held = std::move(callback)) {
        callback = nullptr;
        held(success, reply);
    }
}

OverSeaADBiddingManager& OverSeaADBiddingManager::Instance() {
    if (!Slot()) Slot().reset(new OverSeaADBiddingManager());
    return *Slot();
}

// References obtained from Instance() before this are invalid afterwards; the next Instance()
// starts with fresh tables and no shows.
void OverSeaADBiddingManager::ResetForTests() {
    Slot().reset();
}

std::pair<std::string, double> OverSeaADBiddingManager::PickWinner(const BidTable& table) {
    // Taking the last element of an empty table would be undefined, so no bids give a value of 0
    // instead.
    if (table.empty()) return {"", 0.0};
    return Sorted(table).back();
}

std::string OverSeaADBiddingManager::Describe() const {
    return fmt::format(
        "[OverSeaADBiddingManager rewardBidSource: {}, rewardBidValue: {}, interBidSource: {}, "
        "interBidValue: {}, curAtid: {}]",
        rewardBidSource, rewardBidValue, interBidSource.value_or("none"), interBidValue, curAtid);
}

// ---- start-up

void OverSeaADBiddingManager::InitMax() {
    MaxNetwork& max = MaxNetwork::Get();
    // The handler is added once and before InitializeSdk, so the event cannot be missed. It is
    // added even when the key is missing, and a later call with a key then finds it in place.
    if (!maxInitHooked) {
        maxInitHooked = true;
        max.OnSdkInitializedEvent.Add([] { OverSeaADBiddingManager::Instance().OnMaxInitialized(); });
    }
    const auto conf = StoredAdConf();
    if (!conf || !conf->maxAppKey || conf->maxAppKey->empty()) return;
    // The key has to be known to the SDK before it is initialised.
    max.SetSdkKey(*conf->maxAppKey);
    max.InitializeSdk();
}

void OverSeaADBiddingManager::OnMaxInitialized() {
    log::Info("MAX SDK InitializeAppOpenAds");
    MaxBiddingManager::Instance().InitAppOpen();
    InitMaxAds();
    MaxNetwork::Get().SetHasUserConsent(true);
    MaxNetwork::Get().SetDoNotSell(false);
}

void OverSeaADBiddingManager::InitMaxAds() {
    // A display failure reported by MAX reaches the waiting player through this callback, so it is
    // installed before the handlers that call it.
    MaxBiddingManager::onShowFailed = [] { OverSeaADBiddingManager::Instance().FailPendingShow(); };
    log::Info("MAX SDK Initialized");
    // The handlers come before the two pools: the pools start loads, and those are answered by the
    // handlers.
    MaxADInitialize::Instance().Init();
    MaxBiddingManager::Instance().InitInterstitials();
    MaxBiddingManager::Instance().InitRewarded();
}

void OverSeaADBiddingManager::InitTopOn() {
    // Installed before Init for the same reason as on the MAX side: a failed TopOn display must
    // find a way back to the waiting show.
    TopOnBiddingManager::onShowFailed = [] { OverSeaADBiddingManager::Instance().FailPendingShow(); };
    TopAdManager::Instance().Init();
}

// ---- bids

void OverSeaADBiddingManager::SetRewardBid(const std::string& source, double value) {
    // The winner fields are recomputed after each bid, so they match the table at every step. With
    // MAX at 12 and TopOn then added at 9, the source stays MAX and the value 12. PutBid leaves at
    // least one entry, so taking the last is valid.
    PutBid(rewardBids, source, value);
    const BidTable sorted = Sorted(rewardBids);
    rewardBidSource = sorted.back().first;
    rewardBidValue = sorted.back().second;
    log::Info("当前的竞价的钱 {} {} {}", rewardBidValue, rewardBids.size(), rewardBidSource);
    if (sorted.size() >= 2)
        log::Info("当前激励竞价第2  {} {}", sorted[sorted.size() - 2].second,
                  sorted[sorted.size() - 2].first);
}

// Works like SetRewardBid for the interstitial table. The result steers ShowInterAd and
// GetInterPlacementId, while the contest with the rewarded bid uses BestInterBidForReward.
void OverSeaADBiddingManager::SetInterBid(const std::string& source, double value) {
    PutBid(interBids, source, value);
    const BidTable sorted = Sorted(interBids);
    interBidSource = sorted.back().first;
    interBidValue = sorted.back().second;
    log::Info("{} dicNormalBiddingInterRevenue  {}", interBidValue, interBids.size());
    if (sorted.size() >= 2)
        log::Info("当前插屏竞价第2  {} {}", sorted[sorted.size() - 2].second,
                  sorted[sorted.size() - 2].first);
}

void OverSeaADBiddingManager::CollectRewardBids() {
    // Starts from an empty table, so a network whose ad has gone since the last request does not
    // keep its old bid.
    rewardBids.clear();
    if (const auto& best = MaxBiddingManager::Instance().bestRewardAd())
        SetRewardBid("MAX", best->Revenue * 1000.0);
    // ironSource has to be listed by the strategy and have a revenue above 0. Its revenue and
    // MAX's are for a single display and are multiplied by 1000 to compare with TopOn's ecpm:
    // 0.012 becomes 12.
    const IronSourceADInitialize& iron = IronSourceADInitialize::Instance();
    if (IronSourceLists("REWARDED_VIDEO") && iron.RewardedAdRevenue > 0)
        SetRewardBid("IronSource", iron.RewardedAdRevenue * 1000.0);
    if (const auto& top = TopAdManager::Instance().reward_ATAdEventArgs) SetRewardBid("TopOn", top->Ecpm());
    // With no offers a bid of 0 is entered, because the winner fields change through SetRewardBid
    // alone and would otherwise still name the previous request's winner.
    if (rewardBids.empty()) {
        log::Info("无广告竞价");
        SetRewardBid("", 0.0);
    }
}

// Follows the rules of CollectRewardBids with the interstitial ads and the strategy's INTERSTITIAL
// entry.
void OverSeaADBiddingManager::CollectInterBids() {
    interBids.clear();
    if (const auto& best = MaxBiddingManager::Instance().bestInterAd())
        SetInterBid("MAX", best->Revenue * 1000.0);
    const IronSourceADInitialize& iron = IronSourceADInitialize::Instance();
    if (IronSourceLists("INTERSTITIAL") && iron.InterstitialAdRevenue > 0)
        SetInterBid("IronSource", iron.InterstitialAdRevenue * 1000.0);
    if (const auto& top = TopAdManager::Instance().inter_ATAdEventArgs) SetInterBid("TopOn", top->Ecpm());
    if (interBids.empty()) {
        log::Info("无插屏广告竞价");
        SetInterBid("", 0.0);
    }
}

// Finds the best interstitial that could replace a rewarded ad. ironSource is left out because
// ShowInterAsReward has no branch for it: with MAX at 8 and IronSource at 15 the result is 8 from
// MAX, although interBidSource says IronSource.
double OverSeaADBiddingManager::BestInterBidForReward() {
    // Cleared first, so that the early returns do not leave the previous request's source behind.
    interForRewardSource.clear();
    if (interBids.empty()) {
        log::Info("插屏Bidding空的");
        return 0.0;
    }
    BidTable candidates;
    for (const auto& entry : interBids)
        if (entry.first != "IronSource") candidates.push_back(entry);
    if (candidates.empty()) {
        log::Info("插屏Bidding List空的");
        return 0.0;
    }
    const auto [name, value] = PickWinner(candidates);
    interForRewardSource = name;
    log::Info("当前的插屏竞价的钱 {} {} {}", value, candidates.size(), name);
    return value;
}

// ---- the rewarded show

void OverSeaADBiddingManager::Remember(const AdShowPtr& show) {
    // The show is found by this id when the server's reply arrives. With the 65th entry the one at
    // the front is dropped; a reply for a dropped id finds no show and is answered to nobody.
    shows_[show->id] = show;
    while (shows_.size() > kShowsKept) shows_.erase(shows_.begin());
}

AdShowPtr OverSeaADBiddingManager::FindShow(std::uint64_t id) const {
    // Id 0 stands for a report made without a known show and leads to the latest request.
    if (id == 0) return pending_;
    const auto it = shows_.find(id);
    return it == shows_.end() ? nullptr : it->second;
}

// Entry point of a rewarded request. A rewarded bid of 12 against an interstitial bid of 8 shows
// the rewarded ad, 8 against 12 shows the interstitial, and a tie goes to the rewarded ad if it
// has a source.
void OverSeaADBiddingManager::ShowRewardOrInter(bool isReward, RewardCallback callback) {
    auto show = std::make_shared<AdShow>();
    show->callback = std::move(callback);
    OSGameManager* session = OSGameManager::I();
    if (session != nullptr) session->IsGainReward = isReward;
    // Both flags are copied into the show because the session's fields may be changed by the next
    // request before this one is reported.
    show->isGainReward = isReward;
    show->isDoubleBtnAd = session != nullptr && session->isDoubleBtnAd;
    show->id = AdGameCallback::NewShowId();
    curAtid = AdEnvironment::NewGuid();
    show->atid = curAtid;
    // Set before a network is chosen, since ShowReward and ShowInterAsReward act on pending_ and
    // fail it when they cannot start.
    pending_ = show;
    Remember(show);

    // Bids are collected anew for this request, and the interstitial table must be filled before
    // BestInterBidForReward reads it.
    CollectRewardBids();
    CollectInterBids();
    const double inter = BestInterBidForReward();
    const double reward = rewardBidValue;
    if (inter < reward) {
        // No callback is passed on: the show already owns it and answers through OnShowResult.
        ShowReward(isReward, nullptr);
    } else if (inter > reward) {
        ShowInterAsReward();
    } else if (inter == reward && !rewardBidSource.empty()) {
        log::Info("激励和插屏价值相等");
        ShowReward(isReward, nullptr);
    } else if (inter == reward && !interForRewardSource.empty()) {
        log::Info("激励和插屏价值相等");
        ShowInterAsReward();
    } else {
        // Reached when neither side has a source. A bid that is not a number also ends here,
        // because it fails all the comparisons above.
        log::Info("激励和插屏价值都是0");
        FailShow(show);
    }
}

void OverSeaADBiddingManager::FailShow(const AdShowPtr& show) {
    if (show) show->OnShowResult(false, std::nullopt);
}

void OverSeaADBiddingManager::FailPendingShow() {
    // The show a network was asked to display; before any, the latest.
    FailShow(showing_ ? showing_ : pending_);
}

// Displays the rewarded winner for pending_; neither parameter is read. A path that cannot start a
// display fails the show at once, so the player still gets an answer.
void OverSeaADBiddingManager::ShowReward(bool, RewardCallback) {
    log::Info("当前Reward广告源类型+ {}", rewardBidSource);
    if (rewardBidSource == "MAX") {
        const std::string customData = BuildMaxCustomData();
        const auto& unit = ADConfigParam::Instance().CurrentRewardedAdUnitId;
        // The bid came from the pool's best ad, but the unit may be unset or its ad no longer
        // ready, so the network is asked again just before the display.
        if (unit && MaxNetwork::Get().IsRewardedAdReady(*unit)) {
            // Set before the network call, because a display or failure event raised during that
            // call already looks for the showing show.
            showing_ = pending_;
            MaxNetwork::Get().ShowRewardedAd(*unit, "", customData);
        } else {
            log::Info("{}Max ShowReward 没准备好", kTag);
            FailShow(pending_);
        }
    } else if (rewardBidSource == "TopOn") {
        showing_ = pending_;
        TopAdManager::Instance().ShowRewardVideoAd();
    } else {
        log::Info("没有激励广告类型");
        FailShow(pending_);
    }
}

// Displays an interstitial whose close is to earn the reward. It mirrors ShowReward, with a flag
// that tells the network's handlers how to treat the ad.
void OverSeaADBiddingManager::ShowInterAsReward() {
    log::Info("当前与激励视频竞价的Inter广告源类型+ {}", interForRewardSource);
    if (interForRewardSource == "MAX") {
        const std::string customData = BuildMaxCustomData();
        // Raised before the display because the displayed, failed and hidden handlers read it to
        // tell this ad from an ordinary interstitial.
        MaxBiddingManager::Instance().isInterAsReward = true;
        const auto& unit = ADConfigParam::Instance().CurrentInterstitialAdUnitId;
        if (unit && MaxNetwork::Get().IsInterstitialReady(*unit)) {
            showing_ = pending_;
            MaxNetwork::Get().ShowInterstitial(*unit, "", customData);
        } else {
            log::Info("{}Max ShowInsert 没准备好", kTag);
            FailShow(pending_);
        }
    } else if (interForRewardSource == "TopOn") {
        // TopOn's counterpart of the MAX flag, likewise set before the display is requested.
        TopAdManager::Instance().isGetInterReward = true;
        showing_ = pending_;
        TopAdManager::Instance().ShowInterstitialAd();
    } else {
        log::Info("没有竞价插屏广告类型");
        FailShow(pending_);
    }
}

// Sends a confirmed reward to the server once per show. Both the rewarded event and the close of
// an interstitial shown as reward end up here.
void OverSeaADBiddingManager::ReportReward(const AdShowPtr& show, const RewardRequestData& request) {
    OSGameManager* session = OSGameManager::I();
    if (show && show->reported) {
        log::Info("{}show {} is reported already; this confirmation is not reported again", kTag, show->id);
        return;
    }
    if (show) {
        show->reported = true;
        if (show->grace) {
            // The timer must stop, or it could answer the player as not rewarded while the report
            // is on its way.
            show->grace->Cancel();
            show->grace.reset();
        }
        // A late reward is still reported, but the player was told the outcome when the grace ran
        // out, so AnswerShow drops the reply.
        if (show->abandoned)
            log::Info("{}show {}: the reward came after its grace; reported, answering nobody", kTag,
                      show->id);
    }
    if (session == nullptr) {
        log::Warn("{}a reward arrived with no session to report it", kTag);
        return;
    }
    session->RewardRequestData = request;
    // The report carries the show's own flags and id because the reply comes later, when the
    // session may already be serving another request. Without a show the session's current flags
    // are used, with id 0.
    RewardShow report;
    report.request = request;
    report.isGainReward = show ? show->isGainReward : session->IsGainReward;
    report.isDoubleBtnAd = show ? show->isDoubleBtnAd : session->isDoubleBtnAd;
    report.showId = show ? show->id : 0;
    session->GetAdReward(std::move(report)).Forget(session->Watch());
}

void OverSeaADBiddingManager::StartRewardGrace(const AdShowPtr& show) {
    // There is nothing to wait for when the reward came before the close, when the grace has
    // already run out or when it is running, so a repeated close event does not start a second
    // timer.
    if (!show || show->reported || show->abandoned || show->grace) return;
    // Created before the timer starts, since the timer runs under its token; ReportReward cancels
    // it through the same object.
    show->grace.emplace();
    GraceRunsOut(show).Forget(show->grace->Token());
}

void OverSeaADBiddingManager::AnswerShow(std::uint64_t id, bool success,
                                         const std::optional<RewardResponseData>& reply) {
    const AdShowPtr show = FindShow(id);
    // An unknown id and an abandoned show are both ignored; the latter has had its answer from the
    // timer.
    if (!show || show->abandoned) return;
    show->OnShowResult(success, reply);
}

// Passes the result to the game for one show. Id 0 is replaced by the pending show's id, while an
// id that is no longer remembered is passed on as it stands.
void OverSeaADBiddingManager::GameCallbackFor(std::uint64_t id, bool success) {
    const AdShowPtr show = FindShow(id);
    if (show && show->abandoned) return;
    AdGameCallback::Call(success, show ? show->id : id);
}

// ---- custom data and placements

std::string OverSeaADBiddingManager::BuildMaxCustomData() {
    // The data carries the same atid as the later reward report, so the two can be matched.
    // curAtid belongs to the latest request, which is the one about to be displayed. Without
    // device information those two fields keep their defaults.
    MaxCustomData data;
    data.bundle = OSAdConfigProvider::Instance().GetPackageName();
    data.atid = curAtid;
    data.ts = AdEnvironment::NowMs();
    if (const auto& device = OSDataManager::Instance().deviceInfo) {
        data.vc = device->vc;
        data.androidid = device->androidId;
    }
    const std::string json = ToJson(data);
    // The record names the device, and every copy of the app holds the key: both lines only with the
    // debug switch.
    if (log::DebugDetails()) log::Info("{}MaxCustomData before encryption {}", kTag, json);
    const std::string encrypted = DeviceInfo::EncryptAes(json, CipherSettings::KeyText(), true);
    if (log::DebugDetails()) log::Info("{}MaxCustomData after encryption {}", kTag, encrypted);
    return encrypted;
}

// Collects both tables again before answering, so the call also changes the current winners and
// not just the returned text.
std::string OverSeaADBiddingManager::GetRewardPlacementId() {
    CollectRewardBids();
    CollectInterBids();
    if (rewardBidSource == "MAX") {
        const auto& best = MaxBiddingManager::Instance().bestRewardAd();
        return best ? best->Placement : "";
    }
    if (rewardBidSource == "IronSource") return IronSourceADInitialize::Instance().rewardPlacement;
    if (rewardBidSource == "TopOn") return "";
    log::Info("没有激励广告placement_idRewardAd");
    return "";
}

// Reads the winner of the last collection without refreshing it, so the answer is as recent as the
// last rewarded request or GetRewardPlacementId call.
std::string OverSeaADBiddingManager::GetInterPlacementId() const {
    if (interBidSource == "MAX") {
        const auto& best = MaxBiddingManager::Instance().bestInterAd();
        return best ? best->Placement : "";
    }
    return "";
}

std::string OverSeaADBiddingManager::GetBannerPlacementId() const {
    const auto& banner = MaxBiddingManager::Instance().bannerAd;
    if (!banner) return "";
    // Follows the comparison in ShowBanner: when ironSource is listed, MAX must bid strictly more,
    // and a tie goes to ironSource.
    if (IronSourceLists("BANNER") &&
        !(banner->Revenue > IronSourceADInitialize::Instance().BannerAdRevenue()))
        return "";
    return banner->Placement;
}

// ---- the other operations

void OverSeaADBiddingManager::ShowRewardInterAd() {
    log::Info("{}ShowRewardInterAd", kTag);
    const std::string unit(ADConfigParam::RewardedInterstitialAdUnitId);
    // Without a ready ad nothing is shown; no callback was passed in, so nobody is told.
    if (MaxNetwork::Get().IsRewardedInterstitialAdReady(unit))
        MaxNetwork::Get().ShowRewardedInterstitialAd(unit);
}

// Shows an ordinary interstitial from the source that won the last collection; it does not collect
// bids itself.
void OverSeaADBiddingManager::ShowInterAd() {
    log::Info("当前Inter广告源类型+ {}", interBidSource.value_or(""));
    if (interBidSource == "MAX") {
        // Cleared before the display, since a flag left from an earlier request would make the
        // close of this ad count as a reward.
        MaxBiddingManager::Instance().isInterAsReward = false;
        const auto& unit = ADConfigParam::Instance().CurrentInterstitialAdUnitId;
        if (unit && MaxNetwork::Get().IsInterstitialReady(*unit)) {
            MaxNetwork::Get().ShowInterstitial(*unit);
        } else {
            log::Info("{}Max ShowInsert 没准备好", kTag);
        }
    } else if (interBidSource == "TopOn") {
        TopAdManager::Instance().isGetInterReward = false;
        TopAdManager::Instance().ShowInterstitialAd();
    } else {
        log::Info("没有插屏广告类型");
    }
}

void OverSeaADBiddingManager::ShowBanner() {
    if (!EarningSwitch()) return;
    // Must come before the fields below change, because CloseBanner uses them to find out which
    // network's banner is up.
    CloseBanner();
    noBannerSource = false;
    const auto& banner = MaxBiddingManager::Instance().bannerAd;
    const bool ironListed = IronSourceLists("BANNER");
    bool showMax = false;
    // With both offers the higher revenue wins and a tie goes to ironSource; with one offer that
    // network is used; with none the call ends and marks that there is nothing to close.
    if (banner && ironListed) {
        showMax = banner->Revenue > IronSourceADInitialize::Instance().BannerAdRevenue();
    } else if (!banner) {
        if (!ironListed) {
            log::Info("没有Banner广告类型");
            noBannerSource = true;
            return;
        }
    } else {
        showMax = true;
    }
    if (showMax) {
        log::Info("{}Max ShowBanner", kTag);
        MaxNetwork::Get().ShowBanner(ADConfigParam::Instance().CurrentBannerAdUnitId.value_or(""));
        bannerIsMax = true;
    } else {
        log::Info("{}IronSource ShowBanner", kTag);
        IronSourceADInitialize::Instance().LoadBanner();
        bannerIsMax = false;
    }
}

// The two networks are closed differently: MAX's banner is hidden and can be shown again, while
// ironSource's is destroyed and loaded anew by ShowBanner.
void OverSeaADBiddingManager::CloseBanner() {
    if (noBannerSource) return;
    if (bannerIsMax) {
        log::Info("{}Max CloseBanner", kTag);
        MaxNetwork::Get().HideBanner(ADConfigParam::Instance().CurrentBannerAdUnitId.value_or(""));
    } else {
        log::Info("{}IronSource CloseBanner", kTag);
        IronSourceADInitialize::Instance().DestroyBanner();
    }
}

void OverSeaADBiddingManager::DestroyBanner() {
    if (!EarningSwitch()) return;
    const auto& banner = MaxBiddingManager::Instance().bannerAd;
    // Decided by the network name the banner ad reports, not by bannerIsMax, so it does not depend
    // on which banner was shown last.
    if (banner && banner->NetworkName == maxNetworkName) {
        MaxNetwork::Get().DestroyBanner(ADConfigParam::Instance().CurrentBannerAdUnitId.value_or(""));
    } else if (IronSourceADInitialize::Instance().adNetwork() == ironSourceNetworkName) {
        IronSourceADInitialize::Instance().DestroyBanner();
    }
}

void OverSeaADBiddingManager::ShowMRecAds() {
    MaxNetwork::Get().ShowMRec(std::string(ADConfigParam::MRecAdUnitId));
}

void OverSeaADBiddingManager::HideMRec() {
    MaxNetwork::Get().HideMRec(std::string(ADConfigParam::MRecAdUnitId));
}

void OverSeaADBiddingManager::DestroyMRec() {
    MaxNetwork::Get().DestroyMRec(std::string(ADConfigParam::MRecAdUnitId));
}

bool OverSeaADBiddingManager::EarningSwitch() {
    // Asked again on each call instead of being kept here, so a changed setting applies from the
    // next banner operation.
    return AdFacadeSlots::StoredEarningSwitch();
}

}  // namespace zeph
