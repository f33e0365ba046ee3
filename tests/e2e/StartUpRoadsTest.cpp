// The online start-up against the local game server over verified HTTPS, each road as a player meets
// it: the device information arrives, the session controller takes its road on the real player loop,
// and the server's request log, the stored session record and the controller's flags tell what happened.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "online/AdFacadeSlots.h"
#include "online/DeviceInfoArrival.h"
#include "online/OSAdConfigProvider.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tests/support/StepFrames.h"
#include "tests/support/TempFolder.h"

namespace zeph::e2e {
namespace {

class StartUpRoadsTest : public LocalServerTest {
  protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        GlobalEvent::RemoveAll();
        ServerApiLocator::Use(api_.get());
        SessionWindowOpeners openers;
        openers.openLoading = [this] { loadingOpen_ = true; };
        openers.closeLoading = [this] { loadingOpen_ = false; };
        openers.isLoadingOpen = [this] { return loadingOpen_; };
        openers.openProhibit = [this] { opened_.push_back("prohibit"); };
        openers.openRestart = [this] { opened_.push_back("restart"); };
        openers.showMessage = [this](const std::string& text) { opened_.push_back("toast:" + text); };
        SessionWindows::Install(std::move(openers));
        StartSession();
    }
    void TearDown() override {
        engine::Frame::ResetWorld();
        ServerApiLocator::Use(nullptr);
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        GlobalEvent::RemoveAll();
        engine::Application::Reset();
        LocalServerTest::TearDown();
    }

    // A new run of the app on the same session store: the session object is made afresh.
    void StartSession() {
        engine::Frame::ResetWorld();
        OSGameManager::EnsureSessionObject();
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        session_ = OSGameManager::I();
        ASSERT_NE(session_, nullptr);
    }
    // The device information arrives: the road is taken on the player loop until `done`.
    void Arrive(const std::function<bool()>& done) {
        DeviceInfoArrival::OnDeviceInfo(wire::ToJson(*OSDataManager::Instance().deviceInfo));
        EXPECT_TRUE(RunUntil(done)) << "the road did not get there";
    }
    // Frames of the real player loop, a little apart so that the transport's thread gets to run.
    static bool RunUntil(const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(60)) {
        return testsupport::StepFramesUntil(done, limit);
    }
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::PlayerLoop::RunFrame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool FirstStartDone() const { return OSDataManager::Instance().GetIsLogin(); }
    OSDataSave& Record() { return *OSDataManager::Instance().saveData; }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server_->Requests()) paths.push_back(request.path);
        return paths;
    }
    std::string SceneOf(const gameserver::LoggedRequest& request) const {
        return request.body.is_object() ? request.body.value("scene", "") : "";
    }
    // Sends a report as a network wrapper would once the reward is confirmed.
    void Report() {
        session_->RewardRequestData = RewardRequestData{};
        session_->RewardRequestData.adPlatform = "MAX";
        session_->RewardRequestData.adFormat = "REWARDED_VIDEO";
        session_->RewardRequestData.atid = "show-" + std::to_string(++shows_);
        session_->GetAdReward(session_->CaptureRewardShow()).Forget(session_->Watch());
    }

    OSGameManager* session_ = nullptr;
    int shows_ = 0;
    bool loadingOpen_ = false;
    std::vector<std::string> opened_;
};

TEST_F(StartUpRoadsTest, AFirstStartLogsInFetchesTheStrategyAndMarksTheLogin) {
    Arrive([&] { return FirstStartDone(); });
    // The road's requests; the cash screens' prefetches (withdrawal information, referral list) follow.
    auto road = [this] {
        std::vector<std::string> paths;
        for (const std::string& path : Paths())
            if (path != "/withdrawal/info" && path != "/common/productReferral/get") paths.push_back(path);
        return paths;
    };
    EXPECT_EQ(road(), (std::vector<std::string>{"/user/login", "/st"}));
    EXPECT_EQ(SceneOf(RequestsTo("/st")[0]), "START");
    EXPECT_TRUE(session_->isStartGame);
    EXPECT_EQ(AdFacadeSlots::Current().initCalls, 1);
    EXPECT_TRUE(session_->earningSwitch);  // the server's strategy has it on
    ASSERT_TRUE(Record().aDStrategyResponseData && Record().aDStrategyResponseData->data);
    EXPECT_EQ(Record().aDStrategyResponseData->data->earningSwitch, 1);
    EXPECT_TRUE(Record().access_token && !Record().access_token->empty());
    EXPECT_EQ(RequestsTo("/st")[0].accessToken, Record().access_token);
    EXPECT_TRUE(Record().maxAppKey && !Record().maxAppKey->empty());
    EXPECT_TRUE(opened_.empty());  // a fresh install stores its keys without a prompt
    EXPECT_GT(session_->st, 0);

    // The next run: the saved login takes the ad road without a new login.
    const std::size_t before = road().size();
    StartSession();
    Arrive([&] { return session_->isStartGame && AdFacadeSlots::Current().initCalls == 2; });
    ASSERT_EQ(road().size(), before + 1);
    EXPECT_EQ(road().back(), "/st");
    EXPECT_EQ(SceneOf(RequestsTo("/st").back()), "START");
    EXPECT_TRUE(Record().loginRecordStrategy);
}

