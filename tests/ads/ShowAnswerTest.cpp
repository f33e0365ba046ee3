// The answers of a rewarded show, in order, through the facade, the network choice, a simulated network,
// the session's report and the scripted server: callback, game callback, toast, CoinsChanged and the
// server request as one sequence.

#include "MediationFixture.h"
#include "i18n/I18N.h"

namespace zeph::adstest {
namespace {

using sessiontest::RewardOk;
using sessiontest::WithCode;
using Strings = std::vector<std::string>;

// A MAX rewarded unit that fills at 0.01, shows for 3 s and is closed at 4 s.
constexpr const char* kMaxScript = R"({"max": {"initDelayMs": 0, "load": {"revenue": 0.01, "loadMs": 100},
    "show": {"rewardMs": 3000, "closeMs": 4000}},
    "topon": {"load": {"fill": false, "loadMs": 100}}})";

std::string Failed() {
    return "toast:" + I18N::Instance().GetValue("ad_load_failed");
}

TEST_F(MediationTest, NoAdAnswersFailureBeforeShowReturns) {
    Start({}, kMaxScript);
    Show();
    EXPECT_EQ(seen, (Strings{"game(false)", Failed(), "callback(false)"}));
}

TEST_F(MediationTest, NotReadyWinnersFailAtOnceOrThroughTheirWrapper) {
    // MAX: the pool's best is published, but the SDK no longer has it (shown by hand meanwhile).
    Start({{"r1"}, {}, {}, {}}, kMaxScript);
    MaxNetwork::Get().ShowRewardedAd("r1");
    AdDisplay::Reset();
    Show();
    EXPECT_EQ(seen, (Strings{"game(false)", Failed(), "callback(false)"}));
    seen.clear();
    // TopOn: the wrapper finds its placement not ready and fails the show through the pool's callback.
    TopAdManager::Instance().reward_ATAdEventArgs = TopOnAdResult::Read("p9", R"({"adsource_price": 99})");
    Show();
    EXPECT_EQ(seen, (Strings{"game(false)", Failed(), "callback(false)"}));
}

TEST_F(MediationTest, ASuccessAnswersTheCallerBeforeTheGameCallback) {
    api_.reward.otherwise = RewardOk();
    Start({{"r1"}, {}, {}, {}}, kMaxScript);
    Show();
    EXPECT_TRUE(seen.empty());
    Frames(60 * 5);
    EXPECT_EQ(seen, (Strings{"request", "callback(true)", "coins(true)", "game(true)"}));
    ASSERT_EQ(api_.rewardRequests.size(), 1u);
    EXPECT_EQ(api_.rewardRequests[0].adPlatform, "Max");
    EXPECT_EQ(api_.rewardRequests[0].atid, "guid-1");
    EXPECT_FALSE(session_->isEffectiveClick);
}

TEST_F(MediationTest, AFailedReportCallsTheGameCallbackTwiceAndToastsOnce) {
    struct Case {
        Reply<RewardResponseData> reply;
        Strings expected;
    };
    auto withNotice = WithCode<RewardResponseData>("5000");
    withNotice.notice.emplace();
    withNotice.notice->msg = "slow down";
    const Case cases[] = {
        {std::nullopt,
         {"request", "game(false)", "game(false)", Failed(), "callback(false)", "coins(false)"}},
        {WithCode<RewardResponseData>("4001"),
         {"request", "game(false)", "game(false)", Failed(), "callback(false)", "coins(false)"}},
        {withNotice,
         {"request", "toast:slow down", "game(false)", "game(false)", Failed(), "callback(false)",
          "coins(false)"}},
    };
    Start({{"r1"}, {}, {}, {}}, kMaxScript);
    for (const Case& c : cases) {
        seen.clear();
        api_.reward.next.push_back(c.reply);
        Show();
        Frames(60 * 6);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(MediationTest, EarningOffWithoutTheRewardFlagAnswersOnlyTheGameCallback) {
    struct Case {
        int earning;
        bool isReward;
        Strings expected;
    };
    const Case cases[] = {
        {0, false, {"game(true)"}},
        {0, true, {"request", "callback(true)", "coins(true)", "game(true)"}},
        {1, false, {"request", "callback(true)", "coins(true)", "game(true)"}},
    };
    for (const Case& c : cases) {
        ResetAds();
        OverSeaRPManager::InstallSlots();
        AdGameCallback::Set([this](bool ok) { Note(ok ? "game(true)" : "game(false)"); });
        api_.reward.otherwise = RewardOk();
        Start({{"r1"}, {}, {}, {}}, kMaxScript, c.earning);
        seen.clear();
        Show(c.isReward);
        Frames(60 * 5);
        EXPECT_EQ(seen, c.expected) << c.earning << c.isReward;
    }
}

TEST_F(MediationTest, ADisplayFailureAnswersTheShowThatWasDisplayed) {
    Start({{"r1"}, {}, {}, {}},
          R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "show": {"displayError": -5}}})");
    Show();
    EXPECT_TRUE(seen.empty());
    Frames(2);
    EXPECT_EQ(seen, (Strings{"game(false)", Failed(), "callback(false)"}));
}

