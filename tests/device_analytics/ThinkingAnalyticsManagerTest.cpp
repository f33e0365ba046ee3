// The analytics manager: every event's name, property names in order and value types against one golden
// list; the SDK start; the button events that reuse the last announcement; the coin event's source.

#include "device_analytics/ThinkingAnalyticsManager.h"
#include "online/AnalyticsStart.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "tests/device_analytics/AnalyticsManagerFixture.h"

namespace zeph::analyticstest {
namespace {

namespace log = engine::log;
using nlohmann::json;
using platform::Analytics;
using platform::AnalyticsRecord;
using platform::AnalyticsType;
using T = AnalyticsType;

struct GoldenProperty {
    std::string key;
    AnalyticsType type;
    json value;
};

struct GoldenEvent {
    std::function<void(ThinkingAnalyticsManager&)> send;
    std::string event;
    std::vector<GoldenProperty> properties;
};

// The rows run in order on one manager: the click and show rows send the announcement of the row
// before them.
std::vector<GoldenEvent> GoldenEvents() {
    using M = ThinkingAnalyticsManager;
    const auto milestone = [](void (M::*method)(), const char* name, const char* text) {
        return GoldenEvent{[method](M& m) { (m.*method)(); }, name, {{name, T::Text, text}}};
    };
    const std::vector<GoldenProperty> revenue = {
        {"country_Code", T::Text, "BR"},    {"revenue", T::Double, 0.0125}, {"ad_UnitId", T::Text, "unit-9"},
        {"ad_Format", T::Text, "REWARDED"}, {"ad_Source", T::Text, "MAX"},  {"networkName", T::Text, "AdMob"},
        {"placement", T::Text, "pl-1"}};
    const auto revenueRow = [&](auto method, const char* name) {
        return GoldenEvent{
            [method](M& m) { (m.*method)("BR", "REWARDED", "MAX", 0.0125, "unit-9", "AdMob", "pl-1"); }, name,
            revenue};
    };
    const auto buttons = [](const char* type, const char* position, const char* positionType) {
        return std::vector<GoldenProperty>{{"ad_type", T::Text, type},
                                           {"ad_position", T::Text, position},
                                           {"ad_position_type", T::Text, positionType},
                                           {"placement_id", T::Text, "rv-placement"}};
    };
    const auto winScreen = buttons("REWARDED_VIDEO", "通关_关卡奖励", "通关");
    const auto plainInterstitial = buttons("INTERSTITIAL", "通关_不要关卡奖励", "通关");

    return {
        milestone(&M::TrackGetDeviceInfoEvent, "GetDeviceInfo", "获取DeviceInfo"),
        milestone(&M::TrackRequestLoginEvent, "RequestLogin", "向服务器请求login"),
        milestone(&M::TrackServerLoginEvent, "ServerLogin", "从服务器获取登录ServerLogin"),
        milestone(&M::TrackServerLoginFailEvent, "ServerLoginFail", "从服务器获取登录失败ServerLoginFail"),
        milestone(&M::TrackLoginResponseDataEvent, "LoginResponseData", "从服务器获取登录数据"),
        milestone(&M::TrackLoginDataEvent, "LoginData", "获取登录数据开始赋值"),
        milestone(&M::TrackLoginDataNoNullEvent, "LoginDataNoNull", "获取登录数据不是空的"),
        milestone(&M::TrackLoginDataEndEvent, "LoginDataEnd", "获取登录数据赋值结束"),
        milestone(&M::TrackRequestLoginSuccessEvent, "RequestLoginSuccess", "向服务器请求login成功"),
        milestone(&M::TrackLoginFailEvent, "LoginFail", "登录失败"),
        milestone(&M::TrackAgainEvent, "AgainGame", "有登录记录"),
        milestone(&M::TrackServerStEvent, "ServerSt", "从服务器获取竞价策略"),
        milestone(&M::TrackEnterGameSceneEvent, "EnterGameScene", "进入游戏场景"),
        milestone(&M::TrackEnterGameEvent, "EnterGame", "开始玩游戏"),
        milestone(&M::TrackRequestIpInfoStartEvent, "RequestIpInfoStart", "请求IpInfoStart"),
        milestone(&M::TrackRequestIpInfoEvent, "RequestIpInfo", "请求IpInfo"),
        milestone(&M::TrackGetIpInfoDataEvent, "GetIpInfoData", "获取网页IPInfo数据"),
        milestone(&M::TrackRequestIpInfoErrorEvent, "RequestIpInfoError", "请求RequestIpInfoError"),

        {[](M& m) { m.TrackLevelUpEvent(12); }, "levelup", {{"level", T::Int, 12}}},
        {[](M& m) { m.TrackLoginEvent(12); }, "login", {{"level", T::Int, 12}}},
        {[](M& m) { m.TrackFlyBoxClickEvent(); }, "FlyBoxClick", {{"FlyBoxClick", T::Int, 1}}},
        {[](M& m) { m.TrackEffectiveClickEvent(); }, "EffectiveClick", {{"EffectiveClick", T::Int, 1}}},
        {[](M& m) { m.TrackAdInitEvent("广告初始化"); }, "Ad_Init", {{"Ad_Init", T::Text, "广告初始化"}}},
        {[](M& m) { m.TrackInitEvent("start"); }, "game_Init", {{"game_Init", T::Text, "start"}}},
        // An option of 500,000 coins, as the withdrawal form passes it.
        {[](M& m) { m.TrackCashEvent(7, 500000 / 1000000.0f, true); },
         "Cash",
         {{"cashPosition", T::Int, 7},
          {"cashRevenue", T::Float, 0.5},
          {"cashState", T::Text, "cashRevenue_True"}}},
        {[](M& m) { m.TrackCashEvent(3, 0.25f, false); },
         "Cash",
         {{"cashPosition", T::Int, 3},
          {"cashRevenue", T::Float, 0.25},
          {"cashState", T::Text, "cashRevenue_False"}}},
        {[](M& m) { m.TrackGetCoinEvent("BR", "REWARDED", "TopOn", "Pangle", 300); },
         "RewardCoin",
         {{"country_Code", T::Text, "BR"},
          {"ad_Format", T::Text, "REWARDED"},
          {"ad_Source", T::Text, "TopOn"},
          {"networkName", T::Text, "Pangle"},
          {"coinNum", T::Int, 300}}},
        revenueRow(&M::TrackAd_RevenueEvent, "Ad_Revenue"),
        revenueRow(&M::TrackInterstitial_Ad_RevenueEvent, "Interstitial_Ad_Revenue"),
        revenueRow(&M::TrackSPLASH_RevenueEvent, "SPLASH_Revenue"),
        revenueRow(&M::TrackBanner_Ad_RevenueEvent, "Banner_Ad_Revenue"),

        {[](M& m) { m.TrackButton_showEvent("REWARDED_VIDEO", "通关_关卡奖励", "通关", "rv-placement"); },
         "button_show", winScreen},
        {[](M& m) { m.TrackButton_clickEvent(); }, "button_click", winScreen},
        {[](M& m) { m.TrackAd_ShowEvent(); }, "Ad_Show", winScreen},
        {[](M& m) {
             m.TrackButton_click_InterstitialEvent("INTERSTITIAL", "通关_不要关卡奖励", "通关",
                                                   "rv-placement");
         },
         "button_click_Interstitial", plainInterstitial},
        {[](M& m) { m.TrackInterstitial_Ad_ShowEvent(); }, "Ad_Show_Interstitial", plainInterstitial},
    };
}

TEST_F(AnalyticsManagerTest, EveryEventSendsItsNamePropertiesInOrderAndValueTypes) {
    // The SDK alone, without the manager's super properties, so that each record is the event's own.
    Analytics::Init("ta-app-7", "");
    for (const GoldenEvent& row : GoldenEvents()) {
        SCOPED_TRACE(row.event);
        Analytics::ClearRecorded();
        row.send(*manager_);
        ASSERT_EQ(Analytics::Recorded().size(), 1u);
        const AnalyticsRecord& record = Analytics::Recorded()[0];
        EXPECT_EQ(record.type, "track");
        EXPECT_EQ(record.eventName, row.event);
        std::vector<std::string> keys;
        for (const GoldenProperty& p : row.properties) keys.push_back(p.key);
        ASSERT_EQ(record.properties.Keys(), keys);
        for (const GoldenProperty& p : row.properties) {
            SCOPED_TRACE(p.key);
            const platform::AnalyticsValue* value = record.properties.Find(p.key);
            EXPECT_EQ(value->Type(), p.type) << platform::AnalyticsTypeName(value->Type());
            // Compared as plain JSON: the ordered and the plain kind do not compare directly with every
            // compiler.
            EXPECT_EQ(nlohmann::json::parse(value->ToJson().dump()), p.value);
        }
    }
}

TEST_F(AnalyticsManagerTest, InitStartsTheSdkWithTheConfigurationAndTheDeviceIds) {
    log::Capture capture;
    StartAnalytics(*manager_);
    EXPECT_EQ(Analytics::AppId(), "ta-app-7");
    EXPECT_EQ(Analytics::ServerUrl(), "https://127.0.0.1:9/ta");
    EXPECT_EQ(Analytics::DistinctId(), "a1b2c3d4e5");
    EXPECT_EQ(Analytics::AccountId(), "zeph01@a1b2c3d4e5");
    EXPECT_EQ(Analytics::AutoTrackMask(), 51u);
    EXPECT_EQ(Analytics::UserProperties(), (platform::AnalyticsProperties{{"appcode", "zeph01"}}));

    const platform::AnalyticsProperties super = Analytics::SuperProperties();
    const json expected = json::parse(R"({"channel":"ta","age":1,"isSuccess":true,
        "birthday":"2024-03-05 14:07:09.250","object":{"key":"value"},"object_arr":[{"key":"value"}],
        "arr":["value"],"appcode":"zeph01"})");
    EXPECT_EQ(json::parse(super.ToJson().dump()), expected);
    EXPECT_EQ(super.Keys(), (std::vector<std::string>{"channel", "age", "isSuccess", "birthday", "object",
                                                      "object_arr", "arr", "appcode"}));
    const std::vector<AnalyticsType> types = {T::Text, T::Int,  T::Bool, T::DateTime,
                                              T::Map,  T::List, T::List, T::Text};
    std::size_t i = 0;
    for (const auto& [key, value] : super) EXPECT_EQ(value.Type(), types[i++]) << key;

