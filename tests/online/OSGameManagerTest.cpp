// The session controller on the player loop with a scripted server: the order of each start-up road,
// the reply codes, the key check, the re-login, the reward report and the attribution glue on the
// virtual clock.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "device_analytics/WireJson.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "online/DeviceInfoArrival.h"
#include "tests/online/SessionFixture.h"

namespace zeph::sessiontest {
namespace {

using engine::LogLevel;

// A property that was never set gives false instead of a null access. The expected value is
// wrapped as a text, the type under which these properties are compared.
bool UserPropertyIs(std::string_view key, std::string_view value) {
    const platform::AnalyticsProperties properties = platform::Analytics::UserProperties();
    const platform::AnalyticsValue* found = properties.Find(key);
    return found != nullptr && *found == platform::AnalyticsValue(std::string(value));
}

// What the controller's state was when a request went out.
struct Moment {
    std::string path;
    bool isStartGame;
    // How often the ads had been initialised by then. Zero means the request went out before the
    // ads started.
    int initCalls;
};

class OSGameManagerTest : public SessionTest {
  protected:
    // The hook runs when a request is sent, so each entry shows the state before any reply to it.
    // It must be installed before the road under test starts, or the first requests go unrecorded.
    void WatchRequests() {
        api_.onRequest = [this](std::string_view path) {
            moments_.push_back(
                {std::string(path), session_->isStartGame, AdFacadeSlots::Current().initCalls});
        };
    }
    std::vector<Moment> moments_;
};

TEST_F(OSGameManagerTest, AFirstStartLogsInThenAsksForTheStrategyBeforeItStartsTheAdsAndTheGame) {
    WatchRequests();
    // Replies are queued before the road runs. The road takes one for each request it makes.
    api_.login.next.push_back(LoginOk());
    // The arguments are the earning switch, the dsaSw switch and the served MAX key, as the checks
    // below read them back.
    auto strategy = StrategyOk(1, 1, "max-key");
    strategy.st = 1'700'000'005;
    api_.strategy.next.push_back(strategy);
    int moneyEvents = 0;
    int boxEvents = 0;
    GlobalEvent::AddListener("OnFreshRealMoneyNum", EventListener::Of([&] { ++moneyEvents; }));
    GlobalEvent::AddListener("OnRefreshProp_Box", EventListener::Of<bool>([&](bool) { ++boxEvents; }));
    auto road = session_->Login();
    // If the road never ends, the ASSERT stops the test here instead of letting the checks run on
    // a half-finished session.
    ASSERT_TRUE(FramesUntil([&] { return road.IsCompleted(); }));

    // Two requests in total: the login at index 0 and the strategy at index 1.
    ASSERT_EQ(moments_.size(), 2u);
    EXPECT_EQ(moments_[1].path, "/st");
    EXPECT_FALSE(moments_[1].isStartGame);  // the game starts after the strategy and the ads
    EXPECT_EQ(moments_[1].initCalls, 0);
    EXPECT_EQ(api_.strategyRequests[0].scene, "START");
    EXPECT_TRUE(session_->isStartGame);
    EXPECT_EQ(AdFacadeSlots::Current().initCalls, 1);
    EXPECT_TRUE(Record().isLogin);
    EXPECT_NE(Record().fistGameTime, 0);
    EXPECT_TRUE(session_->earningSwitch);
    EXPECT_TRUE(session_->isDsaSw);
    EXPECT_EQ(Record().maxAppKey, Text("max-key"));  // stored, never compared on a first start
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(boxEvents, 0);                 // the first start's strategy does not go through GetADStrategy
    EXPECT_EQ(session_->st, 1'700'000'005);  // the last reply's, sent back with the next request
    EXPECT_EQ(OnlineContext::Current().serverTime, 1'700'000'005);
}

TEST_F(OSGameManagerTest, ASavedLoginStartsTheGameBeforeItsStrategyRequest) {
    WatchRequests();
    Record().isLogin = true;
    Record().access_token = "tok-saved";
    // The saved strategy has both switches on and the served one has both off, so the session's
    // flags tell which of them is in force.
    auto saved = StrategyOk(1, 1);
    Record().aDStrategyResponseData = saved;
    api_.strategy.next.push_back(StrategyOk(0, 0));
    std::vector<bool> boxes;
    GlobalEvent::AddListener("OnRefreshProp_Box",
                             EventListener::Of<bool>([&](bool shown) { boxes.push_back(shown); }));
    // InitAd() runs up to its first wait within this call. The checks that follow come before any
    // frame, so the game must start at once from the saved record.
    auto road = session_->InitAd();
    // Before the new strategy arrives, the saved one decides.
    EXPECT_TRUE(session_->isStartGame);
    EXPECT_TRUE(session_->isDsaSw);
    EXPECT_TRUE(session_->earningSwitch);
    ASSERT_TRUE(FramesUntil([&] { return road.IsCompleted(); }));

    ASSERT_EQ(moments_.size(), 1u);
    EXPECT_EQ(moments_[0].path, "/st");
    EXPECT_TRUE(moments_[0].isStartGame);
    // The game does not wait for the strategy but the ads do: they are initialised once, after the
    // request went out.
    EXPECT_EQ(moments_[0].initCalls, 0);
    EXPECT_EQ(api_.login.calls, 0);
    EXPECT_EQ(AdFacadeSlots::Current().initCalls, 1);
    EXPECT_TRUE(Record().loginRecordStrategy);
    // One event, carrying false, because the strategy that arrived has its switches off.
    EXPECT_EQ(boxes, std::vector<bool>{false});
    EXPECT_FALSE(session_->earningSwitch);
}

TEST_F(OSGameManagerTest, AFailedLoginInstallsTheFallbackAndStartsWithoutAds) {
    struct Case {
        const char* name;
        Reply<LoginResponseData> reply;
    };
    // Code 2000 alone is not a login. Without the token, or without the data that would hold it,
    // the reply is treated like a failure.
    auto noToken = LoginOk();
    noToken.data->accessToken.reset();
    auto noData = LoginOk();
    noData.data.reset();
    const std::vector<Case> cases = {
        {"no reply", std::nullopt},
        {"another code", WithCode<LoginResponseData>("5000")},
        {"2000 without a token member", noToken},
        {"2000 without data", noData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session_->isStartGame = false;
        // Each round begins with an older strategy whose switches are on, so the fallback has to
        // replace it to pass and cannot be left over from the round before.
        Record().aDStrategyResponseData = StrategyOk(1, 1, "old-key");
        AdFacadeSlots::Current().initCalls = 0;
        api_.login.next.push_back(c.reply);
        api_.strategy.calls = 0;
        auto road = session_->Login();
        ASSERT_TRUE(FramesUntil([&] { return road.IsCompleted(); }));
        EXPECT_TRUE(session_->isStartGame);
        EXPECT_FALSE(session_->earningSwitch);
        EXPECT_EQ(AdFacadeSlots::Current().initCalls, 0);
        // A failed login goes straight to the game: no strategy is requested and the ads stay
        // uninitialised.
        EXPECT_EQ(api_.strategy.calls, 0);
        EXPECT_FALSE(Record().isLogin);
        // The records are compared as JSON text, which covers every member that is written, not
        // just the switches.
        EXPECT_EQ(wire::ToJson(*Record().aDStrategyResponseData),
                  wire::ToJson(OSGameManager::FallbackStrategy()));
    }
    const ADStrategyResponseData strategy = OSGameManager::FallbackStrategy();
    const ADStrategyData& fallback = *strategy.data;
    EXPECT_EQ(fallback.earningSwitch, 0);
    EXPECT_EQ(fallback.dsaSw, 0);
    EXPECT_EQ(fallback.adConf->IRONSOURCE, (std::vector<std::string>{"REWARDED_VIDEO", "INTERSTITIAL"}));
    EXPECT_EQ(fallback.adConf->MAX_ID->REWARDED_VIDEO,
              (std::vector<std::string>{"5598c21c03ab5206", "7b2d57918c49119d"}));
    EXPECT_EQ(fallback.adConf->MAX_ID->INTERSTITIAL,
              (std::vector<std::string>{"6eef3ed7937dde73", "5d1fa87afe926465"}));
    EXPECT_EQ(fallback.adConf->TOPON_ID->REWARDED_VIDEO, std::vector<std::string>{"b1frfm8bgnelet"});
    EXPECT_EQ(fallback.adConf->TOPON_ID->INTERSTITIAL, std::vector<std::string>{"b1frfm8bgnebd5"});
    // The fallback names ad units but has no MAX key, so the member is absent and not an empty
    // text.
    EXPECT_FALSE(fallback.adConf->maxAppKey);
}

// Each row gives a reply's code and notice, then the expected return value, pause flag, number of
// logins and windows opened in order. Only 2000 returns true. 4001 also starts a login, and 4100
// pauses the game and opens "prohibit" after its notice. An empty code fails without further
// effect.
TEST_F(OSGameManagerTest, ReplyCodesActOnlyThroughHandlePublicResponse) {
    struct Case {
        const char* code;
        const char* notice;
        bool showNotice;
        bool result;
        bool paused;
        int relogins;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"2000", "", true, true, false, 0, {}},
        {"2000", "Welcome back", true, true, false, 0, {"toast:Welcome back"}},
        {"5000", "Try later", true, false, false, 0, {"toast:Try later"}},
        {"5000", "Try later", false, false, false, 0, {}},
        {"4001", "", true, false, false, 1, {}},
        {"4100", "Blocked", true, false, true, 0, {"toast:Blocked", "prohibit"}},
        {"", "", true, false, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        session_->isPauseGame = false;
        opened_.clear();
        // Set to open before each case, so the check below proves that each of these replies
        // closes the loading window, whether it succeeds or not.
        loadingOpen_ = true;
        api_.login.calls = 0;
        api_.login.next.push_back(LoginOk());
        auto reply = WithCode<PublicResponseData>(c.code);
        reply.st = 4242;
        // Rows with an empty text send no notice at all, which also covers the missing member.
        if (*c.notice != '\0') reply.notice = notice{std::string(c.notice), std::string("toast")};
        EXPECT_EQ(session_->HandlePublicResponse(&reply, c.showNotice), c.result);
        // The handler returns at once, while the re-login started by 4001 runs as a task. These
        // frames let it send its request and take its reply before the next case.
        Frames(3);
        EXPECT_FALSE(loadingOpen_);
        EXPECT_EQ(session_->st, 4242);
        EXPECT_EQ(session_->isPauseGame, c.paused);
        EXPECT_EQ(api_.login.calls, c.relogins);
        EXPECT_EQ(opened_, c.opened);
        // Replaced after each case so that 4242 must come from the next reply. The last 7 is what
        // the null reply below has to leave alone.
        session_->st = 7;
    }
    EXPECT_FALSE(session_->HandlePublicResponse(nullptr, true));
    EXPECT_EQ(session_->st, 7);  // no reply keeps the time stamp
}

TEST_F(OSGameManagerTest, NoticesAreShownAsPlainShortText) {
    auto reply = WithCode<PublicResponseData>("2000");
    std::string longText;
    // Each é takes two bytes in UTF-8, so the text is 500 bytes long. The 400 bytes expected below
    // are 200 whole characters, with none cut in half.
    for (int i = 0; i < 250; ++i) longText += "é";
    // A zero-width space, the bytes E2 80 8B, goes in after each "<", so markup is shown as text
    // and not applied. Control characters and bytes that are not valid UTF-8 are dropped. The
    // expected text is split after \x8B because the "c" of "color" would otherwise be read as
    // another hexadecimal digit of the escape.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<color=red>Win</color>\x07\n",
         "<\xE2\x80\x8B"
         "color=red>Win<\xE2\x80\x8B/color>"},
        {longText, longText.substr(0, 400)},
        {"ok\xFF\xC3", "ok"},
    };
    for (const auto& [sent, shown] : cases) {
        reply.notice = notice{sent, std::string()};
        session_->HandlePublicResponse(&reply, true);
        // back() on an empty list is undefined, so the list is checked first.
        ASSERT_FALSE(SessionWindows::ShownMessages().empty());
        EXPECT_EQ(SessionWindows::ShownMessages().back(), shown);
    }
}

TEST_F(OSGameManagerTest, TestModeReplacesEverySuccessfulStrategyAndTheEmulatorRuleFollows) {
    WriteConfig(R"({"Test":true,"maxKey":"test-max","toponKey":"test-topon","toponID":"test-id",)"
                R"("maxRewardAd":["r1"],"maxInterAd":["i1"],"maxBannerAd":["b1"],"maxOpenAd":["o1"],)"
                R"("toponReward":["tr1"],"toponInter":["ti1"]})");
    // The server's switches are both 0 and its key is "server-key", so any 1 or "test-" value
    // found afterwards must come from the configuration. On an emulator the earning switch is 0
    // again, while dsaSw stays 1.
    for (const bool emulator : {false, true}) {
        SCOPED_TRACE(emulator);
        OSDataManager::Instance().deviceInfo->emulator = emulator;
        api_.strategy.next.push_back(StrategyOk(0, 0, "server-key"));
        auto request = session_->ADStrategy({std::string("START"), std::nullopt});
        ASSERT_TRUE(FramesUntil([&] { return request.IsCompleted(); }));
        const ADStrategyData& saved = *Record().aDStrategyResponseData->data;
        EXPECT_EQ(saved.earningSwitch, emulator ? 0 : 1);
        EXPECT_EQ(session_->earningSwitch, !emulator);
        EXPECT_EQ(saved.dsaSw, 1);
        EXPECT_EQ(saved.adConf->maxAppKey, Text("test-max"));
        EXPECT_EQ(saved.adConf->topOnAppKey, Text("test-topon"));
        EXPECT_EQ(saved.adConf->topOnAppId, Text("test-id"));
        EXPECT_EQ(saved.adConf->MAX_ID->REWARDED_VIDEO, std::vector<std::string>{"r1"});
        // The units listed under maxOpenAd end up in the SPLASH list, the one pairing here whose
        // names do not match.
        EXPECT_EQ(saved.adConf->MAX_ID->SPLASH, std::vector<std::string>{"o1"});
        EXPECT_EQ(saved.adConf->TOPON_ID->INTERSTITIAL, std::vector<std::string>{"ti1"});
        // The saved strategy is built from the configuration and is not an edited copy of the
        // reply, so it has no reply code.
        EXPECT_FALSE(Record().aDStrategyResponseData->code);
    }
    // A failing reply changes nothing.
    const std::string before = wire::ToJson(Record());
    api_.strategy.next.push_back(WithCode<ADStrategyResponseData>("5000"));
    auto failed = session_->ADStrategy({std::string("START"), std::nullopt});
    ASSERT_TRUE(FramesUntil([&] { return failed.IsCompleted(); }));
    EXPECT_EQ(wire::ToJson(Record()), before);
}

TEST_F(OSGameManagerTest, StoredKeysAreComparedOnlyInALoggedInSessionAfterAReport) {
    struct Case {
        const char* name;
        bool recordStrategy;
        bool isLogin;
        const char* stored;
        const char* served;
        bool prompt;
        int initMax;
    };
    // The keys are compared when the session is logged in and loginRecordStrategy is false. Then
    // "old" against "new" opens the prompt and does not initialise MAX, "" against "new"
    // initialises it once without a prompt, and an empty served key does neither.
    const std::vector<Case> cases = {
        {"changed key after a report", false, true, "old", "new", true, 0},
        {"same key", false, true, "old", "old", false, 0},
        {"first key after a report", false, true, "", "new", false, 1},
        {"served key empty", false, true, "old", "", false, 0},
        {"start of a saved login", true, true, "old", "new", false, 0},
        {"fresh install", false, false, "old", "new", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened_.clear();
        AdFacadeSlots::Current().initMaxCalls = 0;
        // ResetADInit() works from the record alone, so each case sets the flags, the stored key
        // and the strategy anew before the call.
        Record().loginRecordStrategy = c.recordStrategy;
        Record().isLogin = c.isLogin;
        Record().maxAppKey = std::string(c.stored);
        Record().aDStrategyResponseData = StrategyOk(1, 0, c.served);
        session_->ResetADInit();
        EXPECT_EQ(!opened_.empty(), c.prompt);
        EXPECT_EQ(AdFacadeSlots::Current().initMaxCalls, c.initMax);
        // The served key replaces the stored one in every row, including the rows without a
        // comparison and the one where it is empty. The next comparison therefore starts from what
        // was served last.
        EXPECT_EQ(Record().maxAppKey, Text(std::string(c.served)));
    }
    EXPECT_FALSE(capture_->HasPart("old"));  // key values never reach the log
}

TEST_F(OSGameManagerTest, OneReLoginAtATimeAndTenFailuresLeaveAnEmptyToken) {
    Record().access_token = "tok-old";
    // Ten tries without a token member: a reply without data counts as a failure too.
    for (int i = 0; i < 5; ++i) api_.login.next.push_back(std::nullopt);
    // Five missing replies and five successes without data make ten tries, none of which yields a
    // token.
    for (int i = 0; i < 5; ++i) api_.login.next.push_back(WithCode<LoginResponseData>("2000"));
    auto expired = WithCode<PublicResponseData>("4001");
    session_->HandlePublicResponse(&expired, true);
    EXPECT_TRUE(session_->isResetLogin);
    // The token is absent while the re-login runs and becomes an empty text when it has given up.
    // The difference matters because an absent token is what makes requests wait for a login.
    EXPECT_FALSE(Record().access_token);
    session_->HandlePublicResponse(&expired, true);  // starts nothing new
    // HandlePublicResponse() returns a bool and no task, so the end of the re-login is seen only
    // through its flag.
    ASSERT_TRUE(FramesUntil([&] { return !session_->isResetLogin; }));
    // Ten calls for two expired replies: had the second reply started a re-login of its own, there
    // would be more.
    EXPECT_EQ(api_.login.calls, 10);
    EXPECT_EQ(Record().access_token, Text(std::string()));

    // The next expired token starts a new re-login, which ends at its first token.
    api_.login.next.push_back(LoginOk("tok-new"));
    session_->HandlePublicResponse(&expired, true);
    EXPECT_TRUE(session_->isResetLogin);
    ASSERT_TRUE(FramesUntil([&] { return !session_->isResetLogin; }));
    // The count runs on from the first part: ten failed tries and one that brought a token.
    EXPECT_EQ(api_.login.calls, 11);
}

// ---- the reward report

TEST_F(OSGameManagerTest, TheReportFollowsTheEarningSwitchAndTheShowsRewardFlag) {
    struct Case {
        bool earning;
        bool isGainReward;
        bool sent;
    };
    // A report is sent when the earning switch is on or the show gives a reward. Only the row with
    // both false sends none.
    for (const Case& c : std::vector<Case>{
             {true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "earning " << c.earning << ", reward " << c.isGainReward);
        Record().aDStrategyResponseData = StrategyOk(c.earning ? 1 : 0, 0);
        std::vector<std::string> order;
        // Notes the flag at the moment the game is answered, so the list shows the order of the
        // steps and also that the flag was cleared before the callback ran.
        AdFacadeSlots::Current().gameCallback = [&](bool ok) {
            order.push_back(ok ? "game(true)" : "game(false)");
            order.push_back(Record().loginRecordStrategy ? "record set" : "record clear");
        };
        // The listener writes to this round's order list through a reference, so it has to be
        // removed before the round ends and the list is destroyed.
        const auto listener = OSGameManager::CoinsChanged().Add(
            [&](CoinsChange& change) { order.push_back(change.success ? "coins(true)" : "coins(false)"); });
        api_.rewardRequests.clear();
        api_.strategyRequests.clear();
        api_.reward.next.push_back(RewardOk());
        // Starts as true, so that clearing it can be seen. A report clears it so that the strategy
        // asked for next has its key compared with the stored one.
        Record().loginRecordStrategy = true;
        RewardShow show;
        show.isGainReward = c.isGainReward;
        auto report = session_->GetAdReward(show);
        // Checked before any frame: a report that will be sent opens the loading window within the
        // call itself. For one that is not sent, nothing is required here.
        EXPECT_TRUE(loadingOpen_ || !c.sent);
        ASSERT_TRUE(FramesUntil([&] { return report.IsCompleted(); }));
        // Gives work started by the report time to finish before the requests are counted.
        Frames(2);
        OSGameManager::CoinsChanged().Remove(listener);
        EXPECT_FALSE(loadingOpen_);
        EXPECT_EQ(api_.rewardRequests.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // On success the balance listeners hear first and the game second, so the game's
            // callback already finds the new state.
            EXPECT_EQ(order, (std::vector<std::string>{"coins(true)", "game(true)", "record clear"}));
            ASSERT_EQ(api_.strategyRequests.size(), 1u);
            EXPECT_EQ(api_.strategyRequests[0].scene, "REWARD");
        } else {
            // Without a report the game is still told true, so the player goes on, but there is no
            // coin event, no strategy request and no change to the flag.
            EXPECT_EQ(order, (std::vector<std::string>{"game(true)", "record set"}));
            EXPECT_TRUE(api_.strategyRequests.empty());
        }
    }
}

TEST_F(OSGameManagerTest, AFailedReportAnswersTheGameFirstAndKeepsTheBalanceUnlessDataCame) {
    Record().aDStrategyResponseData = StrategyOk(1, 0);
    Record().udCoin = 5;
    auto failedWithData = RewardOk("300", "30.5");
    failedWithData.code = "5000";
    // The missing reply comes first and the failing one with data second, so the balance read
    // after the loop is the one the second reply left.
    for (const Reply<RewardResponseData>& reply :
         {Reply<RewardResponseData>(), Reply<RewardResponseData>(failedWithData)}) {
        std::vector<std::string> order;
        AdFacadeSlots::Current().gameCallback = [&](bool ok) {
            order.push_back(ok ? "game(true)" : "game(false)");
        };
        const auto listener = OSGameManager::CoinsChanged().Add([&](CoinsChange& change) {
            order.push_back(change.success ? "coins(true)" : "coins(false)");
            // The change carries no reply when the report failed, even if the failing reply had
            // data.
            EXPECT_FALSE(change.reply);
        });
        api_.reward.next.push_back(reply);
        auto report = session_->GetAdReward(RewardShow{});
        ASSERT_TRUE(FramesUntil([&] { return report.IsCompleted(); }));
        OSGameManager::CoinsChanged().Remove(listener);
        // The reverse of the order after a success: here the game is answered before the coin
        // listeners.
        EXPECT_EQ(order, (std::vector<std::string>{"game(false)", "coins(false)"}));
    }
    EXPECT_EQ(Record().udCoin, 300);  // the failing reply with data still updated the balance
    EXPECT_EQ(Record().udAmount.ToString(), "30.5");
}

TEST_F(OSGameManagerTest, AReportUsesTheRecordAndFlagsItsShowCapturedAtItsStart) {
    // The earning switch is off, so each show's own reward flag decides whether its report is
    // sent.
    Record().aDStrategyResponseData = StrategyOk(0, 0);
    session_->isDoubleBtnAd = true;
    session_->IsGainReward = true;
    session_->RewardRequestData.atid = "first-show";
    // The capture copies the shared request data and both flags. The later changes to the session
    // therefore do not reach the first show.
    const RewardShow first = session_->CaptureRewardShow();
    // A second show starts before the first one's report: it replaces the shared fields.
    session_->isDoubleBtnAd = false;
    session_->IsGainReward = false;
    session_->RewardRequestData.atid = "second-show";
    const RewardShow second = session_->CaptureRewardShow();

    api_.reward.otherwise = RewardOk();
    // Both reports are started before any frame runs, so they overlap, and a report that read the
    // shared fields would pick up the other show's values.
    auto one = session_->GetAdReward(first);
    auto two = session_->GetAdReward(second);
    ASSERT_TRUE(FramesUntil([&] { return one.IsCompleted() && two.IsCompleted(); }));
    ASSERT_EQ(api_.rewardRequests.size(), 1u);  // the second show, earning off and no reward flag, sends none
    EXPECT_EQ(api_.rewardRequests[0].atid, Text("first-show"));
    // DOUBLE comes from the button flag at the time of the first capture, although the session's
    // flag is false by now.
    EXPECT_EQ(api_.rewardRequests[0].scene, Text("DOUBLE"));
    EXPECT_FALSE(session_->isDoubleBtnAd);

    session_->IsGainReward = true;
    auto three = session_->GetAdReward(session_->CaptureRewardShow());
    ASSERT_TRUE(FramesUntil([&] { return three.IsCompleted(); }));
    ASSERT_EQ(api_.rewardRequests.size(), 2u);
    // This show was captured with the button flag off and the reward flag on, so it is sent with
    // the plain scene.
    EXPECT_EQ(api_.rewardRequests[1].scene, Text("COMMON"));
}

// The C++ side of a decimal-comma locale, for machines that have none of the C library's installed.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(OSGameManagerTest, RewardNumbersAreReadWithADecimalPointWhateverTheLocale) {
    // Copied at once, since the buffer behind the returned pointer can change with the next
    // setlocale call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // Takes the first of these locales that is installed. If there is none, the facet below still
    // sets a decimal comma on the C++ side.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    const std::locale previousGlobal =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    struct Amount {
        const char* text;
        const char* read;  // the amount's text, or none
    };
    // The comma form is refused even though the active locale uses a comma. The words nan and inf,
    // which the C library's number functions accept, are refused too, as are 1e40 for its size and
    // a text with a leading space.
    for (const Amount& a : std::vector<Amount>{{"12.5", "12.5"},
                                               {"12", "12"},
                                               {"-0.25", "-0.25"},
                                               {"12,5", nullptr},
                                               {"nan", nullptr},
                                               {"inf", nullptr},
                                               {"1e40", nullptr},
                                               {"", nullptr},
                                               {" 1", nullptr}}) {
        const auto read = OSGameManager::ReadAmount(a.text);
        EXPECT_EQ(read ? read->ToString() : std::string("none"), a.read ? a.read : "none") << a.text;
    }
    struct Coin {
        const char* text;
        std::optional<int> read;
    };
    // 99999999999 does not fit an int, whose largest value is 2147483647 at 32 bits, and gives no
    // value instead of a wrapped one. The whole text has to be a number, so "12abc" is not read as
    // 12.
    for (const Coin& c : std::vector<Coin>{{"42", 42},
                                           {"-3", -3},
                                           {"4.5", std::nullopt},
                                           {"99999999999", std::nullopt},
                                           {"12abc", std::nullopt},
                                           {"", std::nullopt}}) {
        EXPECT_EQ(OSGameManager::ReadCoin(c.text), c.read) << c.text;
    }

    // Through a report: a good amount is stored, a bad coin text keeps the coins and the report goes on.
    Record().aDStrategyResponseData = StrategyOk(1, 0);
    // A balance other than zero, so that keeping the coins can be told apart from setting them to
    // 0.
    Record().udCoin = 77;
    // The two texts are read independently: "lots" is no number and leaves the coins alone, while
    // 12.5 is still stored and the game is answered with success.
    api_.reward.next.push_back(RewardOk("lots", "12.5"));
    bool answered = false;
    AdFacadeSlots::Current().gameCallback = [&](bool ok) { answered = ok; };
    auto report = session_->GetAdReward(RewardShow{});
    ASSERT_TRUE(FramesUntil([&] { return report.IsCompleted(); }));
    std::setlocale(LC_ALL, previous.c_str());
    std::locale::global(previousGlobal);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Record().udCoin, 77);
    EXPECT_EQ(Record().udAmount.ToString(), "12.5");
    EXPECT_GE(capture_->Count(LogLevel::Warning), 1u);
}

// ---- attribution on the virtual clock

TEST_F(OSGameManagerTest, TheFirstAdEverSwitchesAttributionOnAndMilestonesFollow) {
    // These two values lead to the VPN and mcc_empty events below: a country code of "0" counts as
    // empty.
    OSDataManager::Instance().deviceInfo->vpn = true;
    OSDataManager::Instance().deviceInfo->mcc = "0";
    session_->StartReported();
    session_->AdRewardTenjin();
    EXPECT_TRUE(Record().isFistLookAd);
    EXPECT_EQ(Record().tenjinConnectCount, 1);
    ASSERT_NE(session_->tenjin, nullptr);
    EXPECT_EQ(session_->tenjin->ApiKey(), "tenjin-key");
    EXPECT_TRUE(session_->tenjin->SubscribedAppLovin());
    EXPECT_TRUE(session_->tenjin->SubscribedTopOn());
    std::vector<std::string> events;
    // User properties are recorded in the same list with another type, so only the tracked events
    // are picked out.
    for (const auto& record : platform::Analytics::Recorded()) {
        if (record.type == "track") events.push_back(record.eventName);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"VPN", "mcc_empty"}));
    EXPECT_TRUE(UserPropertyIs("VPN", "vpn"));

