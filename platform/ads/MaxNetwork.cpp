/*
 * Simulates the MAX ad SDK from a script: requests are logged in calls, and their results come
 * back later as events. Load and Show take the next script entry and queue the outcome with After;
 * Tick, run once a frame through TickMax, raises what is due. A show that can start is handed to
 * AdDisplay, whose hooks queue the reward, click and hidden events in the same way. One instance
 * lives in Slot, created by the first Get and destroyed by ResetMax.
 */
#include "platform/ads/MaxNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/internal/SimulatorLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace zeph::platform::ads {

namespace {

// Empty until Get is called, so ticking a game that does not use MAX neither creates the network
// nor reads the script.
std::unique_ptr<MaxNetwork>& Slot() {
    static std::unique_ptr<MaxNetwork> network;
    return network;
}

// Display failures the SDK reports on its own: another ad on screen, or nothing loaded.
constexpr int kAdNotReady = -24;
// Show raises these two codes itself; other codes come from the script.
constexpr int kFullscreenAdAlreadyShowing = -23;

// Indexed by the numeric value of Kind, so the labels must keep the enum's order, and a new kind
// needs a label here.
const char* FormatLabel(int kind) {
    static const char* const labels[] = {"INTER", "REWARDED", "REWARDED_INTER", "APPOPEN", "BANNER", "MREC"};
    return labels[kind];
}

}  // namespace

namespace internal {

void TickMax() {
    if (Slot()) Slot()->Tick(AdDisplay::NowMs());
}

void ResetMax() {
    // The hooks held by the display capture the network's pointer, so they have to go before the
    // network is destroyed.
    AdDisplay::Reset();
    Slot().reset();
}

}  // namespace internal

std::string MaxAdInfo::ToString() const {
    return fmt::format(
        "[MaxAdInfo adUnitIdentifier: {}, adFormat: {}, networkName: {}, networkPlacement: {}, "
        "placement: {}, revenue: {}]",
        AdUnitIdentifier, AdFormat, NetworkName, NetworkPlacement, Placement, Revenue);
}

// Unlisted codes come back as their decimal text, so a scripted 3001 reads "3001"; the script's
// default load error 204 reads "NoFill".
std::string MaxErrorInfo::CodeName() const {
    switch (Code) {
        case 204:
            return "NoFill";
        case -1:
            return "Unspecified";
        case -1001:
            return "NetworkTimeout";
        case -1009:
            return "NoNetwork";
        case kFullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case kAdNotReady:
            return "FullscreenAdNotReady";
        case -5001:
            return "AdLoadFailed";
        default:
            return std::to_string(Code);
    }
}

// The returned reference is good only until the next Reset, which destroys the instance; a later
// Get builds a new one and reads the script setting again.
MaxNetwork& MaxNetwork::Get() {
    if (!Slot()) {
        Slot().reset(new MaxNetwork());
        Slot()->script_ = AdScript::FromSettings();
        // Without this the clock would start at its initial value until the first tick, and delays
        // queued before then would be counted from the wrong moment.
        Slot()->now_ = AdDisplay::NowMs();
    }
    return *Slot();
}

void MaxNetwork::Reset() {
    internal::ResetMax();
}

// Rewinding the cursor makes each unit start at its first entry of the new script. Loads already
// queued carry a copy of their old entry and finish with it.
void MaxNetwork::UseScript(AdScript script) {
    script_ = std::move(script);
    cursor_.Reset();
}

// Counts from the time of the last tick, not from the live clock: with now_ at 1000, After(500)
// falls due at 1500 and runs in the first tick at or past that. The running number keeps actions
// with equal due times in the order they were queued.
void MaxNetwork::After(int ms, std::function<void()> run) {
    actions_.push_back(Action{now_ + std::max(0, ms), order_++, std::move(run)});
}