    // Installed and started with the super properties; then the user property.
    EXPECT_EQ(RecordedNames(), (std::vector<std::string>{"ta_app_install", "ta_app_start", ""}));
    EXPECT_EQ(Analytics::Recorded()[1].properties, super);
    EXPECT_EQ(Analytics::Recorded()[2].type, "user_set");
    EXPECT_TRUE(capture.Has("ta初始化"));

    // Every event after Init carries the super properties, then its own.
    manager_->TrackLevelUpEvent(4);
    const auto& levelup = Analytics::Recorded().back();
    EXPECT_EQ(levelup.properties.Size(), super.Size() + 1);
    EXPECT_EQ(levelup.properties.Keys().back(), "level");
    EXPECT_EQ(levelup.distinctId, "a1b2c3d4e5");
}

TEST_F(AnalyticsManagerTest, TheAccountIdReachesTheLogOnlyWithTheDebugSwitch) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        log::SetDebugDetails(debug);
        log::Capture capture;
        StartAnalytics(*manager_);
        EXPECT_EQ(capture.HasPart("a1b2c3d4e5"), debug);
        EXPECT_EQ(capture.Has("登录后数数账号IDzeph01@a1b2c3d4e5"), debug);
        EXPECT_TRUE(capture.HasPart("登录后数数账号ID"));
    }
}

