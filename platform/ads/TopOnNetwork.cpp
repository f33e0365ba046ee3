/*
 * Load and Show record the call under mutex_, take the next scripted outcome and queue closures
 * through After. Nothing is raised on the caller's thread. RunThread runs the closures with the
 * mutex released, either as a batch handed over by Tick or, free-running, one at a time. Events
 * therefore follow due time and then queueing order, and handlers may call back into the network.
 * A placement goes from loading to ready when its load closure runs, and Show uses that ad up. The
 * display's hooks feed reward, click and close back into the same queue.
 */
#include "platform/ads/TopOnNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/internal/SimulatorLoop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <utility>

namespace zeph::platform::ads {

namespace {

// Holds the single instance. As a function-local static it is destroyed at program exit, which
// also stops and joins the SDK thread.
std::unique_ptr<TopOnNetwork>& Slot() {
    static std::unique_ptr<TopOnNetwork> network;
    return network;
}

const char* FormatName(bool rewarded) {
    return rewarded ? "RewardedVideo" : "Interstitial";
}

}  // namespace

namespace internal {

void TickTopOn() {
    // Ticks only an existing network, so a game that never calls Get starts no SDK thread.
    if (Slot()) Slot()->Tick(AdDisplay::NowMs());
}

void ResetTopOn() {
    // The display goes first because the hooks Show gave it capture the network's this pointer and
    // must not outlive it.
    AdDisplay::Reset();
    Slot().reset();
}

}  // namespace internal

TopOnNetwork& TopOnNetwork::Get() {
    // The constructor is private, so std::make_unique cannot be used here.
    if (!Slot()) Slot().reset(new TopOnNetwork());
    return *Slot();
}

// The event lists are members and go with the instance, so handlers must be added again after the
// next Get, and references from an earlier Get dangle. Call it from a thread other than the SDK's,
// because the destructor joins that one.
void TopOnNetwork::Reset() {
    internal::ResetTopOn();
}

TopOnNetwork::TopOnNetwork() : script_(AdScript::FromSettings()), now_(AdDisplay::NowMs()) {
    thread_ = std::thread([this] { RunThread(); });
    std::unique_lock lock(mutex_);
    // Waits until the thread has stored its id, so OnSdkThread has a valid id to compare with as
    // soon as Get returns. The predicate covers a thread that signalled before this wait began.
    done_.wait(lock, [this] { return sdkThreadId_ != std::thread::id(); });
}

TopOnNetwork::~TopOnNetwork() {
    {
        // The lock must be released before the join, since RunThread needs the mutex to leave its
        // wait. Actions still queued are dropped without being run.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    done_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void TopOnNetwork::UseScript(AdScript script) {
    const std::lock_guard lock(mutex_);
    script_ = std::move(script);
    cursor_.Reset();
}

void TopOnNetwork::SetMode(Mode mode) {
    {
        const std::lock_guard lock(mutex_);
        mode_ = mode;
    }
    // The thread's wait condition depends on the mode, so events already queued would not start
    // free-running without this wake-up.
    wake_.notify_all();
}

// Takes no lock: the id is written once, before the constructor returns.
bool TopOnNetwork::OnSdkThread() const {
    return std::this_thread::get_id() == sdkThreadId_;
}

// Queues work relative to now_, the time of the last tick or jump, not the current wall time. With
// now_ at 1000, a delay of 250 falls due at 1250, and a negative delay counts as 0. The order
// number keeps actions with equal due times in the order they were queued.
void TopOnNetwork::After(int ms, std::function<void()> run) {
    actions_.push_back(Action{now_ + std::max(0, ms), order_++, std::move(run)});
    if (mode_ == Mode::FreeRunning) wake_.notify_all();
}

// Moves the actions due by `now` into `out`, replacing its contents, and leaves the rest queued.
// At now 1000, actions (due 1000, order 7), (due 990, order 9) and (due 1200, order 8) give 990,
// then 1000, while 1200 stays.
bool TopOnNetwork::TakeDue(std::vector<Action>& out, std::int64_t now) {
    auto split =
        std::stable_partition(actions_.begin(), actions_.end(), [&](const Action& a) { return a.due > now; });
    out.assign(std::make_move_iterator(split), std::make_move_iterator(actions_.end()));
    actions_.erase(split, actions_.end());
    std::sort(out.begin(), out.end(), [](const Action& a, const Action& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    return !out.empty();
}

void TopOnNetwork::Tick(std::int64_t nowMs) {
    std::unique_lock lock(mutex_);
    if (mode_ != Mode::LockStep || stop_) return;
    // The clock does not run backwards, even when free-running has already pushed it past the
    // engine's time.
    now_ = std::max(now_, nowMs);
    if (!TakeDue(batch_, now_)) return;
    batchDone_ = false;
    wake_.notify_all();
    // Blocks the caller until the batch has run, so it must not be called from a handler on the
    // SDK thread. Anything a handler queues meanwhile, even with delay 0, waits for the next tick
    // because the due actions were already taken.
    done_.wait(lock, [this] { return batchDone_ || stop_; });
}

void TopOnNetwork::RunThread() {
    std::unique_lock lock(mutex_);
    sdkThreadId_ = std::this_thread::get_id();
    done_.notify_all();
    while (true) {
        wake_.wait(lock, [this] {
            return stop_ || !batch_.empty() || (mode_ == Mode::FreeRunning && !actions_.empty());
        });
        if (stop_) break;
        std::vector<Action> work;
        if (!batch_.empty()) {
            work.swap(batch_);
        } else {
            // Free-running: the clock jumps to the earliest event.
            auto first =
                std::min_element(actions_.begin(), actions_.end(), [](const Action& a, const Action& b) {
                    return a.due != b.due ? a.due < b.due : a.order < b.order;
                });
            // No real time passes: with now_ at 500 and the earliest event due at 3500, the clock
            // becomes 3500 and the event runs at once.
            now_ = std::max(now_, first->due);
            work.push_back(std::move(*first));
            actions_.erase(first);
        }
        // The mutex is not recursive, and both the queued closures and the handlers they call may
        // lock it again, so holding it here would deadlock.
        lock.unlock();
        for (Action& a : work) a.run();
        lock.lock();
        // Counts closures run, not handler calls: a load result that raises two filled events and
        // one load event adds 1.
        raised_ += static_cast<std::int64_t>(work.size());
        if (mode_ == Mode::LockStep || batch_.empty()) {
            batchDone_ = true;
            done_.notify_all();
        }
    }
    batchDone_ = true;
    // Releases a Tick that is still waiting when the network stops.
    done_.notify_all();
}

int TopOnNetwork::GetDataConsentSet() const {
    const std::lock_guard lock(mutex_);
    return script_.toponConsentLevel;
}

bool TopOnNetwork::IsEUTraffic() const {
    const std::lock_guard lock(mutex_);
    return script_.toponEuTraffic;
}

void TopOnNetwork::GetUserLocation(std::function<void(int)> answer) {
    const std::lock_guard lock(mutex_);
    calls_.push_back({"GetUserLocation", "", {}});
    // The code is read at the time of the call, so a later UseScript does not change an answer
    // already queued.
    const int code = script_.toponLocationCode;
    After(0, [answer = std::move(answer), code] {
        if (answer) answer(code);
    });
}

void TopOnNetwork::ShowGDPRAuth() {
    const std::lock_guard lock(mutex_);
    calls_.push_back({"ShowGDPRAuth", "", {}});
    ++gdprShown_;
}

void TopOnNetwork::InitSDK(const std::string& appId, const std::string& appKey) {
    const std::lock_guard lock(mutex_);
    calls_.push_back({"InitSDK", "", {}});
    appId_ = appId;
    // The key is only checked for being empty and is not kept. Loads and shows do not depend on
    // this call.
    if (appKey.empty()) engine::log::Warn("simulated TopOn: initialised without an app key");
}

void TopOnNetwork::SetCustomData(std::map<std::string, std::string> data) {
    const std::lock_guard lock(mutex_);
    // The record takes a copy, so it has to come before the move below.
    calls_.push_back({"SetCustomData", "", data});
    customData_ = std::move(data);
}

// Needs mutex_ held, as it advances the impression counter. Each load that is started takes a
// number, including one that ends without a fill.
std::string TopOnNetwork::CallbackInfo(Kind kind, const std::string& placementId, const ScriptLoad& load) {
    nlohmann::json info = nlohmann::json::object();
    info["id"] = "imp-" + std::to_string(++impressions_);
    if (load.priceJson) {
        // Parses without exceptions; text that is not valid JSON leaves "adsource_price" out
        // altogether. A valid value keeps its JSON type, so a quoted price stays a string.
        const nlohmann::json price = nlohmann::json::parse(*load.priceJson, nullptr, false);
        if (!price.is_discarded()) info["adsource_price"] = price;
    }
    info["network_firm_id"] = load.firm;
    info["adunit_id"] = load.placement.empty() ? "src-" + placementId : load.placement;
    info["adunit_format"] = load.format.empty() ? FormatName(kind == Kind::Rewarded) : load.format;
    info["network_name"] = load.network;
    return info.dump();
}

void TopOnNetwork::Load(Kind kind, const std::string& placementId,
                        const std::map<std::string, std::string>& extras) {
    const std::lock_guard lock(mutex_);
    calls_.push_back({kind == Kind::Rewarded ? "LoadVideoAd" : "LoadInterstitialAd", placementId, extras});
    Placement& p = placements_[kind][placementId];
    // A repeated call while a load is in flight is recorded but raises no events and uses up no
    // script entry.
    if (p.loading) return;
    p.loading = true;
    const ScriptLoad load = cursor_.NextLoad(script_.topon, placementId);
    const std::string info = CallbackInfo(kind, placementId, load);
    auto& attempt =
        kind == Kind::Rewarded ? rewarded.onAdSourceAttemptEvent : interstitial.onAdSourceAttemptEvent;
    After(0, [&attempt, placementId, info] {
        attempt.Raise(TopOnAdEvent{placementId, info, "", "", false});
    });
    // Queued after the attempt event, so with a load time of 0 both fall due together and the
    // attempt still comes first.
    After(load.loadMs, [this, kind, placementId, info, load] {
        const bool isRewarded = kind == Kind::Rewarded;
        {
            // State is updated before any event is raised and the lock is dropped again, so a
            // handler sees the new readiness and can start another load at once. A load without a
            // fill also discards an ad that was ready before.
            const std::lock_guard inner(mutex_);
            Placement& now = placements_[kind][placementId];
            now.loading = false;
            if (load.fill) {
                now.ready = info;
                now.network = load.network;
            } else {
                now.ready.reset();
            }
        }
        if (!load.fill) {
            const TopOnAdEvent failed{placementId, info, std::to_string(load.error), "no fill", false};
            (isRewarded ? rewarded.onAdSourceLoadFailureEvent : interstitial.onAdSourceLoadFailureEvent)
                .Raise(failed);
            (isRewarded ? rewarded.onAdLoadFailureEvent : interstitial.onAdLoadFailureEvent).Raise(failed);
            return;
        }
        const TopOnAdEvent filled{placementId, info, "", "", false};
        // The script sets how often the source-level event repeats; the load event follows once,
        // even when the count is 0.
        for (int i = 0; i < load.fills; ++i)
            (isRewarded ? rewarded.onAdSourceFilledEvent : interstitial.onAdSourceFilledEvent).Raise(filled);
        (isRewarded ? rewarded.onAdLoadEvent : interstitial.onAdLoadEvent).Raise(filled);
    });
}

void TopOnNetwork::Show(Kind kind, const std::string& placementId) {
    const bool isRewarded = kind == Kind::Rewarded;
    std::unique_lock lock(mutex_);
    calls_.push_back({isRewarded ? "ShowVideoAd" : "ShowInterstitialAd", placementId, {}});
    Placement& p = placements_[kind][placementId];
    auto& failure = isRewarded ? rewarded.onAdVideoFailureEvent : interstitial.onAdShowFailureEvent;
    if (!p.ready) {
        After(0, [&failure, placementId] {
            failure.Raise(TopOnAdEvent{placementId, "{}", "-1", "not ready", false});
        });
        return;
    }
    const std::string info = *p.ready;
    // The ad is spent from here on, even if the display then fails or another ad is showing, so
    // the placement needs a new load.
    p.ready.reset();
    const ScriptShow show = cursor_.NextShow(script_.topon, placementId);
    if (show.displayError != 0) {
        After(0, [&failure, placementId, info, show] {
            failure.Raise(
                TopOnAdEvent{placementId, info, std::to_string(show.displayError), "display failed", false});
        });
        return;
    }
    DisplayedAd ad;
    ad.network = "TopOn";
    ad.format = isRewarded ? "REWARDED" : "INTER";
    ad.unit = placementId;
    ad.adNetwork = p.network;
    const nlohmann::json parsed = nlohmann::json::parse(info, nullptr, false);
    // Only a numeric price becomes revenue; a missing or string price leaves the field at its
    // default.
    if (parsed.is_object() && parsed.contains("adsource_price") && parsed["adsource_price"].is_number())
        ad.revenue = parsed["adsource_price"].get<double>();
    ad.rewarded = isRewarded;
    ad.countdownMs = std::max(0, show.rewardMs);
    ad.closeMs = show.closeMs;
    // Shared by the reward and close hooks, so the close event can tell whether the reward came
    // first.
    auto rewarded_ = std::make_shared<bool>(false);
    DisplayHooks hooks;
    hooks.onReward = [this, placementId, info, rewarded_] {
        *rewarded_ = true;
        const std::lock_guard inner(mutex_);
        After(0, [this, placementId, info] {
            const TopOnAdEvent e{placementId, info, "", "", true};
            rewarded.onAdVideoEndEvent.Raise(e);
            rewarded.onRewardEvent.Raise(e);
        });
    };
    hooks.onClick = [this, isRewarded, placementId, info] {
        // Clicks on a rewarded ad raise no event.
        if (isRewarded) return;
        const std::lock_guard inner(mutex_);
        After(0, [this, placementId, info] {
            interstitial.onAdClickEvent.Raise(TopOnAdEvent{placementId, info, "", "", false});
        });
    };
    hooks.onClose = [this, isRewarded, placementId, info, rewarded_] {
        const std::lock_guard inner(mutex_);
        const bool earned = *rewarded_;
        After(0, [this, isRewarded, placementId, info, earned] {
            const TopOnAdEvent e{placementId, info, "", "", earned};
            if (isRewarded) {
                rewarded.onAdVideoCloseEvent.Raise(e);
            } else {
                interstitial.onAdVideoEndEvent.Raise(e);
                interstitial.onAdCloseEvent.Raise(e);
            }
        });
    };
    // The hooks lock mutex_ themselves, so one called from inside Begin would deadlock if it were
    // still held.
    lock.unlock();
    const bool began = AdDisplay::Begin(ad, std::move(hooks));
    lock.lock();
    if (!began) {
        After(0, [&failure, placementId, info] {
            failure.Raise(TopOnAdEvent{placementId, info, "-2", "another ad is showing", false});
        });
        return;
    }
    After(0, [this, isRewarded, placementId, info] {
        const TopOnAdEvent e{placementId, info, "", "", false};
        if (isRewarded) {
            rewarded.onAdVideoStartEvent.Raise(e);
        } else {
            interstitial.onAdShowEvent.Raise(e);
            interstitial.onAdVideoStartEvent.Raise(e);
        }
    });
}

void TopOnNetwork::LoadVideoAd(const std::string& placementId,
                               const std::map<std::string, std::string>& extras) {
    Load(Kind::Rewarded, placementId, extras);
}

// Looks up with find, so asking about an unknown placement answers false and creates no entry.
bool TopOnNetwork::HasVideoAdReady(const std::string& placementId) const {
    const std::lock_guard lock(mutex_);
    const auto kind = placements_.find(Kind::Rewarded);
    if (kind == placements_.end()) return false;
    const auto it = kind->second.find(placementId);
    return it != kind->second.end() && it->second.ready.has_value();
}

void TopOnNetwork::ShowVideoAd(const std::string& placementId) {
    Show(Kind::Rewarded, placementId);
}

void TopOnNetwork::LoadInterstitialAd(const std::string& placementId,
                                      const std::map<std::string, std::string>& extras) {
    Load(Kind::Interstitial, placementId, extras);
}

bool TopOnNetwork::HasInterstitialAdReady(const std::string& placementId) const {
    const std::lock_guard lock(mutex_);
    const auto kind = placements_.find(Kind::Interstitial);
    if (kind == placements_.end()) return false;
    const auto it = kind->second.find(placementId);
    return it != kind->second.end() && it->second.ready.has_value();
}

void TopOnNetwork::ShowInterstitialAd(const std::string& placementId) {
    Show(Kind::Interstitial, placementId);
}

// Native banners are only recorded; no event is raised and no placement state changes.
void TopOnNetwork::ShowNativeBanner(const std::string& placementId, const std::string& position) {
    const std::lock_guard lock(mutex_);
    calls_.push_back({"ShowNativeBanner", placementId, {{"position", position}}});
}

void TopOnNetwork::RemoveNativeBanner(const std::string& placementId) {
    const std::lock_guard lock(mutex_);
    calls_.push_back({"RemoveNativeBanner", placementId, {}});
}

// Returns a copy, so the caller can walk it while other threads add calls.
std::vector<TopOnNetwork::Call> TopOnNetwork::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

// Counts calls made, not their effect: two LoadVideoAd calls during one load count as 2.
int TopOnNetwork::Count(const std::string& what) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.what == what; }));
}

std::map<std::string, std::string> TopOnNetwork::CustomData() const {
    const std::lock_guard lock(mutex_);
    return customData_;
}

std::string TopOnNetwork::AppId() const {
    const std::lock_guard lock(mutex_);
    return appId_;
}

int TopOnNetwork::GdprShown() const {
    const std::lock_guard lock(mutex_);
    return gdprShown_;
}

std::size_t TopOnNetwork::PendingEvents() const {
    const std::lock_guard lock(mutex_);
    // Actions the SDK thread has already picked up to run are in neither list and are not counted.
    return actions_.size() + batch_.size();
}

std::int64_t TopOnNetwork::EventsRaised() const {
    const std::lock_guard lock(mutex_);
    return raised_;
}

}  // namespace zeph::platform::ads