TEST_F(StartUpRoadsTest, WithNothingListeningTheGameStartsOnTheFallbackWithoutAds) {
    engine::Settings::Set(HttpRequestOptions::kServerUrlKey, "https://127.0.0.1:9");
    UseAttemptTimeout(2.0);
    ServerApiLocator::Use(api_.get());
    Arrive([&] { return session_->isStartGame; });
    EXPECT_EQ(wire::ToJson(*Record().aDStrategyResponseData),
              wire::ToJson(OSGameManager::FallbackStrategy()));
    EXPECT_FALSE(session_->earningSwitch);
    EXPECT_EQ(AdFacadeSlots::Current().initCalls, 0);
    EXPECT_FALSE(Record().isLogin);
    EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(StartUpRoadsTest, ABlockedProductOnTheLoginPausesAndOpensTheProhibitWindow) {
    SetScenario(
        R"({"rules":[{"path":"/user/login","kind":"code","code":"4100","notice":"Not available."}]})");
    Arrive([&] { return session_->isStartGame; });
    EXPECT_TRUE(session_->isPauseGame);
    EXPECT_EQ(opened_, (std::vector<std::string>{"toast:Not available.", "prohibit"}));
    EXPECT_EQ(AdFacadeSlots::Current().initCalls, 0);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/user/login"});
}

TEST_F(StartUpRoadsTest, AnExpiredTokenLogsInAgainAndTheWaitingRequestGoesOutWithTheNewToken) {
    Arrive([&] { return FirstStartDone(); });
    const Text first = Record().access_token;
    SetScenario(R"({"rules":[{"path":"/reward/imp","kind":"code","code":"4001","count":1}]})");
    Report();
    ASSERT_TRUE(RunUntil([&] { return session_->isResetLogin; }));
    // The token is cleared: a request made now waits for the new one.
    auto waiting = session_->GetADStrategy({std::string("REWARD"), std::nullopt});
    EXPECT_FALSE(Record().access_token);
    ASSERT_TRUE(RunUntil([&] { return waiting.IsCompleted() && !session_->isResetLogin; }));
    RunFrames(30);
    const auto logins = RequestsTo("/user/login");
    EXPECT_EQ(logins.size(), 2u);
    const auto strategies = RequestsTo("/st");
    ASSERT_EQ(strategies.size(), 2u);
    ASSERT_TRUE(Record().access_token);
    EXPECT_NE(Record().access_token, first);
    EXPECT_EQ(strategies.back().accessToken, Record().access_token);
}

TEST_F(StartUpRoadsTest, TenFailedReLoginsLeaveAnEmptyTokenSoRequestsGoOutAgain) {
    Arrive([&] { return FirstStartDone(); });
    // Every attempt of ten logins fails (four attempts each), then the server answers normally again.
    SetScenario(R"({"rules":[{"path":"/reward/imp","kind":"code","code":"4001","count":1},)"
                R"({"path":"/user/login","kind":"http500","count":40}]})");
    UseAttemptTimeout(2.0);
    ServerApiLocator::Use(api_.get());
    Report();
    ASSERT_TRUE(RunUntil([&] { return session_->isResetLogin; }));
    ASSERT_TRUE(RunUntil([&] { return !session_->isResetLogin; }));
    EXPECT_EQ(RequestsTo("/user/login").size(), 1u + 40u);
    EXPECT_EQ(Record().access_token, Text(std::string()));
    auto request = session_->GetADStrategy({std::string("REWARD"), std::nullopt});
    ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
    // The server refuses the empty token with "4001": a new re-login starts and now succeeds.
    ASSERT_TRUE(RunUntil(
        [&] { return !session_->isResetLogin && Record().access_token && !Record().access_token->empty(); }));
    EXPECT_EQ(RequestsTo("/user/login").size(), 1u + 40u + 1u);
}

TEST_F(StartUpRoadsTest, TestModeStoresTheConfigurationsStrategyAndTheEmulatorRuleStillHolds) {
    testsupport::TempFolder assets("zeph-e2e-assets");
    std::filesystem::create_directories(assets / "OSAdConfig");
    auto config =
        nlohmann::json::parse(std::ifstream(engine::Resources::Root() / "OSAdConfig" / "OSAdConfig.json"));
    config["Test"] = true;
    testsupport::WriteFile(assets / "OSAdConfig" / "OSAdConfig.json", config.dump());
    engine::Resources::SetRoot(assets.Path());
    OSAdConfigProvider::Destroy();
    OSDataManager::Instance().deviceInfo->emulator = true;

    Arrive([&] { return FirstStartDone(); });
    const ADStrategyData& saved = *Record().aDStrategyResponseData->data;
    EXPECT_EQ(saved.earningSwitch, 0);  // on an emulator, whatever the strategy says
    EXPECT_EQ(saved.dsaSw, 1);
    EXPECT_EQ(saved.adConf->maxAppKey, Text(config["maxKey"].get<std::string>()));
    EXPECT_EQ(saved.adConf->MAX_ID->REWARDED_VIDEO, config["maxRewardAd"].get<std::vector<std::string>>());
    EXPECT_FALSE(session_->earningSwitch);
    EXPECT_TRUE(session_->isDsaSw);
    engine::Resources::SetRoot({});
}

TEST_F(StartUpRoadsTest, AnotherMaxKeyAfterAReportPromptsARestartAndIsStored) {
    Arrive([&] { return FirstStartDone(); });
    EXPECT_TRUE(opened_.empty());
    SetScenario(R"({"rules":[{"path":"/st","kind":"patch","scene":"REWARD",)"
                R"("patch":{"data":{"adConf":{"maxAppKey":"anotherMaxKey"}}}}]})");
    bool rewarded = false;
    AdFacadeSlots::Current().gameCallback = [&](bool ok) { rewarded = ok; };
    Report();
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("/st").size() == 2 && session_->isOpenLoading; }));
    RunFrames(5);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(SceneOf(RequestsTo("/st")[1]), "REWARD");
    EXPECT_EQ(opened_, std::vector<std::string>{"restart"});
    EXPECT_EQ(Record().maxAppKey, Text("anotherMaxKey"));
    for (const auto& line : capture_->Lines()) {
        if (line.text.find("不一致") != std::string::npos) {
            EXPECT_EQ(line.text.find("anotherMaxKey"), std::string::npos);
        }
    }
}

