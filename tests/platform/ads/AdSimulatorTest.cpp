#include "engine/core/PlayerLoop.h"
#include "engine/time/Time.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/MaxNetwork.h"
#include "platform/ads/TopOnNetwork.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zeph::platform::ads {
namespace {

using testsupport::StepFrames;

AdScript Script(const char* text) {
    std::string error;
    auto script = AdScript::Parse(text, &error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(AdScript{});
}

class AdSimulatorTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::PlayerLoop::Shutdown(); }
    void TearDown() override { engine::PlayerLoop::Shutdown(); }
};

TEST(AdScriptTest, ReadsUnitsAndRefusesWrongMembers) {
    const AdScript s = Script(R"({"max": {"initDelayMs": 700, "load": {"revenue": 0.5},
        "units": {"r1": {"loads": [{"fill": false, "error": -1001}, {"revenue": 0.02, "loadMs": 100}],
                         "shows": [{"rewardMs": 1000, "closeMs": -1}]}}},
        "topon": {"locationCode": 1, "consentLevel": 2, "placements": {"p": {"loads": [
            {"price": 12.5}, {"price": "7.25"}, {"price": null}]}}}})");
    EXPECT_EQ(s.maxInitDelayMs, 700);
    EXPECT_DOUBLE_EQ(s.max.load.revenue, 0.5);
    ScriptCursor cursor;
    EXPECT_FALSE(cursor.NextLoad(s.max, "r1").fill);
    EXPECT_DOUBLE_EQ(cursor.NextLoad(s.max, "r1").revenue, 0.02);
    EXPECT_DOUBLE_EQ(cursor.NextLoad(s.max, "r1").revenue, 0.02);    // the last one repeats
    EXPECT_DOUBLE_EQ(cursor.NextLoad(s.max, "other").revenue, 0.5);  // unnamed: the default
    EXPECT_EQ(cursor.NextShow(s.max, "r1").closeMs, -1);
    EXPECT_EQ(s.toponLocationCode, 1);
    EXPECT_EQ(s.toponConsentLevel, 2);
    const auto& loads = s.topon.units.at("p").loads;
    EXPECT_EQ(loads[0].priceJson, "12.5");
    EXPECT_EQ(loads[1].priceJson, "\"7.25\"");
    EXPECT_FALSE(loads[2].priceJson.has_value());

    const char* bad[] = {"",
                         "[]",
                         R"({"max": 3})",
                         R"({"max": {"units": {"u": {"loads": {}}}}})",
                         R"({"max": {"load": {"loadMs": "soon"}}})",
                         R"({"topon": {"load": {"price": {}}}})",
                         R"({"max": {"initDelayMs": 99999999999}})"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(AdScript::Parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(AdSimulatorTest, MaxLoadsAndShowsFollowTheScriptOnTheEngineClock) {
    MaxNetwork& max = MaxNetwork::Get();
    max.UseScript(Script(R"({"max": {"initDelayMs": 500, "units": {
        "r": {"loads": [{"revenue": 0.015625, "loadMs": 1000, "network": "Mintegral"}],
              "shows": [{"rewardMs": 2000, "closeMs": 3000}, {"rewardMs": 2000, "closeMs": 1000}]},
        "bad": {"loads": [{"fill": false, "error": 204, "loadMs": 0}]}}}})"));
    std::vector<std::string> seen;
    const auto mainThread = std::this_thread::get_id();
    auto note = [&](std::string what) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        seen.push_back(what + "@" + std::to_string(std::llround(engine::Time::UnscaledNow() * 1000)));
    };
    max.OnSdkInitializedEvent.Add([&] { note("init"); });
    max.Rewarded.OnAdLoadedEvent.Add([&](const std::string& u, const MaxAdInfo& i) {
        note("loaded " + u + " " + i.NetworkName);
        EXPECT_DOUBLE_EQ(i.Revenue, 0.015625);
    });
    max.Rewarded.OnAdLoadFailedEvent.Add(
        [&](const std::string& u, const MaxErrorInfo& e) { note("failed " + u + " " + e.CodeName()); });
    max.Rewarded.OnAdDisplayedEvent.Add(
        [&](const std::string& u, const MaxAdInfo&) { note("displayed " + u); });
    max.Rewarded.OnAdDisplayFailedEvent.Add(
        [&](const std::string& u, const MaxErrorInfo&, const MaxAdInfo&) { note("display failed " + u); });
    max.Rewarded.OnAdReceivedRewardEvent.Add(
        [&](const std::string& u, const std::string&, int, const MaxAdInfo&) { note("reward " + u); });
    max.Rewarded.OnAdHiddenEvent.Add([&](const std::string& u, const MaxAdInfo&) { note("hidden " + u); });

    max.SetSdkKey("k");
    max.InitializeSdk();
    // Frames of 100 ms: an event due at t is raised in the first frame whose clock has reached t.
    StepFrames(4, 0.1);
    EXPECT_TRUE(seen.empty());
    StepFrames(1, 0.1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "init@500");
    max.LoadRewardedAd("r");
    max.LoadRewardedAd("r");  // the same load
    max.LoadRewardedAd("bad");
    EXPECT_FALSE(max.IsRewardedAdReady("r"));
    StepFrames(10, 0.1);
    EXPECT_TRUE(max.IsRewardedAdReady("r"));
    const auto nowMs = [] { return std::llround(engine::Time::UnscaledNow() * 1000); };
    const auto firstShow = nowMs();
    max.ShowRewardedAd("r", "", "custom");
    EXPECT_FALSE(max.IsRewardedAdReady("r"));
    ASSERT_NE(AdDisplay::Current(), nullptr);
    EXPECT_EQ(AdDisplay::Current()->unit, "r");
    StepFrames(31, 0.1);
    EXPECT_EQ(AdDisplay::Current(), nullptr);
    max.ShowRewardedAd("r");  // nothing loaded
    max.LoadRewardedAd("r");
    StepFrames(11, 0.1);
    const auto secondShow = nowMs();
    max.ShowRewardedAd("r");  // closes at 1 s, the reward comes 1 s after the close
    StepFrames(22, 0.1);
    const std::vector<std::string> expected = {
        "init",     "failed bad NoFill", "loaded r Mintegral", "displayed r", "reward r",
        "hidden r", "display failed r",  "loaded r Mintegral", "displayed r", "hidden r",
        "reward r"};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].substr(0, seen[i].find('@')), expected[i]) << i;
    // The reward 2 s after the show, the close at 3 s; the late reward 1 s after its close.
    auto at = [&](std::size_t i) { return std::stoll(seen[i].substr(seen[i].find('@') + 1)); };
    EXPECT_EQ(at(4) - firstShow, 2000);
    EXPECT_EQ(at(5) - firstShow, 3000);
    EXPECT_EQ(at(9) - secondShow, 1000);
    EXPECT_EQ(at(10) - at(9), 1000);
    EXPECT_EQ(max.calls[max.Count("SetSdkKey")].what, "InitializeSdk");
}

