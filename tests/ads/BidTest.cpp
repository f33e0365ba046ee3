// The winner of a bid table, the rewarded/interstitial decision, and the pools on the virtual clock.

#include "MediationFixture.h"
#include "ads/IronSourceADInitialize.h"
#include "online/AdFacadeSlots.h"

#include <cmath>
#include <limits>

namespace zeph::adstest {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(BidWinnerTest, TheCompareAndExchangeNetworkDecidesTies) {
    struct Case {
        OverSeaADBiddingManager::BidTable table;
        const char* winner;
    };
    const Case cases[] = {
        {{{"MAX", 5}}, "MAX"},
        {{{"MAX", 5}, {"TopOn", 5}}, "TopOn"},
        {{{"MAX", 5}, {"IronSource", 5}}, "IronSource"},
        {{{"IronSource", 5}, {"TopOn", 5}}, "TopOn"},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 5}}, "TopOn"},
        {{{"MAX", 5}, {"IronSource", 1}, {"TopOn", 5}}, "TopOn"},
        {{{"MAX", 1}, {"IronSource", 5}, {"TopOn", 5}}, "TopOn"},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 1}}, "MAX"},  // a stable sort would name IronSource
        {{{"MAX", 6}, {"TopOn", 5}}, "MAX"},
        {{{"MAX", 4}, {"IronSource", 9}, {"TopOn", 5}}, "IronSource"},
        {{{"MAX", kNaN}, {"TopOn", -1}}, "TopOn"},  // not a number is lowest
        {{{"MAX", 2}, {"TopOn", kNaN}}, "MAX"},
        {{{"MAX", -3}}, "MAX"},
    };
    for (const Case& c : cases) EXPECT_EQ(OverSeaADBiddingManager::PickWinner(c.table).first, c.winner);
    EXPECT_EQ(OverSeaADBiddingManager::PickWinner({}).first, "");
}

TEST_F(MediationTest, TheDecisionComparesTheBestRewardedWithTheBestInterstitial) {
    struct Case {
        const char* name;
        double maxReward, maxInter;  // revenue per impression; < 0 means none loaded
        double topReward, topInter;  // eCPM; NaN for a fill without a price; < -100 means none
        const char* shown;           // "REWARDED", "INTER" or "" (the show failed at once)
    };
    const double none = -1000;
    const Case cases[] = {
        {"equal values go to the rewarded source", 0.002, -1, none, 2.0, "REWARDED"},
        {"a dearer interstitial stands in", 0.002, 0.003, none, none, "INTER"},
        {"MAX and TopOn rewarded tie: TopOn", 0.005, -1, 5.0, none, "TopOn"},
        {"a negative rewarded bid loses to the empty interstitial side", -0.5, -1, none, none, ""},
        {"only an interstitial", -1, 0.001, none, none, "INTER"},
        {"nothing", -1, -1, none, none, ""},
        {"a TopOn fill without a price alone: no show", -1, -1, kNaN, none, ""},
        {"a TopOn fill without a price stays below MAX", 0.001, -1, kNaN, none, "REWARDED"},
    };
    for (const Case& c : cases) {
        ResetAds();
        OverSeaRPManager::InstallSlots();
        Start({}, R"({"max": {"initDelayMs": 0}})");
        MaxNetwork& max = MaxNetwork::Get();
        max.UseScript(ParseScript(R"({"max": {"load": {"loadMs": 0}}})"));
        auto loadMax = [&](bool rewarded, double revenue) {
            if (revenue == -1) return;
            auto script = ParseScript(R"({"max": {"load": {"loadMs": 0}}})");
            script.max.load.revenue = revenue;
            max.UseScript(script);
            rewarded ? max.LoadRewardedAd("u") : max.LoadInterstitial("u");
            Frames(1);
            auto& pool = MaxBiddingManager::Instance();
            platform::ads::MaxAdInfo info;
            info.AdUnitIdentifier = "u";
            info.Revenue = revenue;
            (rewarded ? pool.reward : pool.inter).best = info;
            (rewarded ? ADConfigParam::Instance().CurrentRewardedAdUnitId
                      : ADConfigParam::Instance().CurrentInterstitialAdUnitId) = "u";
        };
        loadMax(true, c.maxReward);
        loadMax(false, c.maxInter);
        auto topFill = [](double ecpm) -> std::optional<TopOnAdResult> {
            if (ecpm < -100) return std::nullopt;
            return TopOnAdResult::Read("t", std::isnan(ecpm)
                                                ? std::string("{}")
                                                : R"({"adsource_price": )" + std::to_string(ecpm) + "}");
        };
        TopAdManager::Instance().reward_ATAdEventArgs = topFill(c.topReward);
        TopAdManager::Instance().inter_ATAdEventArgs = topFill(c.topInter);
        seen.clear();
        Show();
        std::string shown;
        if (max.Count("ShowREWARDED") > 0) shown = "REWARDED";
        if (max.Count("ShowINTER") > 0) shown = "INTER";
        // TopOn's wrapper was asked, found its placement not ready and dropped its fill.
        if (shown.empty() && c.topReward > -100 && !TopAdManager::Instance().reward_ATAdEventArgs)
            shown = "TopOn";
        EXPECT_EQ(shown, c.shown) << c.name;
        AdDisplay::Reset();
    }
}