TEST_F(MediationTest, AnAbandonedShowAnswersAfterTheGraceAndALateRewardAnswersNobody) {
    api_.reward.otherwise = RewardOk();
    // Closed at 1 s; the reward only 7 s later, past the 5 s grace.
    Start(
        {{"r1"}, {}, {}, {}},
        R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "show": {"rewardMs": 8000, "closeMs": 1000}}})");
    session_->isEffectiveClick = true;
    Show();
    Frames(60 * 1 + 5);
    EXPECT_TRUE(seen.empty());
    Frames(60 * 5);
    EXPECT_EQ(seen, (Strings{"game(false)", "callback(false)"}));  // no toast
    EXPECT_FALSE(session_->isEffectiveClick);
    Frames(60 * 3);
    // The watched reward still reaches the server; nobody is answered again.
    EXPECT_EQ(seen, (Strings{"game(false)", "callback(false)", "request", "coins(true)"}));
}

TEST_F(MediationTest, ARewardWithinTheGraceAnswersNormally) {
    api_.reward.otherwise = RewardOk();
    Start(
        {{"r1"}, {}, {}, {}},
        R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "show": {"rewardMs": 3000, "closeMs": 1000}}})");
    Show();
    Frames(60 * 8);
    EXPECT_EQ(seen, (Strings{"request", "callback(true)", "coins(true)", "game(true)"}));
}

TEST_F(MediationTest, OverlappingShowsEachHearTheirOwnReport) {
    api_.reward.otherwise = RewardOk();
    Start({{"r1"}, {}, {}, {}}, kMaxScript);
    Show(true, "first");
    // Up to the reward event: the report's request goes out this frame, its reply comes next frame.
    ASSERT_TRUE(FramesUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (Strings{"request"}));
    Show(true, "second");  // nothing loaded: fails at once
    Frames(2);
    EXPECT_EQ(seen, (Strings{"request", "game(false)", Failed(), "second(false)", "first(true)",
                             "coins(true)", "game(true)"}));
}

TEST_F(MediationTest, InterstitialAsRewardReportsAtItsClose) {
    api_.reward.otherwise = RewardOk();
    Start({{"r1"}, {"i1"}, {}, {}}, R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "units": {
        "r1": {"loads": [{"revenue": 0.002}]}, "i1": {"loads": [{"revenue": 0.003}]}},
        "show": {"rewardMs": 2000, "closeMs": 2500}}})");
    Show();
    EXPECT_TRUE(MaxBiddingManager::Instance().isInterAsReward);
    Frames(60 * 2);
    EXPECT_TRUE(seen.empty());
    Frames(60);
    EXPECT_EQ(seen, (Strings{"request", "callback(true)", "coins(true)", "game(true)"}));
    ASSERT_EQ(api_.rewardRequests.size(), 1u);
    EXPECT_EQ(api_.rewardRequests[0].adPlatform, "MAX");
    EXPECT_EQ(api_.rewardRequests[0].auid, "i1");
    EXPECT_FALSE(MaxBiddingManager::Instance().isInterAsReward);
}

TEST_F(MediationTest, TopOnRewardedShowReportsTheLoadOfTheShownPlacement) {
    api_.reward.otherwise = RewardOk();
    Start({{}, {}, {"p1", "p2"}, {}}, R"({"topon": {"load": {"loadMs": 100, "firm": 6},
        "placements": {"p1": {"loads": [{"price": 3.5}]}, "p2": {"loads": [{"price": 7.0}]}},
        "show": {"rewardMs": 1000, "closeMs": 1500}}})");
    EXPECT_EQ(TopAdManager::mPlacementId_rewardvideo_all, "p2");
    const auto p2Load = TopAdManager::Instance().LoadUuid("p2", true);
    ASSERT_TRUE(p2Load.has_value());
    Show();
    Frames(60 * 2);
    // p1 became current when p2's video started; TopOn's bid is now the latest fill, not the pool.
    EXPECT_EQ(TopAdManager::mPlacementId_rewardvideo_all, "p1");
    ASSERT_EQ(api_.rewardRequests.size(), 1u);
    const RewardRequestData& r = api_.rewardRequests[0];
    EXPECT_EQ(r.adPlatform, "TopOn");
    EXPECT_EQ(r.auid, "p2");
    EXPECT_FLOAT_EQ(r.ecpm, 7.0f);
    EXPECT_EQ(r.adNetwork, "Mintegral");
    EXPECT_EQ(r.atid, *p2Load);
    EXPECT_TRUE(r.tatid.has_value() && r.tatid->rfind("imp-", 0) == 0);
    EXPECT_EQ(seen, (Strings{"request", "callback(true)", "coins(true)", "game(true)"}));
}

TEST_F(MediationTest, TopOnEventsChangeNothingBeforeTheNextDrain) {
    Start({{}, {}, {"p1"}, {}}, R"({"topon": {"load": {"loadMs": 0, "price": 5}}})");
    TopAdManager& top = TopAdManager::Instance();
    top.reward_ATAdEventArgs.reset();
    TopOnNetwork::Get().LoadVideoAd("p1", {});
    // The SDK thread raises the fill in the loop's tick; the work it posted waits for a drain.
    TopOnNetwork::Get().Tick(AdDisplay::NowMs() + 1);
    EXPECT_FALSE(top.reward_ATAdEventArgs.has_value());
    EXPECT_GT(engine::MainThread::Pending(), 0u);
    engine::MainThread::Drain();
    ASSERT_TRUE(top.reward_ATAdEventArgs.has_value());
    EXPECT_DOUBLE_EQ(top.RewardedAdRevenue, 5.0);
}

}  // namespace
}  // namespace zeph::adstest
