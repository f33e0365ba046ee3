// What the ad layer tells the analytics, read from the analytics' own record: the effective click of a
// rewarded request, the interstitial that follows declined rewards, and the revenue of TopOn's shows.

#include "MediationFixture.h"
#include "platform/analytics/Analytics.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace zeph::adstest {
namespace {

using Json = nlohmann::ordered_json;

// A MAX rewarded unit ready to show; TopOn placements that fill at their prices. Every ad shows for a
// second and closes itself.
constexpr const char* kScript = R"({"max": {"initDelayMs": 0, "load": {"revenue": 0.01, "loadMs": 100},
    "show": {"rewardMs": 500, "closeMs": 1000}},
    "topon": {"load": {"loadMs": 100, "firm": 6},
    "placements": {"v1": {"loads": [{"price": 12.5}]}, "i1": {"loads": [{"price": 7.25}]}},
    "show": {"rewardMs": 500, "closeMs": 1000}}})";

TEST_F(MediationTest, TheAnalyticsHearOfEffectiveClicksDeclinedRewardsAndTopOnRevenue) {
    struct Case {
        const char* name;
        // MAX rewarded, MAX interstitial, TopOn rewarded and TopOn interstitial units, in that
        // order.
        Units units;
        std::function<void()> act;
        const char* event;
        Json properties;  // each of these in every such event
        int count;
    };
    // Returns a closure so the flag is set when the row runs, after ResetAds and Start, rather
    // than while the table is being built.
    auto click = [this](bool flagSet) {
        return [this, flagSet] {
            session_->isEffectiveClick = flagSet;
            GameAdControl::ShowReward(nullptr);
        };
    };
    // Every second decline brings an interstitial: the rows expect 0 events for one decline, 1 for
    // two and 2 for four.
    auto declines = [](int n) {
        return [n] {
            for (int i = 0; i < n; ++i) GameAdControl::OnRewardDeclined();
        };
    };
    const Json effective = {{"EffectiveClick", 1}};
    const Json declined = {{"ad_type", "INTERSTITIAL"},
                           {"ad_position", "游戏_点击不要奖励_出插屏"},
                           {"ad_position_type", "金币球"}};
    // A click is recorded when the flag is clear and skipped when it is set. TopOn prices are per
    // thousand impressions, so 12.5 is reported as 0.0125 and 7.25 as 0.00725. The same
    // interstitial is reported under a different event and format name depending on whether it
    // stood in for a reward.
    const Case cases[] = {
        {"a click with the flag clear, an ad on screen",
         {{"r1"}, {}, {}, {}},
         click(false),
         "EffectiveClick",
         effective,
         1},
        {"a click with the flag set, an ad on screen",
         {{"r1"}, {}, {}, {}},
         click(true),
         "EffectiveClick",
         effective,
         0},
        {"a click with the flag clear, no ad", {}, click(false), "EffectiveClick", effective, 1},
        // The failure answers first and clears the flag.
        {"a click with the flag set, no ad", {}, click(true), "EffectiveClick", effective, 1},
        {"one decline", {}, declines(1), "button_click_Interstitial", declined, 0},
        {"two declines", {}, declines(2), "button_click_Interstitial", declined, 1},
        {"four declines", {}, declines(4), "button_click_Interstitial", declined, 2},
        {"a TopOn rewarded video",
         {{}, {}, {"v1"}, {}},
         [this] { Show(); },
         "Ad_Revenue",
         {{"revenue", 0.0125},
          {"ad_Format", "REWARDED"},
          {"ad_Source", "TopOn"},
          {"networkName", "Mintegral"}},
         1},
        {"a TopOn interstitial as the reward",
         {{}, {}, {}, {"i1"}},
         [this] { Show(); },
         "Ad_Revenue",
         {{"revenue", 0.00725}, {"ad_Format", "INTER"}, {"ad_Source", "TopOn"}},
         1},
        {"a plain TopOn interstitial",
         {{}, {}, {}, {"i1"}},
         [] {
             (void)OverSeaADBiddingManager::Instance().GetRewardPlacementId();
             // The placement query before this call is made for its side effect: it collects the
             // bids and picks the interstitial winner. Without a collection ShowInterAd has no
             // winner and shows nothing.
             OverSeaRPManager::Instance().ShowInterAd();
         },
         "Interstitial_Ad_Revenue",
         {{"revenue", 0.00725}, {"ad_Format", "Interstitial"}, {"ad_Source", "TopOn"}},
         1},
    };
    for (const Case& c : cases) {
        ResetAds();
        OverSeaRPManager::InstallSlots();
        Start(c.units, kScript);
        // Cleared after Start and just before the action, so events from setting up and loading do
        // not enter the count.
        platform::Analytics::ClearRecorded();
        c.act();
        // Two seconds at 60 frames a second, enough for a show that closes itself after one.
        Frames(60 * 2);
        int count = 0;
        for (const auto& record : platform::Analytics::Recorded()) {
            if (record.eventName != c.event) continue;
            ++count;
            const Json properties = record.properties.ToJson();
            // Checks a subset, so an event may carry further properties. A missing key reads as
            // null and fails the comparison instead of throwing.
            for (const auto& [key, value] : c.properties.items())
                EXPECT_EQ(properties.value(key, Json()), value) << c.name << ": " << key;
        }
        // Needed beside the property checks, which pass without comparing anything when no such
        // event was recorded.
        EXPECT_EQ(count, c.count) << c.name;
        // Takes down whatever is still on display, so the next row does not start with this row's
        // ad.
        AdDisplay::Reset();
    }
}

}  // namespace
}  // namespace zeph::adstest
