// The winner of a bid table, the rewarded/interstitial decision, and the pools on the virtual clock.

#include "MediationFixture.h"
#include "ads/IronSourceADInitialize.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"
#include "online/AdFacadeSlots.h"
#include "platform/analytics/Analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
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

using Puts = std::vector<std::pair<const char*, double>>;

// A fresh network choice with `puts` put into its interstitial table, and into its rewarded table too
// when `rewarded`; the row as text, for the failure messages.
std::string FreshWithBids(const Puts& puts, bool rewarded) {
    OverSeaADBiddingManager::ResetForTests();
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    std::string row;
    for (const auto& [source, value] : puts) {
        if (rewarded) choice.SetRewardBid(source, value);
        choice.SetInterBid(source, value);
        row += fmt::format("{}={} ", source, value);
    }
    return row;
}

// The tables as the collections fill them, through the setters: each put picks the winner again, and a
// source put in again keeps its place with its new value.
TEST(BidSetterTest, EachPutPicksTheWinnerAndASourcePutInAgainKeepsItsPlace) {
    struct Case {
        Puts puts;
        const char* winner;
        double value;
        std::size_t entries;
    };
    const Case cases[] = {
        {{{"MAX", 5}}, "MAX", 5, 1},
        {{{"MAX", 5}, {"TopOn", 5}}, "TopOn", 5, 2},
        {{{"MAX", 5}, {"IronSource", 5}}, "IronSource", 5, 2},
        {{{"IronSource", 5}, {"TopOn", 5}}, "TopOn", 5, 2},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 5}}, "TopOn", 5, 3},
        {{{"MAX", 5}, {"IronSource", 1}, {"TopOn", 5}}, "TopOn", 5, 3},
        {{{"MAX", 1}, {"IronSource", 5}, {"TopOn", 5}}, "TopOn", 5, 3},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 1}}, "MAX", 5, 3},
        {{{"MAX", 6}, {"TopOn", 5}}, "MAX", 6, 2},
        {{{"MAX", 4}, {"IronSource", 9}, {"TopOn", 5}}, "IronSource", 9, 3},
        {{{"MAX", kNaN}, {"TopOn", -1}}, "TopOn", -1, 2},
        {{{"MAX", 2}, {"TopOn", kNaN}}, "MAX", 2, 2},
        {{{"MAX", -3}}, "MAX", -3, 1},
        {{{"", 0}}, "", 0, 1},
        // MAX put in again stays first: the tie still goes to TopOn (put last, MAX would take it).
        {{{"MAX", 5}, {"TopOn", 5}, {"MAX", 5}}, "TopOn", 5, 2},
        // The new value replaces the old one: the 9 no longer bids.
        {{{"MAX", 9}, {"TopOn", 5}, {"MAX", 1}}, "TopOn", 5, 2},
        {{{"MAX", 1}, {"TopOn", 5}, {"MAX", 9}}, "MAX", 9, 2},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 7}, {"TopOn", 1}}, "MAX", 5, 3},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 1}, {"TopOn", 5}}, "TopOn", 5, 3},
    };
    for (const Case& c : cases) {
        const std::string row = FreshWithBids(c.puts, true);
        const OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
        EXPECT_EQ(choice.rewardBidSource, c.winner) << row;
        EXPECT_DOUBLE_EQ(choice.rewardBidValue, c.value) << row;
        EXPECT_EQ(choice.rewardBids.size(), c.entries) << row;
        EXPECT_EQ(choice.interBidSource, c.winner) << row;
        EXPECT_DOUBLE_EQ(choice.interBidValue, c.value) << row;
        EXPECT_EQ(choice.interBids.size(), c.entries) << row;
    }
    OverSeaADBiddingManager::ResetForTests();
}