TEST_F(AnalyticsManagerTest, WithoutConfigurationOrDeviceInformationInitLogsAndStillStarts) {
    std::filesystem::remove(temp_ / "assets" / "OSAdConfig" / "OSAdConfig.json");
    OSAdConfigProvider::Destroy();
    OSDataManager::Instance().deviceInfo.reset();
    log::Capture capture;
    StartAnalytics(*manager_);
    EXPECT_TRUE(Analytics::Initialized());
    EXPECT_EQ(Analytics::DistinctId(), "");
    EXPECT_EQ(Analytics::AccountId(), "@");
    EXPECT_TRUE(capture.HasPart("before the device information"));
    manager_->TrackEnterGameSceneEvent();
    EXPECT_EQ(Analytics::Recorded().back().eventName, "EnterGameScene");
}

TEST_F(AnalyticsManagerTest, ReusingEventsSendAnEmptyMapBeforeAnyAnnouncement) {
    Analytics::Init("ta-app-7", "");
    const std::vector<std::function<void()>> reusers = {
        [&] { manager_->TrackButton_clickEvent(); },
        [&] { manager_->TrackAd_ShowEvent(); },
        [&] { manager_->TrackInterstitial_Ad_ShowEvent(); },
    };
    for (const auto& send : reusers) send();
    ASSERT_EQ(RecordedNames(), (std::vector<std::string>{"button_click", "Ad_Show", "Ad_Show_Interstitial"}));
    for (const AnalyticsRecord& record : Analytics::Recorded()) EXPECT_TRUE(record.properties.Empty());

    // A rewarded announcement leaves the interstitial map alone, and the other way round.
    manager_->TrackButton_showEvent("REWARDED_VIDEO", "飞行宝箱_奖励", "飞行宝箱", "rv-1");
    manager_->TrackInterstitial_Ad_ShowEvent();
    EXPECT_TRUE(Analytics::Recorded().back().properties.Empty());
    manager_->TrackButton_click_InterstitialEvent("INTERSTITIAL", "游戏_点击不要奖励_出插屏", "金币球",
                                                  "in-1");
    manager_->TrackAd_ShowEvent();
    EXPECT_EQ(Analytics::Recorded().back().properties.Find("ad_position")->ToText(), "飞行宝箱_奖励");
    EXPECT_EQ(manager_->LastInterstitialButton().Find("placement_id")->ToText(), "in-1");
}

