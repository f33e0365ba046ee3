#include "device_analytics/ThinkingAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "platform/analytics/Analytics.h"

#include <vector>

namespace zeph {
namespace {

using platform::Analytics;
using platform::AnalyticsProperties;
using platform::AnalyticsValue;

engine::Handle<ThinkingAnalyticsManager>& Slot() {
    static engine::Handle<ThinkingAnalyticsManager> instance;
    return instance;
}

AnalyticsProperties FourButtonKeys(std::string_view adType, std::string_view adPosition,
                                   std::string_view adPositionType, std::string_view placementId) {
    return {{"ad_type", adType},
            {"ad_position", adPosition},
            {"ad_position_type", adPositionType},
            {"placement_id", placementId}};
}

}  // namespace

ThinkingAnalyticsManager* ThinkingAnalyticsManager::I() {
    return Slot().Get();
}

void ThinkingAnalyticsManager::Awake() {
    Slot() = this;
}

void ThinkingAnalyticsManager::OnDestroy() {
    if (Slot().Get() == this) Slot().Reset();
}

// ---- [init]

void ThinkingAnalyticsManager::Init(const Identity& identity) {
    const std::string& appCode = identity.appCode;
    const std::string& androidId = identity.deviceId;

    Analytics::Init(identity.appId, identity.serverUrl);
    Analytics::Identify(androidId);
    const std::string accountId = appCode + "@" + androidId;
    Analytics::Login(accountId);
    // The account id carries the device's Android id: it reaches the log only with the debug switch on.
    engine::log::Info("登录后数数账号ID{}",
                      engine::log::DebugDetails() ? accountId : std::string("(hidden)"));

    Analytics::SetSuperProperties({
        {"channel", "ta"},
        {"age", 1},
        {"isSuccess", true},
        {"birthday", engine::Clock::LocalNow()},
        {"object", AnalyticsProperties{{"key", "value"}}},
        {"object_arr", std::vector<AnalyticsValue>{AnalyticsProperties{{"key", "value"}}}},
        {"arr", std::vector<AnalyticsValue>{"value"}},
        {"appcode", appCode},
    });
    Analytics::EnableAutoTrack(kAutoTrackMask);
    Analytics::UserSet({{"appcode", appCode}});
    engine::log::Info("ta初始化");
}

void ThinkingAnalyticsManager::TrackEvent(std::string_view name, const Properties& properties) {
    engine::log::Info("ta上报:{}", properties.ToText());
    Analytics::Track(name, properties);
}

// ---- [milestones]

void ThinkingAnalyticsManager::TrackMilestone(std::string_view name, std::string_view value) {
    TrackEvent(name, {{std::string(name), value}});
}

void ThinkingAnalyticsManager::TrackGetDeviceInfoEvent() {
    TrackMilestone("GetDeviceInfo", "获取DeviceInfo");
}
void ThinkingAnalyticsManager::TrackRequestLoginEvent() {
    TrackMilestone("RequestLogin", "向服务器请求login");
}
void ThinkingAnalyticsManager::TrackServerLoginEvent() {
    TrackMilestone("ServerLogin", "从服务器获取登录ServerLogin");
}
void ThinkingAnalyticsManager::TrackServerLoginFailEvent() {
    TrackMilestone("ServerLoginFail", "从服务器获取登录失败ServerLoginFail");
}
void ThinkingAnalyticsManager::TrackLoginResponseDataEvent() {
    TrackMilestone("LoginResponseData", "从服务器获取登录数据");
}
void ThinkingAnalyticsManager::TrackLoginDataEvent() {
    TrackMilestone("LoginData", "获取登录数据开始赋值");
}
void ThinkingAnalyticsManager::TrackLoginDataNoNullEvent() {
    TrackMilestone("LoginDataNoNull", "获取登录数据不是空的");
}
void ThinkingAnalyticsManager::TrackLoginDataEndEvent() {
    TrackMilestone("LoginDataEnd", "获取登录数据赋值结束");
}
void ThinkingAnalyticsManager::TrackRequestLoginSuccessEvent() {
    TrackMilestone("RequestLoginSuccess", "向服务器请求login成功");
}
void ThinkingAnalyticsManager::TrackLoginFailEvent() {
    TrackMilestone("LoginFail", "登录失败");
}
void ThinkingAnalyticsManager::TrackAgainEvent() {
    TrackMilestone("AgainGame", "有登录记录");
}
void ThinkingAnalyticsManager::TrackServerStEvent() {
    TrackMilestone("ServerSt", "从服务器获取竞价策略");
}
void ThinkingAnalyticsManager::TrackEnterGameSceneEvent() {
    TrackMilestone("EnterGameScene", "进入游戏场景");
}
void ThinkingAnalyticsManager::TrackEnterGameEvent() {
    TrackMilestone("EnterGame", "开始玩游戏");
}
void ThinkingAnalyticsManager::TrackRequestIpInfoStartEvent() {
    TrackMilestone("RequestIpInfoStart", "请求IpInfoStart");
}
void ThinkingAnalyticsManager::TrackRequestIpInfoEvent() {
    TrackMilestone("RequestIpInfo", "请求IpInfo");
}
void ThinkingAnalyticsManager::TrackGetIpInfoDataEvent() {
    TrackMilestone("GetIpInfoData", "获取网页IPInfo数据");
}
void ThinkingAnalyticsManager::TrackRequestIpInfoErrorEvent() {
    TrackMilestone("RequestIpInfoError", "请求RequestIpInfoError");
}

// ---- [arguments]

void ThinkingAnalyticsManager::TrackLevelUpEvent(int level) {
    TrackEvent("levelup", {{"level", level}});
}

void ThinkingAnalyticsManager::TrackLoginEvent(int level) {
    TrackEvent("login", {{"level", level}});
}

void ThinkingAnalyticsManager::TrackFlyBoxClickEvent() {
    TrackEvent("FlyBoxClick", {{"FlyBoxClick", 1}});
}

void ThinkingAnalyticsManager::TrackEffectiveClickEvent() {
    TrackEvent("EffectiveClick", {{"EffectiveClick", 1}});
}

void ThinkingAnalyticsManager::TrackAdInitEvent(std::string_view text) {
    TrackEvent("Ad_Init", {{"Ad_Init", text}});
}

void ThinkingAnalyticsManager::TrackInitEvent(std::string_view text) {
    TrackEvent("game_Init", {{"game_Init", text}});
}

void ThinkingAnalyticsManager::TrackCashEvent(int position, float revenue, bool success) {
    TrackEvent("Cash", {{"cashPosition", position},
                        {"cashRevenue", revenue},
                        {"cashState", success ? "cashRevenue_True" : "cashRevenue_False"}});
}

void ThinkingAnalyticsManager::TrackGetCoinEvent(std::string_view countryCode, std::string_view adFormat,
                                                 std::string_view adSource, std::string_view networkName,
                                                 int coins) {
    TrackEvent("RewardCoin", {{"country_Code", countryCode},
                              {"ad_Format", adFormat},
                              {"ad_Source", adSource},
                              {"networkName", networkName},
                              {"coinNum", coins}});
}

void ThinkingAnalyticsManager::TrackGetCoinEvent(int coins) {
    if (!tACoinData) return;
    const TACoinData source = *tACoinData;
    TrackGetCoinEvent(source.countryCode, source.adFormat, source.adSource, source.networkName, coins);
}

void ThinkingAnalyticsManager::TrackRevenue(std::string_view event, std::string_view countryCode,
                                            std::string_view adFormat, std::string_view adSource,
                                            double revenue, std::string_view adUnitId,
                                            std::string_view networkName, std::string_view placement) {
    TrackEvent(event, {{"country_Code", countryCode},
                       {"revenue", revenue},
                       {"ad_UnitId", adUnitId},
                       {"ad_Format", adFormat},
                       {"ad_Source", adSource},
                       {"networkName", networkName},
                       {"placement", placement}});
}

void ThinkingAnalyticsManager::TrackAd_RevenueEvent(std::string_view countryCode, std::string_view adFormat,
                                                    std::string_view adSource, double revenue,
                                                    std::string_view adUnitId, std::string_view networkName,
                                                    std::string_view placement) {
    TrackRevenue("Ad_Revenue", countryCode, adFormat, adSource, revenue, adUnitId, networkName, placement);
}

void ThinkingAnalyticsManager::TrackInterstitial_Ad_RevenueEvent(
    std::string_view countryCode, std::string_view adFormat, std::string_view adSource, double revenue,
    std::string_view adUnitId, std::string_view networkName, std::string_view placement) {
    TrackRevenue("Interstitial_Ad_Revenue", countryCode, adFormat, adSource, revenue, adUnitId, networkName,
                 placement);
}

void ThinkingAnalyticsManager::TrackSPLASH_RevenueEvent(std::string_view countryCode,
                                                        std::string_view adFormat, std::string_view adSource,
                                                        double revenue, std::string_view adUnitId,
                                                        std::string_view networkName,
                                                        std::string_view placement) {
    TrackRevenue("SPLASH_Revenue", countryCode, adFormat, adSource, revenue, adUnitId, networkName,
                 placement);
}

void ThinkingAnalyticsManager::TrackBanner_Ad_RevenueEvent(
    std::string_view countryCode, std::string_view adFormat, std::string_view adSource, double revenue,
    std::string_view adUnitId, std::string_view networkName, std::string_view placement) {
    TrackRevenue("Banner_Ad_Revenue", countryCode, adFormat, adSource, revenue, adUnitId, networkName,
                 placement);
}

// ---- [buttons]

void ThinkingAnalyticsManager::TrackButton_showEvent(std::string_view adType, std::string_view adPosition,
                                                     std::string_view adPositionType,
                                                     std::string_view placementId) {
    lastButtonShow_ = FourButtonKeys(adType, adPosition, adPositionType, placementId);
    TrackEvent("button_show", lastButtonShow_);
}

void ThinkingAnalyticsManager::TrackButton_clickEvent() {
    TrackEvent("button_click", lastButtonShow_);
}

void ThinkingAnalyticsManager::TrackAd_ShowEvent() {
    TrackEvent("Ad_Show", lastButtonShow_);
}

void ThinkingAnalyticsManager::TrackButton_click_InterstitialEvent(std::string_view adType,
                                                                   std::string_view adPosition,
                                                                   std::string_view adPositionType,
                                                                   std::string_view placementId) {
    lastInterstitialButton_ = FourButtonKeys(adType, adPosition, adPositionType, placementId);
    TrackEvent("button_click_Interstitial", lastInterstitialButton_);
}

void ThinkingAnalyticsManager::TrackInterstitial_Ad_ShowEvent() {
    TrackEvent("Ad_Show_Interstitial", lastInterstitialButton_);
}

}  // namespace zeph