// The interstitial that may stand in for a rewarded ad is picked without ironSource, which has no way to
// show one as a reward; the plain interstitial winner still counts it.
TEST(BidSetterTest, TheInterstitialForARewardLeavesIronSourceOut) {
    struct Case {
        Puts puts;
        const char* interWinner;
        const char* forReward;
        double value;
    };
    const Case cases[] = {
        {{}, "", "", 0},
        {{{"IronSource", 9}}, "IronSource", "", 0},
        {{{"MAX", 4}, {"IronSource", 9}}, "IronSource", "MAX", 4},
        {{{"MAX", 5}, {"IronSource", 5}}, "IronSource", "MAX", 5},
        {{{"MAX", 2}, {"IronSource", 9}, {"TopOn", 3}}, "IronSource", "TopOn", 3},
        {{{"MAX", 3}, {"IronSource", 9}, {"TopOn", 3}}, "IronSource", "TopOn", 3},
        {{{"MAX", 5}, {"IronSource", 5}, {"TopOn", 1}}, "MAX", "MAX", 5},
        {{{"MAX", kNaN}, {"IronSource", 1}}, "IronSource", "MAX", kNaN},
    };
    for (const Case& c : cases) {
        const std::string row = FreshWithBids(c.puts, false);
        OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
        const double value = choice.BestInterBidForReward();
        EXPECT_EQ(choice.interBidSource.value_or("none"), c.puts.empty() ? "none" : c.interWinner) << row;
        EXPECT_EQ(choice.interForRewardSource, c.forReward) << row;
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(value)) << row;
        } else {
            EXPECT_DOUBLE_EQ(value, c.value) << row;
        }
    }
    OverSeaADBiddingManager::ResetForTests();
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