TEST_F(StartUpRoadsTest, ALoginWithoutATokenTakesTheFailedRoad) {
    SetScenario(R"({"rules":[{"path":"/user/login","kind":"patch","patch":{"data":{"accessToken":null}}}]})");
    Arrive([&] { return session_->isStartGame; });
    RunFrames(10);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/user/login"});
    EXPECT_EQ(wire::ToJson(*Record().aDStrategyResponseData),
              wire::ToJson(OSGameManager::FallbackStrategy()));
    EXPECT_FALSE(Record().isLogin);
}

TEST_F(StartUpRoadsTest, ARewardReplyWithAnUnreadableCoinTextKeepsTheCoinsAndStillAnswers) {
    Arrive([&] { return FirstStartDone(); });
    const int coins = Record().udCoin;
    SetScenario(
        R"({"rules":[{"path":"/reward/imp","kind":"patch","patch":{"data":{"udCoin":"12e3x","udAmount":"7.25"}}}]})");
    std::vector<bool> answers;
    AdFacadeSlots::Current().gameCallback = [&](bool ok) { answers.push_back(ok); };
    Report();
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Record().udCoin, coins);
    EXPECT_EQ(Record().udAmount.ToString(), "7.25");
}

TEST_F(StartUpRoadsTest, ANoticeWithTagsAndControlsShowsAsPlainText) {
    SetScenario(
        R"({"rules":[{"path":"/user/login","kind":"code","code":"2000","notice":"<b>Hi</b>\u0007 there"}]})");
    Arrive([&] { return FirstStartDone(); });
    ASSERT_FALSE(opened_.empty());
    EXPECT_EQ(opened_[0],
              "toast:<\xE2\x80\x8B"
              "b>Hi<\xE2\x80\x8B/b> there");
}

}  // namespace
}  // namespace zeph::e2e