void MaxNetwork::Tick(std::int64_t nowMs) {
    // The clock never steps back, even if a caller passes an earlier time.
    now_ = std::max(now_, nowMs);
    // Due events in due order; one scheduled meanwhile waits for the next tick.
    std::vector<Action> due;
    // Due actions are moved out of the queue before any of them runs, because a handler may call
    // Load or Show and so add to actions_ during the loop. At now_ 1400, actions due at 1300 and
    // 1100 run as 1100, 1300, and one due at 1500 stays queued.
    auto split = std::stable_partition(actions_.begin(), actions_.end(),
                                       [&](const Action& a) { return a.due > now_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(actions_.end()));
    actions_.erase(split, actions_.end());
    std::sort(due.begin(), due.end(), [](const Action& a, const Action& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Action& a : due) a.run();
}

// Needs the exact logged name. Loads and full-screen shows are logged with the format label, such
// as "LoadREWARDED", and LoadBanner appears as "LoadBANNER", while other calls use their method's
// name.
int MaxNetwork::Count(const std::string& what) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
}

void MaxNetwork::SetSdkKey(const std::string& key) {
    sdkKey_ = key;
    calls.push_back({"SetSdkKey", "", "", ""});
}

void MaxNetwork::InitializeSdk() {
    calls.push_back({"InitializeSdk", "", "", ""});
    // The key is checked at this call, so SetSdkKey has to come first; a key set afterwards does
    // not bring the initialized event without another InitializeSdk.
    if (sdkKey_.empty()) {
        engine::log::Warn("simulated MAX: initialised without an SDK key; it stays silent");
        return;
    }
    After(script_.maxInitDelayMs, [this] {
        initialized_ = true;
        OnSdkInitializedEvent.Raise();
    });
}

MaxFormatEvents& MaxNetwork::Events(Kind kind) {
    switch (kind) {
        case Kind::Interstitial:
            return Interstitial;
        case Kind::Rewarded:
            return Rewarded;
        case Kind::RewardedInterstitial:
            return RewardedInterstitial;
        case Kind::AppOpen:
            return AppOpen;
        case Kind::Banner:
            return Banner;
        case Kind::MRec:
            return MRec;
    }
    // Reached only by a value outside the listed kinds.
    return Interstitial;
}

// Creates the kind's map on first use, so the const queries look in units_ with find instead.
std::map<std::string, MaxNetwork::Unit>& MaxNetwork::Units(Kind kind) {
    return units_[kind];
}

void MaxNetwork::Load(Kind kind, const std::string& unit) {
    calls.push_back({std::string("Load") + FormatLabel(static_cast<int>(kind)), unit, "", ""});
    Unit& u = Units(kind)[unit];
    // The SDK loads a unit once at a time; a second request meanwhile is the same load.
    if (u.loading) return;
    u.loading = true;
    // Taken only when a load really starts, so a repeated request during loading does not use up a
    // script entry.
    const ScriptLoad load = cursor_.NextLoad(script_.max, unit);
    After(load.loadMs, [this, kind, unit, load] {
        // The unit is looked up again because DestroyBanner may have erased it since, which would
        // leave the earlier reference dangling.
        Unit& now = Units(kind)[unit];
        // Cleared before the events below, so a handler can start the next load straight away.
        now.loading = false;
        if (!load.fill) {
            // A failed load also drops an ad left ready from an earlier load.
            now.ready.reset();
            Events(kind).OnAdLoadFailedEvent.Raise(unit, MaxErrorInfo{load.error});
            return;
        }
        MaxAdInfo info;
        info.AdUnitIdentifier = unit;
        info.AdFormat = FormatLabel(static_cast<int>(kind));
        info.NetworkName = load.network;
        info.NetworkPlacement = load.placement;
        info.WaterfallName = "Default Waterfall";
        info.Revenue = load.revenue;
        // Stored before the event, so a handler that checks readiness or shows the ad at once
        // finds it.
        now.ready = info;
        Events(kind).OnAdLoadedEvent.Raise(unit, info);
    });
}

void MaxNetwork::Show(Kind kind, const std::string& unit, const std::string& placement,
                      const std::string& customData) {
    calls.push_back({std::string("Show") + FormatLabel(static_cast<int>(kind)), unit, placement, customData});
    Unit& u = Units(kind)[unit];
    if (!u.ready) {
        // Even an immediate failure goes through the queue, so a caller never gets its event from
        // inside its own Show call.
        After(0, [this, kind, unit] {
            Events(kind).OnAdDisplayFailedEvent.Raise(unit, MaxErrorInfo{kAdNotReady}, MaxAdInfo{});
        });
        return;
    }
    MaxAdInfo info = *u.ready;
    info.Placement = placement;
    // The ad is spent here, before the outcome is known: a scripted display error or another ad on
    // screen uses it up too, and the unit has to be loaded again. The show entry taken next is
    // used up in the same way.
    u.ready.reset();
    const ScriptShow show = cursor_.NextShow(script_.max, unit);
    if (show.displayError != 0) {
        After(0, [this, kind, unit, info, show] {
            Events(kind).OnAdDisplayFailedEvent.Raise(unit, MaxErrorInfo{show.displayError}, info);
        });
        return;
    }
    DisplayedAd ad;
    ad.network = "MAX";
    ad.format = info.AdFormat;
    ad.unit = unit;
    ad.adNetwork = info.NetworkName;
    ad.revenue = info.Revenue;
    ad.rewarded = kind == Kind::Rewarded || kind == Kind::RewardedInterstitial;
    // Formats without a reward use the same time as their countdown, so with the default 3000 an
    // interstitial's close button appears after three seconds.
    ad.countdownMs = std::max(0, show.rewardMs);
    ad.closeMs = show.closeMs;
    // A reward the script puts after the close comes late, after the hidden event.
    const bool lateReward =
        ad.rewarded && show.rewardMs >= 0 && show.closeMs >= 0 && show.rewardMs > show.closeMs;
    // Keeps the display from granting the reward itself; the close hook below does it instead.
    if (lateReward) ad.rewarded = false;
    DisplayHooks hooks;
    auto rewardNow = [this, kind, unit, info] {
        Events(kind).OnAdReceivedRewardEvent.Raise(unit, "coins", 1, info);
    };
    // The hooks only queue. The display ticks before this network, so what its timeline raises
    // still goes out in the same frame, and a reward queued before the close is raised before the
    // hidden event.
    hooks.onReward = [this, rewardNow] { After(0, rewardNow); };
    hooks.onClick = [this, kind, unit, info] {
        After(0, [this, kind, unit, info] { Events(kind).OnAdClickedEvent.Raise(unit, info); });
    };
    hooks.onClose = [this, kind, unit, info, lateReward, show, rewardNow] {
        After(0, [this, kind, unit, info, lateReward, show, rewardNow] {
            Events(kind).OnAdHiddenEvent.Raise(unit, info);
            if (lateReward) After(show.rewardMs - show.closeMs, rewardNow);
        });
    };
    // Begin refuses while another ad is on screen; the hooks are then dropped without having run.
    if (!AdDisplay::Begin(ad, std::move(hooks))) {
        After(0, [this, kind, unit, info] {
            Events(kind).OnAdDisplayFailedEvent.Raise(unit, MaxErrorInfo{kFullscreenAdAlreadyShowing}, info);
        });
        return;
    }
    // Begin runs none of the hooks, so these two events are queued ahead of any click, reward or
    // hidden event of this show. Revenue is reported once per display, without waiting for the
    // reward or the close.
    After(0, [this, kind, unit, info] {
        Events(kind).OnAdDisplayedEvent.Raise(unit, info);
        Events(kind).OnAdRevenuePaidEvent.Raise(unit, info);
    });
}

// Stays true from a filled load until the ad is shown or a later load of the unit fails.
bool MaxNetwork::Ready(Kind kind, const std::string& unit) const {
    const auto it = units_.find(kind);
    if (it == units_.end()) return false;
    const auto u = it->second.find(unit);
    return u != it->second.end() && u->second.ready.has_value();
}

// The public methods from here on mostly fix the kind. Units are kept per kind, so an id loaded as
// an interstitial is not ready as a rewarded ad, yet the script position goes by id alone and is
// shared between kinds.
void MaxNetwork::LoadInterstitial(const std::string& unit) {
    Load(Kind::Interstitial, unit);
}
bool MaxNetwork::IsInterstitialReady(const std::string& unit) const {
    return Ready(Kind::Interstitial, unit);
}
void MaxNetwork::ShowInterstitial(const std::string& unit, const std::string& placement,
                                  const std::string& customData) {
    Show(Kind::Interstitial, unit, placement, customData);
}

void MaxNetwork::LoadRewardedAd(const std::string& unit) {
    Load(Kind::Rewarded, unit);
}
bool MaxNetwork::IsRewardedAdReady(const std::string& unit) const {
    return Ready(Kind::Rewarded, unit);
}
void MaxNetwork::ShowRewardedAd(const std::string& unit, const std::string& placement,
                                const std::string& customData) {
    Show(Kind::Rewarded, unit, placement, customData);
}

void MaxNetwork::LoadRewardedInterstitialAd(const std::string& unit) {
    Load(Kind::RewardedInterstitial, unit);
}
bool MaxNetwork::IsRewardedInterstitialAdReady(const std::string& unit) const {
    return Ready(Kind::RewardedInterstitial, unit);
}
void MaxNetwork::ShowRewardedInterstitialAd(const std::string& unit, const std::string& placement,
                                            const std::string& customData) {
    Show(Kind::RewardedInterstitial, unit, placement, customData);
}

void MaxNetwork::LoadAppOpenAd(const std::string& unit) {
    Load(Kind::AppOpen, unit);
}
bool MaxNetwork::IsAppOpenAdReady(const std::string& unit) const {
    return Ready(Kind::AppOpen, unit);
}
void MaxNetwork::ShowAppOpenAd(const std::string& unit, const std::string& placement,
                               const std::string& customData) {
    Show(Kind::AppOpen, unit, placement, customData);
}

// Creating a banner also starts its first load, so the log gets two entries, "CreateBanner" and
// "LoadBANNER". The banner does not count as showing until ShowBanner.
void MaxNetwork::CreateBanner(const std::string& unit, const std::string& position) {
    calls.push_back({"CreateBanner", unit, position, ""});
    Load(Kind::Banner, unit);
}
void MaxNetwork::SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) {
    calls.push_back({"SetBannerBackgroundColor", unit, fmt::format("{},{},{},{}", r, g, b, a), ""});
}
void MaxNetwork::LoadBanner(const std::string& unit) {
    Load(Kind::Banner, unit);
}
void MaxNetwork::ShowBanner(const std::string& unit) {
    calls.push_back({"ShowBanner", unit, "", ""});
    // Only sets the flag that BannerShowing reads; it does not look at whether an ad has loaded.
    Units(Kind::Banner)[unit].bannerShowing = true;
}
void MaxNetwork::HideBanner(const std::string& unit) {
    calls.push_back({"HideBanner", unit, "", ""});
    Units(Kind::Banner)[unit].bannerShowing = false;
}
void MaxNetwork::DestroyBanner(const std::string& unit) {
    calls.push_back({"DestroyBanner", unit, "", ""});
    // Drops the loaded ad and the showing flag together with the unit.
    Units(Kind::Banner).erase(unit);
}
void MaxNetwork::ShowMediationDebugger() {
    calls.push_back({"ShowMediationDebugger", "", "", ""});
}
bool MaxNetwork::BannerShowing(const std::string& unit) const {
    const auto it = units_.find(Kind::Banner);
    if (it == units_.end()) return false;
    const auto u = it->second.find(unit);
    return u != it->second.end() && u->second.bannerShowing;
}
void MaxNetwork::CreateMRec(const std::string& unit, const std::string& position) {
    calls.push_back({"CreateMRec", unit, position, ""});
    Load(Kind::MRec, unit);
}
// Show and hide are only logged for this format; no showing flag is kept as it is for banners.
void MaxNetwork::ShowMRec(const std::string& unit) {
    calls.push_back({"ShowMRec", unit, "", ""});
}
void MaxNetwork::HideMRec(const std::string& unit) {
    calls.push_back({"HideMRec", unit, "", ""});
}
void MaxNetwork::DestroyMRec(const std::string& unit) {
    calls.push_back({"DestroyMRec", unit, "", ""});
}

}  // namespace zeph::platform::ads