TEST_F(MediationTest, APlacementQueryRecollectsTheWinnersThatAPlainInterstitialUses) {
    Start({{}, {"i1"}, {}, {}}, R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}}})");
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    EXPECT_FALSE(choice.interBidSource.has_value());
    OverSeaRPManager::Instance().ShowInterAd();  // no collection yet: nothing
    EXPECT_EQ(MaxNetwork::Get().Count("ShowINTER"), 0);
    (void)choice.GetRewardPlacementId();
    EXPECT_EQ(choice.interBidSource, "MAX");
    OverSeaRPManager::Instance().ShowInterAd();
    EXPECT_EQ(MaxNetwork::Get().Count("ShowINTER"), 1);
    Frames(60 * 5);
    EXPECT_TRUE(api_.rewardRequests.empty());  // a plain interstitial is never a reward
}

// What the screens send with their ad buttons: the session asks the mediation, whose rewarded winner
// names the placement.
TEST_F(MediationTest, TheSessionsRewardedPlacementIsTheRewardedWinners) {
    struct Case {
        const char* name;
        double maxRevenue;   // per impression; < 0: no MAX ad loaded
        double ironRevenue;  // > 0: ironSource listed for rewarded ads and bidding this
        double topEcpm;      // < 0: no TopOn fill
        const char* placement;
    };
    const Case cases[] = {
        {"no bid", -1, 0, -1, ""},
        {"MAX wins: its best ad's placement", 0.002, 0, -1, "max-reward-3"},
        {"ironSource wins: the wrapper's rewarded placement", 0.002, 0.005, -1, "iron-reward-1"},
        {"TopOn wins: none", 0.002, 0, 50, ""},
    };
    IronSourceADInitialize& iron = IronSourceADInitialize::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAds();
        auto strategy = sessiontest::StrategyOk(1, 0);
        if (c.ironRevenue > 0) strategy.data->adConf->IRONSOURCE = {"REWARDED_VIDEO"};
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
        iron.RewardedAdRevenue = c.ironRevenue;
        iron.rewardPlacement = "iron-reward-1";
        if (c.maxRevenue >= 0) {
            platform::ads::MaxAdInfo info;
            info.AdUnitIdentifier = "r1";
            info.Placement = "max-reward-3";
            info.Revenue = c.maxRevenue;
            MaxBiddingManager::Instance().reward.best = info;
        }
        if (c.topEcpm >= 0)
            TopAdManager::Instance().reward_ATAdEventArgs =
                TopOnAdResult::Read("t", R"({"adsource_price": )" + std::to_string(c.topEcpm) + "}");
        EXPECT_EQ(OSGameManager::placement_idRewardAd(), c.placement);
    }
    // Without the ad service's slots the session names none.
    TopAdManager::Instance().reward_ATAdEventArgs.reset();  // MAX wins again
    AdFacadeSlots::Reset();
    EXPECT_EQ(OSGameManager::placement_idRewardAd(), "");
    OverSeaRPManager::InstallSlots();
    EXPECT_EQ(OSGameManager::placement_idRewardAd(), "max-reward-3");
    iron.RewardedAdRevenue = 0;
    iron.rewardPlacement.clear();
}

