#pragma once
// MaxNetwork: a simulated MAX mediation SDK with the calls and events the game's MAX wrapper uses. What
// each load and show does comes from an AdScript; everything happens on the engine's unscaled clock and
// every event is raised on the main thread, in the player loop's posted-work phase. It keeps a record of
// the calls it was given (unit, placement, custom data) for tests.

#include "platform/ads/AdScript.h"
#include "platform/ads/SimEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zeph::platform::ads {

// What the SDK says of a loaded ad.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string WaterfallName;
    double Revenue = 0.0;

    [[nodiscard]] std::string ToString() const;
};

struct MaxErrorInfo {
    int Code = 0;
    // The code's name in the SDK's list ("NoFill", "Unspecified", ...).
    [[nodiscard]] std::string CodeName() const;
};

// One ad format's events; each carries the unit id.
struct MaxFormatEvents {
    SimEvent<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    SimEvent<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    SimEvent<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    SimEvent<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    SimEvent<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    SimEvent<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    // Label and amount of the reward, then the ad.
    SimEvent<const std::string&, const std::string&, int, const MaxAdInfo&> OnAdReceivedRewardEvent;
    SimEvent<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

class MaxNetwork {
  public:
    // The calls and events of one simulated SDK; made on first use.
    static MaxNetwork& Get();
    // Forgets handlers, units, calls and pending events; the script back to the settings' one.
    static void Reset();

    void UseScript(AdScript script);
    [[nodiscard]] const AdScript& Script() const { return script_; }

    // ---- start-up
    void SetSdkKey(const std::string& key);
    // Reports OnSdkInitializedEvent after the script's start-up delay.
    void InitializeSdk();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    void SetHasUserConsent(bool consent) { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }
    SimEvent<> OnSdkInitializedEvent;

    // ---- full-screen formats
    MaxFormatEvents Interstitial;
    MaxFormatEvents Rewarded;
    MaxFormatEvents RewardedInterstitial;
    MaxFormatEvents AppOpen;
    MaxFormatEvents Banner;
    MaxFormatEvents MRec;

    void LoadInterstitial(const std::string& unit);
    [[nodiscard]] bool IsInterstitialReady(const std::string& unit) const;
    void ShowInterstitial(const std::string& unit, const std::string& placement = {},
                          const std::string& customData = {});
    void LoadRewardedAd(const std::string& unit);
    [[nodiscard]] bool IsRewardedAdReady(const std::string& unit) const;
    void ShowRewardedAd(const std::string& unit, const std::string& placement = {},
                        const std::string& customData = {});
    void LoadRewardedInterstitialAd(const std::string& unit);
    [[nodiscard]] bool IsRewardedInterstitialAdReady(const std::string& unit) const;
    void ShowRewardedInterstitialAd(const std::string& unit, const std::string& placement = {},
                                    const std::string& customData = {});
    void LoadAppOpenAd(const std::string& unit);
    [[nodiscard]] bool IsAppOpenAdReady(const std::string& unit) const;
    void ShowAppOpenAd(const std::string& unit, const std::string& placement = {},
                       const std::string& customData = {});

    // ---- banner and medium rectangle: created at a position, loaded by the script like the others
    void CreateBanner(const std::string& unit, const std::string& position);
    void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a);
    void LoadBanner(const std::string& unit);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void DestroyBanner(const std::string& unit);
    void CreateMRec(const std::string& unit, const std::string& position);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);
    void DestroyMRec(const std::string& unit);
    // The SDK's own diagnostics screen; the stand-in only records the call.
    void ShowMediationDebugger();

    // ---- what tests read
    struct Call {
        std::string what;
        std::string unit;
        std::string placement;
        std::string customData;
    };
    std::vector<Call> calls;
    [[nodiscard]] int Count(const std::string& what) const;
    [[nodiscard]] const std::string& SdkKey() const { return sdkKey_; }
    [[nodiscard]] bool Consent() const { return consent_; }
    [[nodiscard]] bool DoNotSell() const { return doNotSell_; }
    [[nodiscard]] bool BannerShowing(const std::string& unit) const;

    // Raises every event due by `nowMs` (the player loop does this once a frame).
    void Tick(std::int64_t nowMs);
    [[nodiscard]] std::size_t PendingEvents() const { return actions_.size(); }

  private:
    enum class Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MRec };
    struct Unit {
        bool loading = false;
        std::optional<MaxAdInfo> ready;
        bool bannerShowing = false;
    };
    struct Action {
        std::int64_t due = 0;
        std::uint64_t order = 0;
        std::function<void()> run;
    };

    MaxFormatEvents& Events(Kind kind);
    std::map<std::string, Unit>& Units(Kind kind);
    void Load(Kind kind, const std::string& unit);
    [[nodiscard]] bool Ready(Kind kind, const std::string& unit) const;
    void Show(Kind kind, const std::string& unit, const std::string& placement,
              const std::string& customData);
    void After(int ms, std::function<void()> run);

    AdScript script_;
    ScriptCursor cursor_;
    std::string sdkKey_;
    bool initialized_ = false;
    bool consent_ = false;
    bool doNotSell_ = true;
    std::map<Kind, std::map<std::string, Unit>> units_;
    std::vector<Action> actions_;
    std::uint64_t order_ = 0;
    std::int64_t now_ = 0;
};

}  // namespace zeph::platform::ads