    session_->StartReported();  // set for good: only logs
    EXPECT_EQ(Record().tenjinConnectCount, 1);
    // Together with the call above this makes 31 shows. Milestones are logged at 1, 5, 10, 15, 20
    // and 30, so 25 and 31 must leave no line.
    for (int i = 2; i <= 31; ++i) session_->AdRewardTenjin();
    std::vector<std::string> milestones;
    for (const auto& line : capture_->Lines()) {
        // rfind with position 0 tests whether the line starts with this text. The part from
        // "AdReward" on is kept for the comparison.
        if (line.text.rfind("上报Tenjin奖励广告次数  ", 0) == 0)
            milestones.push_back(line.text.substr(line.text.find("AdReward")));
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"AdReward_Tenjin1次", "AdReward_Tenjin5次",
                                                    "AdReward_Tenjin10次", "AdReward_Tenjin15次",
                                                    "AdReward_Tenjin20次", "AdReward_Tenjin30次"}));
}

TEST_F(OSGameManagerTest, TheAttributionQueryWaitsTenThenThirtySecondsAndReportsUnknownInPassFive) {
    struct Case {
        int storedCount;
        std::vector<double> connectsAt;  // seconds after the query started
    };
    // Stored counts below 6 leave connections to make. From 0 there are six: a wait of 10 s
    // follows each of the first three, giving 0, 10, 20 and 30, and a wait of 30 s each of the
    // others, giving 60 and 90. From 5 only the last is left, and from 6 there is none.
    const std::vector<Case> cases = {
        {0, {0, 10, 20, 30, 60, 90}},
        {-4, {0, 10, 20, 30, 60, 90}},  // a damaged negative count reads as 0
        {5, {0}},
        {6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedCount);
        Record().tenjinConnectCount = c.storedCount;
        session_->attributionInfo.clear();
        session_->tenjin = &platform::Attribution::GetInstance("tenjin-key");
        // The instance for this key is shared between the cases and its count keeps growing, so
        // new connections are measured from here.
        const int before = session_->tenjin->ConnectCount();
        platform::Analytics::ClearRecorded();
        const double start = engine::Time::Now();
        std::vector<double> connects;
        auto query = session_->GetAttributionInfo();
        // Starts from the count before the query, so a connection made within the call above is
        // noticed in the first pass of the loop, at second 0.
        int seen = before;
        int unknowns = 0;
        double unknownAt = -1;
        // The limit is 150 s at 60 frames a second, a little more than the 140 s that the longest
        // case needs. It keeps a query that never ends from hanging the test.
        for (int frame = 0; frame < 60 * 150 && !(query.IsCompleted() && unknowns == 5); ++frame) {
            if (session_->tenjin->ConnectCount() > seen) {
                seen = session_->tenjin->ConnectCount();
                // Rounded to whole seconds, because a wait ends on a frame and can be a fraction
                // of a second late.
                connects.push_back(std::round(engine::Time::Now() - start));
            }
            // Five user_set records are expected, one for each reporter. The time kept is that of
            // the last one.
            for (const auto& record : platform::Analytics::Recorded()) {
                if (record.type == "user_set" && unknowns < 5) {
                    ++unknowns;
                    unknownAt = engine::Time::Now();
                }
            }
            // Cleared after each pass, or the same record would be counted again on the next
            // frame.
            platform::Analytics::ClearRecorded();
            Frames(1);
        }
        EXPECT_EQ(connects, c.connectsAt);
        EXPECT_EQ(unknowns, 5);
        // The reporters start when the waits are done and report in their fifth pass, 20 s later.
        const double waits = c.connectsAt.empty() ? 0 : (c.storedCount == 5 ? 30 : 120);
        // The 20 s are the four gaps before the fifth pass. The tolerance of 0.1 s is six frames.
        EXPECT_NEAR(unknownAt - start, waits + 20, 0.1);
        EXPECT_TRUE(UserPropertyIs("site_id", "unKnow"));
        // Six seconds let the reporters of this case finish, so they cannot add records to the
        // next one.
        Frames(60 * 6);  // the reporters end after their last wait
    }
}