TEST_F(MediationTest, NotReadyInterstitialAsRewardLeavesTheFlagsSet) {
    Start({{"r1"}, {"i1"}, {}, {}}, R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "units": {
        "r1": {"loads": [{"revenue": 0.001}]}, "i1": {"loads": [{"revenue": 0.009}]}}}})");
    MaxNetwork::Get().ShowInterstitial("i1");  // the SDK's ad is gone; the pool still names it
    AdDisplay::Reset();
    Show();
    EXPECT_TRUE(MaxBiddingManager::Instance().isInterAsReward);
    TopAdManager::Instance().inter_ATAdEventArgs = TopOnAdResult::Read("t", R"({"adsource_price": 50})");
    Show();
    EXPECT_TRUE(TopAdManager::Instance().isGetInterReward);
    OverSeaRPManager::Instance().ShowInterAd();  // a plain one clears it first
    EXPECT_FALSE(TopAdManager::Instance().isGetInterReward);
}

TEST_F(MediationTest, PoolsPublishTheBestAndReloadOnGameTime) {
    Start({{}, {"a", "b", "", "a"}, {}, {"p35", "p70"}},
          R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100},
        "units": {"a": {"loads": [{"revenue": 0.02, "loadMs": 300}]}, "b": {"loads": [{"revenue": 0.01}]}},
        "show": {"rewardMs": 0, "closeMs": 500}},
        "topon": {"load": {"loadMs": 100}, "placements": {"p35": {"loads": [{"price": 3.5}]},
                                                         "p70": {"loads": [{"price": 7.0}]}},
        "show": {"rewardMs": 0, "closeMs": 500}}})");
    MaxBiddingManager& max = MaxBiddingManager::Instance();
    EXPECT_EQ(ADConfigParam::Instance().CurrentInterstitialAdUnitId, "a");
    EXPECT_EQ(max.inter.loadsStarted, 2);  // the duplicate and the empty id start nothing
    EXPECT_EQ(MaxNetwork::Get().Count("LoadINTER"), 2);
    EXPECT_EQ(TopAdManager::mPlacementId_interstitial_all, "p70");

    // A MAX ad leaves its pool on display; the next best is current at once.
    MaxNetwork::Get().ShowInterstitial("a");
    Frames(1);
    EXPECT_EQ(ADConfigParam::Instance().CurrentInterstitialAdUnitId, "b");
    EXPECT_DOUBLE_EQ(max.bestInterAd()->Revenue, 0.01);
    // A TopOn interstitial stays current until it closes; then reloads 1000 ms of game time later.
    AdDisplay::Reset();
    TopOnNetwork::Get().ShowInterstitialAd("p70");
    Frames(2);
    EXPECT_EQ(TopAdManager::mPlacementId_interstitial_all, "p70");
    const int topLoads = TopOnNetwork::Get().Count("LoadInterstitialAd");
    // At time scale 0.5, the 1000 ms of game time after the close take 120 frames (plus the frame or two
    // the close event takes to arrive), not one sooner.
    engine::Time::SetTimeScale(0.5f);
    AdDisplay::Close();
    int frames = 0;
    while (TopOnNetwork::Get().Count("LoadInterstitialAd") == topLoads && frames < 400) {
        Frames(1);
        ++frames;
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 123);
    EXPECT_EQ(TopAdManager::mPlacementId_interstitial_all, "p35");
}