// The interstitial's placement is the last collection's winner's (reading it collects nothing); the
// banner's is the MAX banner's when the banner choice would take it. The declined-reward interstitial
// sends the session's.
TEST_F(MediationTest, TheSessionsInterstitialAndBannerPlacementsAreTheChosenUnits) {
    struct Case {
        const char* name;
        double maxInterRevenue;   // per impression; < 0: no MAX interstitial loaded
        double ironInterRevenue;  // > 0: ironSource listed for interstitials and bidding this
        double topInterEcpm;      // < 0: no TopOn fill
        bool collected;           // the bids were collected (a rewarded placement was read) before
        double maxBannerRevenue;  // < 0: no MAX banner
        bool ironBanner;          // ironSource listed for banners (it bids 0)
        const char* inter;
        const char* banner;
    };
    const Case cases[] = {
        {"nothing loaded", -1, 0, -1, true, -1, false, "", ""},
        {"MAX's interstitial before any collection", 0.003, 0, -1, false, -1, false, "", ""},
        {"MAX's interstitial wins", 0.003, 0, -1, true, -1, false, "max-inter-2", ""},
        {"ironSource's interstitial wins", 0.003, 0.005, -1, true, -1, false, "", ""},
        {"TopOn's interstitial wins", 0.003, 0, 50, true, -1, false, "", ""},
        {"MAX's banner, ironSource not listed", -1, 0, -1, true, 0, false, "", "max-banner-1"},
        {"MAX's banner above ironSource's", -1, 0, -1, true, 0.001, true, "", "max-banner-1"},
        {"MAX's banner level with ironSource's", -1, 0, -1, true, 0, true, "", ""},
        {"MAX's interstitial and banner", 0.003, 0, -1, true, 0.001, false, "max-inter-2", "max-banner-1"},
    };
    IronSourceADInitialize& iron = IronSourceADInitialize::Instance();
    auto arrange = [&iron](const Case& c) {
        ResetAds();
        auto strategy = sessiontest::StrategyOk(0, 0);  // the earning switch does not decide them
        if (c.ironInterRevenue > 0) strategy.data->adConf->IRONSOURCE.push_back("INTERSTITIAL");
        if (c.ironBanner) strategy.data->adConf->IRONSOURCE.push_back("BANNER");
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
        iron.InterstitialAdRevenue = c.ironInterRevenue;
        MaxBiddingManager& max = MaxBiddingManager::Instance();
        if (c.maxInterRevenue >= 0) {
            platform::ads::MaxAdInfo info;
            info.AdUnitIdentifier = "i1";
            info.Placement = "max-inter-2";
            info.Revenue = c.maxInterRevenue;
            max.inter.best = info;
        }
        if (c.topInterEcpm >= 0)
            TopAdManager::Instance().inter_ATAdEventArgs =
                TopOnAdResult::Read("t", R"({"adsource_price": )" + std::to_string(c.topInterEcpm) + "}");
        if (c.maxBannerRevenue >= 0) {
            platform::ads::MaxAdInfo info;
            info.AdUnitIdentifier = "b1";
            info.Placement = "max-banner-1";
            info.Revenue = c.maxBannerRevenue;
            max.bannerAd = info;
        }
        if (c.collected) (void)OSGameManager::placement_idRewardAd();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(c);
        EXPECT_EQ(OSGameManager::placement_idInterAd(), c.inter);
        EXPECT_EQ(OSGameManager::placement_idBannerAd(), c.banner);
    }

    // Without the ad service's slots the session names neither.
    arrange(cases[std::size(cases) - 1]);
    AdFacadeSlots::Reset();
    EXPECT_EQ(OSGameManager::placement_idInterAd(), "");
    EXPECT_EQ(OSGameManager::placement_idBannerAd(), "");
    OverSeaRPManager::InstallSlots();
    EXPECT_EQ(OSGameManager::placement_idInterAd(), "max-inter-2");
    EXPECT_EQ(OSGameManager::placement_idBannerAd(), "max-banner-1");

    // The second declined reward's interstitial is tracked with the session's interstitial placement.
    platform::Analytics::ClearRecorded();
    GameAdControl::OnRewardDeclined();
    GameAdControl::OnRewardDeclined();
    std::vector<std::string> placements;
    for (const auto& record : platform::Analytics::Recorded())
        if (record.eventName == "button_click_Interstitial")
            placements.push_back(record.properties.ToJson().value("placement_id", ""));
    EXPECT_EQ(placements, std::vector<std::string>{"max-inter-2"});
    iron.InterstitialAdRevenue = 0;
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

// ironSource bids only when the strategy lists the kind and its wrapper has a value above 0; its
// interstitial bid names the plain interstitial's winner but never stands in for a reward.
TEST_F(MediationTest, AnIronSourceBidNeverStandsInForARewardAndItsRewardedWinFails) {
    Start({{"r1", "r2"}, {}, {}, {}},
          R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100, "revenue": 0.0625}}})");
    auto strategy = *OSDataManager::Instance().GetADStrategyResponseData();
    strategy.data->adConf->IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL", "BANNER"};
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    IronSourceADInitialize& iron = IronSourceADInitialize::Instance();
    // Listed, but the wrapper's values are 0: the tables hold MAX alone.
    (void)choice.GetRewardPlacementId();
    EXPECT_EQ(choice.rewardBids, (OverSeaADBiddingManager::BidTable{{"MAX", 62.5}}));
    EXPECT_EQ(choice.interBids, (OverSeaADBiddingManager::BidTable{{"", 0.0}}));

    // An ironSource interstitial at 125 against the MAX rewarded ad at 62.5: I is 0, so MAX shows.
    iron.InterstitialAdRevenue = 0.125;
    Show();
    EXPECT_EQ(choice.interBidSource, "IronSource");
    EXPECT_EQ(choice.interForRewardSource, "");
    EXPECT_EQ(MaxNetwork::Get().Count("ShowREWARDED"), 1);
    EXPECT_EQ(MaxNetwork::Get().Count("ShowINTER"), 0);
    AdDisplay::Reset();
    // A plain interstitial goes to the winner, which has no show: nothing.
    {
        const engine::log::Capture log;
        OverSeaRPManager::Instance().ShowInterAd();
        EXPECT_TRUE(log.Has("没有插屏广告类型"));
    }
    EXPECT_EQ(MaxNetwork::Get().Count("ShowINTER"), 0);

    // An ironSource rewarded bid above MAX's wins the rewarded table, and that show fails at once.
    iron.InterstitialAdRevenue = 0.0;
    iron.RewardedAdRevenue = 0.125;
    seen.clear();
    Show();
    iron.RewardedAdRevenue = 0.0;
    EXPECT_EQ(choice.rewardBids, (OverSeaADBiddingManager::BidTable{{"MAX", 62.5}, {"IronSource", 125.0}}));
    EXPECT_EQ(choice.rewardBidSource, "IronSource");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"game(false)", "toast:" + I18N::Instance().GetValue("ad_load_failed"),
                                        "callback(false)"}));
    EXPECT_EQ(MaxNetwork::Get().Count("ShowREWARDED"), 1);
}