TEST_F(OSGameManagerTest, AKnownKeyIsReportedOnceAndAttributionPairsStartAQuery) {
    // At 6 no connections are left to make, so the query has no waits and the reporters start at
    // once.
    Record().tenjinConnectCount = 6;
    session_->OnAttributionInfo({{"ad_network", "organic"}, {"campaign_id", "c-1"}});
    Frames(1);
    EXPECT_TRUE(UserPropertyIs("ad_network", "organic"));
    EXPECT_TRUE(UserPropertyIs("campaign_id", "c-1"));
    int sets = 0;
    // Runs past the fifth pass at 20 s, so a second report of a known key would have been recorded
    // by then.
    Frames(60 * 25);
    for (const auto& record : platform::Analytics::Recorded()) {
        if (record.type == "user_set" && record.properties.Find("ad_network") != nullptr) ++sets;
    }
    EXPECT_EQ(sets, 1);
    // This key was not among the pairs, so its reporter gives up in the fifth pass and reports the
    // unknown value.
    EXPECT_TRUE(UserPropertyIs("creative_name", "unKnow"));
}

TEST_F(OSGameManagerTest, TheAdvertisingIdHasThePlatformsThreeAnswers) {
    testsupport::TempFolder prefs("zeph-session-prefs");
    // The id is read with a preferences file of the test's own open, which is closed again at the
    // end.
    ASSERT_TRUE(engine::Prefs::Open(prefs / "prefs.sqlite"));
    const std::string id = OSGameManager::GetAdvertisingId();
    // 36 characters is the length of a UUID written with its hyphens.
    EXPECT_EQ(id.size(), 36u);
    // The context asks again and must get the same id, so the first answer is kept and not made
    // anew for each call.
    EXPECT_EQ(OnlineContext::Current().AdvertisingId(), id);
    engine::Settings::Set("deviceinfo.advertisingIdMode", "noInfo");
    EXPECT_EQ(OSGameManager::GetAdvertisingId(), "DEFAULT");
    engine::Settings::Set("deviceinfo.advertisingIdMode", "empty");
    EXPECT_EQ(OSGameManager::GetAdvertisingId(), "none");
    engine::Prefs::Close();
}