TEST_F(AnalyticsManagerTest, TheCoinEventTakesItsSourceFromTheLastRewardedAdAndWaitsForOne) {
    Analytics::Init("ta-app-7", "");
    manager_->TrackGetCoinEvent(120);
    EXPECT_TRUE(Analytics::Recorded().empty());

    manager_->tACoinData = TACoinData{"ID", "INTER", "MAX", "ironsource"};
    manager_->TrackGetCoinEvent(120);
    ASSERT_EQ(Analytics::Recorded().size(), 1u);
    EXPECT_EQ(Analytics::Recorded()[0].properties,
              (platform::AnalyticsProperties{{"country_Code", "ID"},
                                             {"ad_Format", "INTER"},
                                             {"ad_Source", "MAX"},
                                             {"networkName", "ironsource"},
                                             {"coinNum", 120}}));
}

TEST_F(AnalyticsManagerTest, TheLogLineListsThePropertiesWithoutTheEventName) {
    Analytics::Init("ta-app-7", "");
    log::Capture capture;
    manager_->TrackCashEvent(2, 0.5f, false);
    EXPECT_TRUE(capture.Has("ta上报:cashPosition:2;cashRevenue:0.5;cashState:cashRevenue_False"));
    manager_->TrackAd_ShowEvent();
    EXPECT_TRUE(capture.Has("ta上报:"));
}

TEST_F(AnalyticsManagerTest, TheInstanceIsTheLiveManagerOnTheSessionObject) {
    EXPECT_EQ(ThinkingAnalyticsManager::I(), manager_);
    EXPECT_EQ(manager_->gameObject()->Name(), "OSGameManager");
    engine::DestroyImmediate(session_);
    EXPECT_EQ(ThinkingAnalyticsManager::I(), nullptr);
}

}  // namespace
}  // namespace zeph::analyticstest