// The ironSource stub: a banner routed to it (listed, no MAX banner) only logs, and so does its close;
// the testers' rewarded video names the current show id and answers nobody.
TEST_F(MediationTest, TheIronSourceStubTakesARoutedBannerAndShowsNothing) {
    Start({}, "{}");
    auto strategy = *OSDataManager::Instance().GetADStrategyResponseData();
    strategy.data->adConf->IRONSOURCE = {"BANNER"};
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    const engine::log::Capture log;
    OverSeaRPManager::Instance().ShowBanner();
    EXPECT_FALSE(choice.noBannerSource);
    EXPECT_FALSE(choice.bannerIsMax);
    EXPECT_TRUE(log.HasPart("IronSource ShowBanner"));
    EXPECT_TRUE(log.HasPart("IronSource LoadBanner"));
    EXPECT_EQ(MaxNetwork::Get().Count("ShowBanner"), 0);
    EXPECT_EQ(choice.GetBannerPlacementId(), "");
    OverSeaRPManager::Instance().CloseBanner();
    EXPECT_TRUE(log.HasPart("IronSource DestroyBanner"));
    EXPECT_EQ(MaxNetwork::Get().Count("HideBanner"), 0);

    choice.curAtid = "show-7";
    seen.clear();
    IronSourceADInitialize::Instance().ShowRewardedVideo();
    EXPECT_TRUE(log.HasPart("show-7"));
    Frames(30);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(AdDisplay::Showing());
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

// A failed load brings the kind's reload 11000 ms of game time after the failure: 660 frames at 60 a
// second, not one sooner, and twice the frames at time scale 0.5.
TEST_F(MediationTest, AFailedLoadReloadsElevenSecondsOfGameTimeLater) {
    Start({{"x"}, {}, {}, {}}, R"({"max": {"initDelayMs": 0, "units": {
        "x": {"loads": [{"fill": false, "loadMs": 100}]}}}})");
    const AdUnitPool<platform::ads::MaxAdInfo>& pool = MaxBiddingManager::Instance().reward;
    // Frames from the next failure to the load it brings, the second part at `scale`.
    auto failureToReload = [&](float scale) {
        const int failed = pool.loadsFailed;
        for (int i = 0; i < 1000 && pool.loadsFailed == failed; ++i) Frames(1);
        EXPECT_EQ(pool.loadsFailed, failed + 1);
        engine::Time::SetTimeScale(scale);
        const int loads = MaxNetwork::Get().Count("LoadREWARDED");
        int frames = 0;
        while (MaxNetwork::Get().Count("LoadREWARDED") == loads && frames < 3000) {
            Frames(1);
            ++frames;
        }
        engine::Time::SetTimeScale(1.0f);
        return frames;
    };
    const int atFullSpeed = failureToReload(1.0f);
    EXPECT_GE(atFullSpeed, 660);
    EXPECT_LE(atFullSpeed, 661);
    const int atHalfSpeed = failureToReload(0.5f);
    EXPECT_GE(atHalfSpeed, 1320);
    EXPECT_LE(atHalfSpeed, 1321);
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