TEST_F(MediationTest, AChangedStrategyTakesEffectAtTheNextReload) {
    Start({{}, {"a", "b"}, {}, {}}, R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100},
        "units": {"a": {"loads": [{"revenue": 0.02}]}, "b": {"loads": [{"revenue": 0.01}]},
                  "c": {"loads": [{"revenue": 0.005}]}}}})");
    MaxBiddingManager& max = MaxBiddingManager::Instance();
    ASSERT_EQ(ADConfigParam::Instance().CurrentInterstitialAdUnitId, "a");
    // The new list drops the current unit and adds one: nothing changes until the kind reloads.
    auto strategy = *OSDataManager::Instance().GetADStrategyResponseData();
    strategy.data->adConf->MAX_ID->INTERSTITIAL = {"b", "c"};
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    Frames(30);
    EXPECT_EQ(MaxNetwork::Get().Count("LoadINTER"), 2);
    max.ReloadInterstitialsAfter(max.reloadAfterShowMs).Forget();
    Frames(59);
    EXPECT_EQ(max.inter.pool.count("a"), 1u);
    Frames(2);
    // Dropped from the pool at once, still the best until another load completes.
    EXPECT_EQ(max.inter.pool.count("a"), 0u);
    EXPECT_DOUBLE_EQ(max.bestInterAd()->Revenue, 0.02);
    EXPECT_EQ(MaxNetwork::Get().Count("LoadINTER"), 3);  // only the new unit: "b" is pooled and ready
    Frames(10);
    EXPECT_EQ(ADConfigParam::Instance().CurrentInterstitialAdUnitId, "b");
    EXPECT_DOUBLE_EQ(max.bestInterAd()->Revenue, 0.01);
    EXPECT_EQ(max.inter.pool.count("c"), 1u);
}

TEST_F(MediationTest, FailingUnitsShareOneReloadEveryElevenSeconds) {
    // Three units that never fill, failing at different moments: over ten minutes each is asked about
    // once per failure pause, not back to back.
    Start({{"x", "y", "z"}, {}, {}, {}}, R"({"max": {"initDelayMs": 0, "units": {
        "x": {"loads": [{"fill": false, "loadMs": 100}]}, "y": {"loads": [{"fill": false, "loadMs": 2000}]},
        "z": {"loads": [{"fill": false, "loadMs": 5000}]}}}})");
    MaxBiddingManager& pool = MaxBiddingManager::Instance();
    const int before = MaxNetwork::Get().Count("LoadREWARDED");
    testsupport::StepFrames(600 * 10, 0.1);  // ten minutes in frames of 100 ms
    const int loads = MaxNetwork::Get().Count("LoadREWARDED") - before;
    EXPECT_LE(loads, 3 * (600 / 11 + 2));
    EXPECT_GE(loads, 3 * (600 / 16));
    EXPECT_EQ(pool.reward.loadsFailed,
              pool.reward.loadsStarted -
                  static_cast<int>(pool.reward.loading.size() -
                                   std::count_if(pool.reward.loading.begin(), pool.reward.loading.end(),
                                                 [](const auto& e) { return !e.second; })));
}

TEST_F(MediationTest, AReplacedLoadAnswersNothingAndClearsTheMark) {
    Start({}, R"({"max": {"initDelayMs": 0, "load": {"loadMs": 1000}}})");
    MaxADInitialize& wrapper = MaxADInitialize::Instance();
    std::vector<std::optional<double>> answers;
    auto await = [&]() -> engine::Task<> {
        const auto info = co_await wrapper.LoadRewardedAd("u");
        answers.push_back(info ? std::optional<double>(info->Revenue) : std::nullopt);
    };
    await().Forget();
    await().Forget();  // replaces the first
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    Frames(70);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].has_value());
    // The pool's own load of a replaced unit ends unmarked and counts as failed.
    MaxBiddingManager& pool = MaxBiddingManager::Instance();
    pool.reward.Load("v").Forget();
    wrapper.LoadRewardedAd("v").Forget();
    EXPECT_FALSE(pool.reward.loading["v"]);
    EXPECT_EQ(pool.reward.loadsFailed, 1);
    EXPECT_TRUE(pool.reward.FailReloadWaiting());
}

}  // namespace
}  // namespace zeph::adstest
