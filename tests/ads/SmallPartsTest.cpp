// The small pieces of the ad layer: network names, the idle timer, the no-network service, the game
// parameters, the declined-reward pacing, banners and the app-open ad on resume.

#include "MediationFixture.h"
#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "ads/BaseOverSeaRPManager.h"
#include "ads/EarningIdleTimer.h"
#include "ads/GameConfigManager.h"
#include "ads/TopOnNetworkName.h"
#include "device_analytics/WireJson.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "progress/RecordFlushRegistry.h"
#include "startup/GameStartup.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

namespace zeph::adstest {
namespace {

TEST(TopOnNetworkNameTest, NamesAndDigits) {
    const std::pair<int, const char*> cases[] = {{0, "None"}, {6, "Mintegral"}, {22, "百度"}, {69, "TapTap"},
                                                 {70, "70"},  {18, "18"},       {-1, "-1"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(TopOnNetworkName::GetName(id), name) << id;
}

// A reward event whose callback info has no usable price still reports, with an eCPM of 0 and one
// warning: JSON has no NaN, and a body the server cannot read would lose the reward.
TEST(TopOnReportTest, APriceThatCannotBeReadReportsZeroWithOneWarning) {
    const struct {
        const char* info;
        float ecpm;
        std::size_t warnings;
    } cases[] = {
        {R"({"id": "imp-1", "network_firm_id": 6})", 0.0f, 1},
        {R"({"id": "imp-1", "adsource_price": null})", 0.0f, 1},
        {R"({"id": "imp-1", "adsource_price": "n/a"})", 0.0f, 1},
        {R"({"id": "imp-1", "adsource_price": 1e300})", 0.0f, 1},  // past float's range
        {R"({"id": "imp-1", "adsource_price": "12.5"})", 12.5f, 0},
    };
    for (const auto& c : cases) {
        const engine::log::Capture log;
        const RewardRequestData r =
            TopAdManager::BuildReport(TopOnAdResult::Read("p1", c.info), "g1", 10, 20);
        EXPECT_EQ(r.ecpm, c.ecpm) << c.info;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.info;
        const nlohmann::json body = nlohmann::json::parse(wire::ToJson(r));
        EXPECT_TRUE(body["ecpm"].is_number()) << body.dump();
        EXPECT_EQ(body["tatid"], "imp-1");
        EXPECT_EQ(body["adPlatform"], "TopOn");
    }
}

TEST(BaseOverSeaRPManagerTest, AnswersAtOnceWithAnEmptyReplyAndNoGameCallback) {
    AdGameCallback::Reset();
    int game = 0;
    AdGameCallback::Set([&](bool) { ++game; });
    std::optional<bool> answer;
    BaseOverSeaRPManager::Instance().ShowReward(false,
                                                [&](bool ok, const std::optional<RewardResponseData>& reply) {
                                                    answer = ok;
                                                    EXPECT_TRUE(reply.has_value());
                                                    EXPECT_FALSE(reply->code.has_value());
                                                });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(game, 0);
    BaseOverSeaRPManager::Instance().ShowReward(true, nullptr);
    EXPECT_TRUE(BaseOverSeaRPManager::Instance().EarningSwitch());
    AdGameCallback::Reset();
}

TEST(GameConfigManagerTest, PacingFromTheParametersOrTheirDefaults) {
    DateTime clock = DateTime::FromCivil(2026, 5, 1, 12, 0, 0);
    GameConfigManager::now = [&] { return clock; };
    GameConfigManager::gameConfigParam.reset();
    GameConfigManager config;
    EXPECT_FALSE(config.HasGameConfigParam());
    EXPECT_EQ(config.GetGameHbNum(), 1);
    EXPECT_FALSE(config.IsShowFullScree_gameRedPacket());
    EXPECT_TRUE(config.ShowPassLvPopUp());
    GameConfigManager::gameConfigParam.emplace();  // game_video_time_limit 30
    EXPECT_TRUE(config.GameConfigParamIsNull());   // the old name: true when present
    config.ResetTime();
    const auto at = [&](std::chrono::seconds s) {
        clock = DateTime{DateTime::FromCivil(2026, 5, 1, 12, 0, 0).sinceEpoch + s, clock.kind};
        return config.ShowPassLvPopUp();
    };
    EXPECT_FALSE(at(std::chrono::seconds(29)));
    EXPECT_TRUE(at(std::chrono::seconds(30)));
    EXPECT_FALSE(at(std::chrono::hours(24) + std::chrono::seconds(10)));  // a day and ten seconds: ten
    GameConfigManager::gameConfigParam.reset();
    GameConfigManager::now = [] { return DateTime::Now(); };
}

TEST_F(MediationTest, TheIdleTimerRunsOnlyWithTheEarningSwitchAndNeverGetsReady) {
    EarningIdleTimer::ResetForTests();
    for (int i = 0; i < 900; ++i) {
        Frames(1);
        EarningIdleTimer::Tick();
    }
    EXPECT_FLOAT_EQ(EarningIdleTimer::GetInstance().countdown, 10.0f);  // no strategy: switch off
    Start({}, "{}");
    for (int i = 0; i < 700; ++i) {
        Frames(1);
        EarningIdleTimer::Tick();
    }
    EXPECT_LE(EarningIdleTimer::GetInstance().countdown, 0.0f);
    EXPECT_GT(EarningIdleTimer::GetInstance().countdown, -0.05f);
    EXPECT_FALSE(EarningIdleTimer::GetInstance().isReady);
    EarningIdleTimer::ResetForTests();
}

TEST_F(MediationTest, EverySecondDeclineBringsAnInterstitialWhateverTheSwitch) {
    Start({{}, {"i1"}, {}, {}}, R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}}})", 0);
    (void)OverSeaADBiddingManager::Instance().GetRewardPlacementId();  // the interstitial winner: MAX
    struct Step {
        void (*act)();
        int count;
        int inters;
    };
    const Step steps[] = {
        {[] { GameAdControl::OnRewardDeclined(); }, 1, 0},
        {[] { GameAdControl::OnRewardDeclined(); }, 0, 1},
        {[] { GameAdControl::OnRewardDeclined(); }, 1, 1},
        {[] { PassLvAdManager::SetNotShowAdCount(0); }, 0, 1},  // a rewarded video between
        {[] { GameAdControl::OnRewardDeclined(); }, 1, 1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), s.count);
        EXPECT_EQ(MaxNetwork::Get().Count("ShowINTER"), s.inters);
    }
    // The count is the session record's: saved and read back by a new store.
    OSDataManager::Instance().Save();
    OSDataManager::Destroy();
    OSDataManager::Instance().Init();
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 1);
}

