#pragma once
// TopOnNetwork: a simulated TopOn mediation SDK with the calls and events the game's TopOn wrapper uses.
// Loads and shows follow an AdScript on the engine's unscaled clock. Every event is raised on the SDK's
// own thread with the placement id and the callback info, a JSON text with "adsource_price",
// "network_firm_id", "adunit_id", "adunit_format" and "id". In lock-step mode (the default) the player
// loop hands the due events to that thread once a frame and waits until each handler has returned, so a
// run is repeatable; free-running, the thread raises events as soon as they are due on a clock of its
// own that jumps to the next event (stress runs). The readiness calls may come from any thread.

#include "platform/ads/AdScript.h"
#include "platform/ads/SimEvent.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zeph::platform::ads {

struct TopOnAdEvent {
    std::string placementId;
    std::string callbackInfo;  // JSON text
    std::string errorCode;
    std::string errorMessage;
    bool isReward = false;  // the rewarded video's close: whether the reward was earned
};

using TopOnEvent = SimEvent<const TopOnAdEvent&>;

struct TopOnRewardedEvents {
    TopOnEvent onAdLoadEvent, onAdLoadFailureEvent, onAdVideoStartEvent, onAdVideoEndEvent,
        onAdVideoFailureEvent, onRewardEvent, onAdVideoCloseEvent, onAdSourceAttemptEvent,
        onAdSourceFilledEvent, onAdSourceLoadFailureEvent, onAdSourceBiddingAttemptEvent,
        onAdSourceBiddingFilledEvent, onAdSourceBiddingFailureEvent;
};

struct TopOnInterstitialEvents {
    TopOnEvent onAdLoadEvent, onAdLoadFailureEvent, onAdShowEvent, onAdClickEvent, onAdCloseEvent,
        onAdShowFailureEvent, onAdVideoStartEvent, onAdVideoEndEvent, onAdVideoFailureEvent,
        onAdSourceAttemptEvent, onAdSourceFilledEvent, onAdSourceLoadFailureEvent,
        onAdSourceBiddingAttemptEvent, onAdSourceBiddingFilledEvent, onAdSourceBiddingFailureEvent;
};

struct TopOnBannerEvents {
    TopOnEvent onAdLoadEvent, onAdLoadFailEvent, onAdAutoRefreshEvent, onAdAutoRefreshFailEvent;
};

class TopOnNetwork {
  public:
    static constexpr int kLocationInEu = 1;
    static constexpr int kConsentUnknown = 2;

    enum class Mode { LockStep, FreeRunning };

    static TopOnNetwork& Get();
    // Stops the SDK thread and forgets handlers, placements, calls and pending events.
    static void Reset();

    // Before any event is pending.
    void UseScript(AdScript script);
    void SetMode(Mode mode);

    // ---- start-up and consent
    [[nodiscard]] int GetDataConsentSet() const;
    [[nodiscard]] bool IsEUTraffic() const;
    // The answer comes on the SDK thread.
    void GetUserLocation(std::function<void(int)> answer);
    void ShowGDPRAuth();
    void InitSDK(const std::string& appId, const std::string& appKey);
    void SetCustomData(std::map<std::string, std::string> data);

    // ---- formats
    TopOnRewardedEvents rewarded;
    TopOnInterstitialEvents interstitial;
    TopOnBannerEvents banner;

    void LoadVideoAd(const std::string& placementId, const std::map<std::string, std::string>& extras);
    [[nodiscard]] bool HasVideoAdReady(const std::string& placementId) const;
    void ShowVideoAd(const std::string& placementId);
    void LoadInterstitialAd(const std::string& placementId, const std::map<std::string, std::string>& extras);
    [[nodiscard]] bool HasInterstitialAdReady(const std::string& placementId) const;
    void ShowInterstitialAd(const std::string& placementId);
    void ShowNativeBanner(const std::string& placementId, const std::string& position);
    void RemoveNativeBanner(const std::string& placementId);

    // ---- what tests read (main thread, between ticks)
    struct Call {
        std::string what;
        std::string placementId;
        std::map<std::string, std::string> extras;
    };
    [[nodiscard]] std::vector<Call> Calls() const;
    [[nodiscard]] int Count(const std::string& what) const;
    [[nodiscard]] std::map<std::string, std::string> CustomData() const;
    [[nodiscard]] std::string AppId() const;
    [[nodiscard]] int GdprShown() const;
    [[nodiscard]] bool OnSdkThread() const;
    [[nodiscard]] std::size_t PendingEvents() const;
    [[nodiscard]] std::int64_t EventsRaised() const;

    // Lock-step: raises on the SDK thread every event due by `nowMs` and returns when they are done.
    void Tick(std::int64_t nowMs);

    ~TopOnNetwork();
    TopOnNetwork(const TopOnNetwork&) = delete;
    TopOnNetwork& operator=(const TopOnNetwork&) = delete;

  private:
    TopOnNetwork();
    enum class Kind { Rewarded, Interstitial };
    struct Placement {
        bool loading = false;
        std::optional<std::string> ready;  // the filled ad's callback info
        double price = 0.0;
        std::string network;
    };
    struct Action {
        std::int64_t due = 0;
        std::uint64_t order = 0;
        std::function<void()> run;
    };

    void After(int ms, std::function<void()> run);  // under mutex_
    void Load(Kind kind, const std::string& placementId, const std::map<std::string, std::string>& extras);
    void Show(Kind kind, const std::string& placementId);
    std::string CallbackInfo(Kind kind, const std::string& placementId, const ScriptLoad& load);
    void RunThread();
    bool TakeDue(std::vector<Action>& out, std::int64_t now);  // under mutex_

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    AdScript script_;
    ScriptCursor cursor_;
    Mode mode_ = Mode::LockStep;
    std::map<Kind, std::map<std::string, Placement>> placements_;
    std::vector<Action> actions_;
    std::vector<Action> batch_;
    bool batchDone_ = true;
    bool stop_ = false;
    std::uint64_t order_ = 0;
    std::int64_t now_ = 0;
    std::int64_t raised_ = 0;
    std::uint64_t impressions_ = 0;
    std::vector<Call> calls_;
    std::map<std::string, std::string> customData_;
    std::string appId_;
    int gdprShown_ = 0;
    std::thread::id sdkThreadId_;
    std::thread thread_;
};

}  // namespace zeph::platform::ads
