#pragma once
// ThinkingAnalyticsManager: the game's only sender of analytics events, a component on the persistent
// session object "OSGameManager". Init starts the analytics SDK with the identity that whoever starts it
// hands over (online's StartAnalytics reads it from the session once the device information has arrived);
// then one method per event builds that event's properties, in their fixed order and types, and tracks
// it. This is the one place where the event names, their properties and the user property "appcode" are
// fixed; other code only picks the event. Main thread only.
//
// Sections: [init] the SDK start; [milestones] one fixed text each; [arguments] events with arguments;
// [buttons] the ad-button announcements and the events that reuse them.

#include "device_analytics/TACoinData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/analytics/AnalyticsValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

class ThinkingAnalyticsManager : public engine::ComponentT<ThinkingAnalyticsManager> {
  public:
    using Properties = platform::AnalyticsProperties;

    // The SDK's automatic tracking: app start, end, crash and install (no scene loads or unloads).
    static constexpr unsigned kAutoTrackMask = 51;

    // The manager made last and still alive; null before one is made (callers skip their event then).
    [[nodiscard]] static ThinkingAnalyticsManager* I();

    std::string ad_position;       // kept for the screens; the manager does not read it
    std::string ad_position_type;  // kept for the screens; the manager does not read it
    // The source of the last rewarded ad, set by the network wrappers; absent before the first one.
    std::optional<TACoinData> tACoinData;

    void Awake() override;
    void OnDestroy() override;

    // ---- [init] Who the events belong to: the app id and collector address, the app code, and the
    // device's id (its Android id). Empty values are allowed and sent empty.
    struct Identity {
        std::string appId;
        std::string serverUrl;
        std::string appCode;
        std::string deviceId;
    };

    // Starts the SDK with the app id and address, the distinct id `deviceId`, the account id app code +
    // "@" + `deviceId`, the super properties, automatic tracking and the user property "appcode".
    void Init(const Identity& identity);

    // Logs "ta上报:" and the properties, then tracks the event on the SDK.
    void TrackEvent(std::string_view name, const Properties& properties);

    // ---- [milestones] Each sends one property whose key is the event's name and whose value is fixed.
    void TrackGetDeviceInfoEvent();
    void TrackRequestLoginEvent();
    void TrackServerLoginEvent();
    void TrackServerLoginFailEvent();
    void TrackLoginResponseDataEvent();
    void TrackLoginDataEvent();
    void TrackLoginDataNoNullEvent();
    void TrackLoginDataEndEvent();
    void TrackRequestLoginSuccessEvent();
    void TrackLoginFailEvent();
    void TrackAgainEvent();
    void TrackServerStEvent();
    void TrackEnterGameSceneEvent();
    void TrackEnterGameEvent();
    void TrackRequestIpInfoStartEvent();
    void TrackRequestIpInfoEvent();
    void TrackGetIpInfoDataEvent();
    void TrackRequestIpInfoErrorEvent();

    // ---- [arguments]
    void TrackLevelUpEvent(int level);
    void TrackLoginEvent(int level);
    void TrackFlyBoxClickEvent();
    void TrackEffectiveClickEvent();
    void TrackAdInitEvent(std::string_view text);
    void TrackInitEvent(std::string_view text);
    void TrackCashEvent(int position, float revenue, bool success);
    void TrackGetCoinEvent(std::string_view countryCode, std::string_view adFormat, std::string_view adSource,
                           std::string_view networkName, int coins);
    // With the texts of tACoinData; sends nothing while it is absent.
    void TrackGetCoinEvent(int coins);
    // The revenue events send their properties in another order than their arguments: country, revenue,
    // unit id, format, source, network, placement.
    void TrackAd_RevenueEvent(std::string_view countryCode, std::string_view adFormat,
                              std::string_view adSource, double revenue, std::string_view adUnitId,
                              std::string_view networkName, std::string_view placement);
    void TrackInterstitial_Ad_RevenueEvent(std::string_view countryCode, std::string_view adFormat,
                                           std::string_view adSource, double revenue,
                                           std::string_view adUnitId, std::string_view networkName,
                                           std::string_view placement);
    void TrackSPLASH_RevenueEvent(std::string_view countryCode, std::string_view adFormat,
                                  std::string_view adSource, double revenue, std::string_view adUnitId,
                                  std::string_view networkName, std::string_view placement);
    void TrackBanner_Ad_RevenueEvent(std::string_view countryCode, std::string_view adFormat,
                                     std::string_view adSource, double revenue, std::string_view adUnitId,
                                     std::string_view networkName, std::string_view placement);

    // ---- [buttons] An announcement's map is kept; the click and show events send the kept map, which is
    // empty before the first announcement.
    void TrackButton_showEvent(std::string_view adType, std::string_view adPosition,
                               std::string_view adPositionType, std::string_view placementId);
    void TrackButton_clickEvent();
    void TrackAd_ShowEvent();
    void TrackButton_click_InterstitialEvent(std::string_view adType, std::string_view adPosition,
                                             std::string_view adPositionType, std::string_view placementId);
    void TrackInterstitial_Ad_ShowEvent();

    [[nodiscard]] const Properties& LastButtonShow() const { return lastButtonShow_; }
    [[nodiscard]] const Properties& LastInterstitialButton() const { return lastInterstitialButton_; }

  private:
    void TrackMilestone(std::string_view name, std::string_view value);
    void TrackRevenue(std::string_view event, std::string_view countryCode, std::string_view adFormat,
                      std::string_view adSource, double revenue, std::string_view adUnitId,
                      std::string_view networkName, std::string_view placement);

    Properties lastButtonShow_;
    Properties lastInterstitialButton_;
};

}  // namespace zeph