// The next run, its store read from the preference file: the count is 1, and the second decline brings
// the interstitial and starts the count over. Closes the file; the store goes back to memory and the
// flush registry is emptied.
void NextRunCountsOnFromOne() {
    OSDataManager::Instance().Init();
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 1);
    GameAdControl::OnRewardDeclined();  // the second decline: the interstitial is due, the count starts over
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 0);
    engine::Prefs::Close();
    PrefsJsonStore::Instance().SetStore(std::make_shared<MemoryPrefsStore>());
    RecordFlushRegistry::Clear();
}

TEST_F(MediationTest, TheDeclineCountSurvivesARestartThroughThePreferenceFile) {
    testsupport::TempFolder folder{"zeph-decline-count"};
    const std::filesystem::path file = folder / "prefs.sqlite";
    ASSERT_TRUE(engine::Prefs::Open(file));
    UseEnginePrefs();
    RecordFlushRegistry::Clear();
    GameStartup::RegisterSessionRecord();  // as the program's start does
    RecordFlushRegistry::Install();
    OSDataManager::Destroy();
    OSDataManager::Instance().Init();
    GameAdControl::OnRewardDeclined();
    ASSERT_EQ(PassLvAdManager::GetNotShowAdCount(), 1);
    engine::Application::Flush();  // what a quit or restart runs
    ASSERT_TRUE(engine::Prefs::Close());

    // The next run: the store read back from the file, a fresh session record.
    OSDataManager::Destroy();
    ASSERT_TRUE(engine::Prefs::Open(file));
    NextRunCountsOnFromOne();
}

// The same across a real restart: the first run is a forked copy of this process playing the real
// headless runner, killed 1.5 s after the reward was declined (the engine commits changed keys within
// about a second); the next run reads the preference file it left.
[[noreturn]] void DeclineOnceAndPlayOn(const std::filesystem::path& settings, int reportFd) {
    int frame = 0;
    testsupport::PlayHeadless(
        settings, [] { UseEnginePrefs(); },
        [&frame, reportFd] {
            if (++frame == 1) {
                OSDataManager::Instance().Init();
                GameAdControl::OnRewardDeclined();
                testsupport::Report(reportFd, static_cast<char>(PassLvAdManager::GetNotShowAdCount()));
            }
            OSDataManager::Instance().SaveIfDirty();  // as the level scene's frame does
        });
}