// ---- the device information's arrival

TEST_F(OSGameManagerTest, AnyAnswerReachesTheLoginAndOnlyTheDebugSwitchLogsIt) {
    // An empty object, a text that is no JSON and a full answer: each must lead to one login and
    // leave a device record, so a bad answer cannot block the start.
    for (const char* answer : {"{}", "this is not JSON", R"({"androidId":"abc123secret","emulator":true})"}) {
        SCOPED_TRACE(answer);
        api_.login.calls = 0;
        // Cleared in each round, so the checks for leaked text look only at the lines of this
        // answer.
        capture_->Clear();
        DeviceInfoArrival::OnDeviceInfo(answer);
        Frames(3);
        EXPECT_EQ(api_.login.calls, 1);
        ASSERT_TRUE(OSDataManager::Instance().deviceInfo);
        EXPECT_FALSE(capture_->HasPart("abc123secret"));
        EXPECT_FALSE(capture_->HasPart("not JSON\""));
    }
    // The last answer was read and applied: its emulator flag is in the record even though its
    // contents were not logged.
    EXPECT_TRUE(OSDataManager::Instance().deviceInfo->emulator);
    engine::log::SetDebugDetails(true);
    DeviceInfoArrival::OnDeviceInfo(R"({"androidId":"abc123secret"})");
    // Switched off before the check, so that a failure there does not leave the details on for
    // later tests.
    engine::log::SetDebugDetails(false);
    EXPECT_TRUE(capture_->HasPart("abc123secret"));
}

TEST_F(OSGameManagerTest, ASavedLoginTakesTheAdRoadUnlessItsRecordLostTheToken) {
    struct Case {
        const char* name;
        bool isLogin;
        Text token;
        bool adRoad;
    };
    // The ad road needs a saved login and a token member. An empty token still counts as present,
    // so only the absent one sends a saved login back to the login road.
    const std::vector<Case> cases = {
        {"first start", false, std::nullopt, false},
        {"saved login", true, std::string("tok"), true},
        {"saved login with a cleared token", true, std::string(), true},
        {"saved login without a token member", true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().isLogin = c.isLogin;
        Record().access_token = c.token;
        api_.login.calls = 0;
        api_.strategy.calls = 0;
        DeviceInfoArrival::OnDeviceInfo("{}");
        // One frame is enough for the first request of either road to go out, and its counter
        // tells which road was taken.
        Frames(1);
        EXPECT_EQ(api_.login.calls, c.adRoad ? 0 : 1);
        EXPECT_EQ(api_.strategy.calls, c.adRoad ? 1 : 0);
        // Lets the road finish before the next case changes the record it works on.
        Frames(5);
    }
}

}  // namespace
}  // namespace zeph::sessiontest