TEST_F(AdSimulatorTest, AdDisplayClicksAndAnEarlyCloseWithoutReward) {
    MaxNetwork& max = MaxNetwork::Get();
    max.UseScript(Script(
        R"({"max": {"units": {"r": {"loads": [{"loadMs": 0}], "shows": [{"rewardMs": 5000, "closeMs": -1}]}}}})"));
    int clicks = 0, rewards = 0, hidden = 0;
    max.Rewarded.OnAdClickedEvent.Add([&](const std::string&, const MaxAdInfo&) { ++clicks; });
    max.Rewarded.OnAdReceivedRewardEvent.Add(
        [&](const std::string&, const std::string&, int, const MaxAdInfo&) { ++rewards; });
    max.Rewarded.OnAdHiddenEvent.Add([&](const std::string&, const MaxAdInfo&) { ++hidden; });
    max.LoadRewardedAd("r");
    StepFrames(1);
    max.ShowRewardedAd("r");
    StepFrames(60);
    AdDisplay::Tap();
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(AdDisplay::CloseButtonVisible());
    EXPECT_GT(AdDisplay::RemainingMs(), 3000);
    AdDisplay::Close();
    StepFrames(400);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdSimulatorTest, TopOnRaisesOnItsOwnThreadInLockStep) {
    TopOnNetwork& top = TopOnNetwork::Get();
    top.UseScript(Script(R"({"topon": {"locationCode": 1, "consentLevel": 2, "placements": {
        "p": {"loads": [{"price": 12.5, "firm": 6, "loadMs": 200, "fills": 2}], "shows": [{"rewardMs": 500, "closeMs": 800}]}}}})"));
    std::atomic<int> onSdkThread{0}, elsewhere{0};
    std::vector<std::string> seen;  // written only on the SDK thread, read between ticks
    auto note = [&](const char* what) {
        return [&, what](const TopOnAdEvent& e) {
            (top.OnSdkThread() ? onSdkThread : elsewhere)++;
            seen.push_back(std::string(what) + " " + e.placementId);
            if (std::string(what) == "filled") {
                const auto info = nlohmann::json::parse(e.callbackInfo);
                EXPECT_EQ(info["adsource_price"], 12.5);
                EXPECT_EQ(info["network_firm_id"], 6);
                EXPECT_TRUE(info.contains("adunit_id") && info.contains("adunit_format") &&
                            info.contains("id"));
            }
        };
    };
    top.rewarded.onAdSourceFilledEvent.Add(note("filled"));
    top.rewarded.onAdLoadEvent.Add(note("load"));
    top.rewarded.onAdVideoStartEvent.Add(note("start"));
    top.rewarded.onRewardEvent.Add(note("reward"));
    top.rewarded.onAdVideoCloseEvent.Add(note("close"));
    int location = -1;
    top.GetUserLocation([&](int code) { location = code; });
    EXPECT_EQ(top.GetDataConsentSet(), 2);
    top.LoadVideoAd("p", {{"UserId", "a"}});
    StepFrames(1);
    EXPECT_EQ(location, 1);
    StepFrames(12);
    EXPECT_TRUE(top.HasVideoAdReady("p"));
    top.ShowVideoAd("p");
    StepFrames(60);
    const std::vector<std::string> expected = {"filled p", "filled p", "load p",
                                               "start p",  "reward p", "close p"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(elsewhere.load(), 0);
    EXPECT_EQ(onSdkThread.load(), 6);
    EXPECT_EQ(top.Calls()[1].extras.at("UserId"), "a");
}

}  // namespace
}  // namespace zeph::platform::ads