TEST(DeclineCountTest, SurvivesAFirstRunInAProcessOfItsOwnKilledAfterTheDecline) {
    testsupport::TempFolder folder{"zeph-decline-count-process"};
    const std::filesystem::path file = folder / "prefs.sqlite";
    const std::filesystem::path settings = folder / "settings.json";
    testsupport::WriteFile(
        settings, nlohmann::json{{"prefs", {{"path", file.string()}}}, {"app", {{"firstScene", ""}}}}.dump());
    const testsupport::KilledChild run = testsupport::RunAndKill(
        [&](int reportFd) { DeclineOnceAndPlayOn(settings, reportFd); }, std::chrono::milliseconds(1500));
    ASSERT_TRUE(run.report.has_value()) << "the first run ended before its decline";
    ASSERT_TRUE(run.wasRunning) << "the first run was not running when it was killed";
    EXPECT_EQ(*run.report, 1);

    // The next run: this process, the store read from the file the first one left.
    ASSERT_TRUE(engine::Prefs::Open(file));
    UseEnginePrefs();
    OSDataManager::Destroy();
    NextRunCountsOnFromOne();
    OSDataManager::Destroy();
}

TEST_F(MediationTest, AwaitableShowsClickTracking) {
    Start({}, "{}");
    session_->isEffectiveClick = false;
    std::optional<bool> first;
    auto watch = [](std::optional<bool>& out) -> engine::Task<> {
        out = co_await GameAdControl::ShowRewardAsync(true);
    };
    watch(first).Forget();
    EXPECT_EQ(first, false);  // nothing loaded: false in the same frame
    // The failure cleared the flag before the tracking set it again, so it stays set.
    EXPECT_TRUE(session_->isEffectiveClick);
}

TEST_F(MediationTest, BannersFollowTheSwitchAndTheIronSourceList) {
    Start({}, "{}", 0);
    OverSeaRPManager::Instance().ShowBanner();
    EXPECT_FALSE(OverSeaADBiddingManager::Instance().noBannerSource);
    EXPECT_EQ(MaxNetwork::Get().Count("ShowBanner"), 0);
    ResetAds();
    OverSeaRPManager::InstallSlots();
    Start({}, "{}", 1);
    OverSeaRPManager::Instance().ShowBanner();  // no MAX banner, ironSource not listed
    EXPECT_TRUE(OverSeaADBiddingManager::Instance().noBannerSource);
    OverSeaRPManager::Instance().CloseBanner();  // nothing to close
    // A MAX banner shown, then "destroyed" (hidden), shows again.
    platform::ads::MaxAdInfo banner;
    banner.Revenue = 0.001;
    banner.NetworkName = "Max";
    MaxBiddingManager::Instance().bannerAd = banner;
    ADConfigParam::Instance().CurrentBannerAdUnitId = "b1";
    OverSeaRPManager::Instance().ShowBanner();
    EXPECT_TRUE(MaxNetwork::Get().BannerShowing("b1"));
    OverSeaRPManager::Instance().DestroyBanner();
    EXPECT_FALSE(MaxNetwork::Get().BannerShowing("b1"));
    OverSeaRPManager::Instance().ShowBanner();
    EXPECT_TRUE(MaxNetwork::Get().BannerShowing("b1"));
}

TEST_F(MediationTest, TheAppOpenAdShowsOnResumeWhenReady) {
    Start({},
          R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "show": {"rewardMs": 0, "closeMs": 200}}})");
    MaxNetwork& max = MaxNetwork::Get();
    EXPECT_EQ(max.Count("LoadAPPOPEN"), 1);  // at the SDK's start: none ready yet, so one is loaded
    Frames(10);
    engine::Frame::ApplicationPause(true);
    EXPECT_EQ(max.Count("ShowAPPOPEN"), 0);
    engine::Frame::ApplicationPause(false);
    EXPECT_EQ(max.Count("ShowAPPOPEN"), 1);
    Frames(30);  // closed: the next one loads
    EXPECT_EQ(max.Count("LoadAPPOPEN"), 2);
    engine::Frame::ApplicationPause(true);
    engine::Frame::ApplicationPause(false);  // loaded meanwhile
    EXPECT_EQ(max.Count("ShowAPPOPEN"), 2);
}

}  // namespace
}  // namespace zeph::adstest
