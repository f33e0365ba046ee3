// The four kinds of reward report (MAX and TopOn, a rewarded ad and an interstitial shown as reward) as
// the local game server receives them over verified HTTPS: each decrypted body equals its golden JSON.
// The networks are the simulated ones, the clock and the GUIDs fixed. A MAX report's show id is the
// show's GUID; a TopOn report's is the GUID of the load that filled the shown placement. The record's
// unset `tatid` travels as an empty text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <thread>

#include "ads/ADConfigParam.h"
#include "ads/AdEnvironment.h"
#include "ads/AdGameCallback.h"
#include "ads/AdServiceLocator.h"
#include "ads/MaxADInitialize.h"
#include "ads/MaxBiddingManager.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/OverSeaRPManager.h"
#include "ads/TopAdManager.h"
#include "ads/TopOnBiddingManager.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "online/AdFacadeSlots.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/MaxNetwork.h"
#include "platform/ads/TopOnNetwork.h"
#include "tests/e2e/LocalServerFixture.h"

namespace zeph::e2e {
namespace {

using platform::ads::AdScript;
using platform::ads::MaxNetwork;
using platform::ads::TopOnNetwork;

// Uses Existing() and not Instance(), so a manager that was never made is not created just to be
// destroyed. SetUp and TearDown both call this, so a test starts from the same ad state whatever
// ran before it in the process.
void ResetAds() {
    if (MaxADInitialize* max = MaxADInitialize::Existing()) engine::DestroyImmediate(max->gameObject());
    if (TopAdManager* top = TopAdManager::Existing()) engine::DestroyImmediate(top->gameObject());
    MaxNetwork::Reset();
    TopOnNetwork::Reset();
    OverSeaADBiddingManager::ResetForTests();
    MaxBiddingManager::ResetForTests();
    TopOnBiddingManager::ResetForTests();
    ADConfigParam::ResetForTests();
    AdGameCallback::Reset();
    AdEnvironment::Reset();
    AdServiceLocator::Set(nullptr);
}

class RewardReportBodiesTest : public LocalServerTest {
  protected:
    // The base set-up comes first because it makes `api_`, which the locator and LogIn() need.
    // ResetAds() has to run before the clock and GUID source are installed below, since it resets
    // AdEnvironment.
    void SetUp() override {
        LocalServerTest::SetUp();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        // The locator gets a raw pointer; the fixture keeps ownership, so TearDown takes it back
        // before the base class ends.
        ServerApiLocator::Use(api_.get());
        ResetAds();
        OverSeaRPManager::InstallSlots();
        LogIn();
        // The frame after this call lets the new session object start up before the check that it
        // is there.
        OSGameManager::EnsureSessionObject();
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        ASSERT_NE(OSGameManager::I(), nullptr);
        // Stamps count from the show's start, so the bodies do not depend on how long the road took.
        AdEnvironment::SetClock([this] {
            // `t0_` is read at each call, so the value ShowAndReport() sets later takes effect.
            // One frame into the show is 16.67 ms, which rounds to 17 and gives 1700000000017.
            return std::int64_t{1700000000000} + std::llround((engine::Time::UnscaledNow() - t0_) * 1000);
        });
        // Adding to 100000000000 keeps the last group at twelve digits. The first GUID drawn ends
        // in 100000000001, and all four golden bodies expect that one, so an extra draw before it
        // would break them.
        AdEnvironment::SetGuids(
            [this] { return "00000000-0000-4000-8000-" + std::to_string(100000000000 + ++guids_); });
    }
    // Undoes SetUp roughly in reverse. The clock and GUID lambdas hold `this`, so the ad state is
    // reset while the fixture still exists.
    void TearDown() override {
        ResetAds();
        engine::Frame::ResetWorld();
        ServerApiLocator::Use(nullptr);
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        engine::Application::Reset();
        LocalServerTest::TearDown();
    }

    // Both networks keyed, the given units, the script in use; the facade started and the loads done.
    void Start(std::vector<std::string> maxReward, std::vector<std::string> maxInter,
               std::vector<std::string> topReward, std::vector<std::string> topInter, const char* script) {
        ADStrategyResponseData strategy;
        strategy.code = "2000";
        strategy.data.emplace();
        strategy.data->earningSwitch = 1;
        strategy.data->adConf.emplace();
        AdConf& conf = *strategy.data->adConf;
        conf.maxAppKey = "max-key";
        conf.topOnAppKey = "top-key";
        conf.topOnAppId = "top-id";
        conf.MAX_ID.emplace();
        conf.MAX_ID->REWARDED_VIDEO = std::move(maxReward);
        conf.MAX_ID->INTERSTITIAL = std::move(maxInter);
        conf.TOPON_ID.emplace();
        conf.TOPON_ID->REWARDED_VIDEO = std::move(topReward);
        conf.TOPON_ID->INTERSTITIAL = std::move(topInter);
        // The strategy and both scripts must be in place before Init(), which starts the facade on
        // them.
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
        std::string error;
        const auto parsed = AdScript::Parse(script, &error);
        ASSERT_TRUE(parsed) << error;
        MaxNetwork::Get().UseScript(*parsed);
        TopOnNetwork::Get().UseScript(*parsed);
        OverSeaRPManager::Instance().Init();
        // Sixty frames make one second of engine time, well past the 100 ms each script gives a
        // load.
        for (int i = 0; i < 60; ++i) engine::PlayerLoop::RunFrame(1.0 / 60.0);
    }

    // One rewarded show through the facade; the body the server decrypted.
    nlohmann::json ShowAndReport() {
        // Taken right before the show, so the stamps count from 1700000000000.
        t0_ = engine::Time::UnscaledNow();
        bool answered = false;
        OverSeaRPManager::Instance().ShowReward(true, [&](bool ok, const std::optional<RewardResponseData>&) {
            EXPECT_TRUE(ok);
            answered = true;
        });
        // The limit is in wall time because the report goes over a real connection. The stamps
        // follow engine time, which moves only 1/60 s per frame, so a slow reply does not change
        // them.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!answered && std::chrono::steady_clock::now() < end) {
            engine::PlayerLoop::RunFrame(1.0 / 60.0);
            // Simulated frames run far faster than real time; the pause gives the HTTPS exchange
            // room to finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answered);
        const auto requests = RequestsTo("/reward/imp");
        EXPECT_EQ(requests.size(), 1u);
        // The size check above does not stop the test, so an empty log yields a null JSON that
        // fails the comparison, and back() is never called on an empty vector.
        return requests.empty() ? nlohmann::json() : requests.back().body;
    }

    // Engine time in seconds at the start of the show.
    double t0_ = 0.0;
    int guids_ = 0;
};

// A fragment without outer braces; each test appends "}}" to close the network's object and the
// script. A rewarded ad's `peTs` follows `rewardMs`, an interstitial's follows `closeMs`.
constexpr const char* kShow = R"("show": {"rewardMs": 3000, "closeMs": 3500})";

// The revenue is per impression and `ecpm` per thousand: 0.015625 * 1000 = 15.625, exact in
// binary. `pDur` is `peTs` minus `pbTs`: 3000 - 17 = 2983.
TEST_F(RewardReportBodiesTest, MaxRewardedAd) {
    // The joined string is a temporary that lives until the end of this statement, so the pointer
    // stays valid throughout Start().
    Start(
        {"max-r"}, {}, {}, {},
        (std::string(
             R"({"max": {"initDelayMs": 0, "load": {"revenue": 0.015625, "loadMs": 100, "network": "Mintegral"}, )") +
         kShow + "}}")
            .c_str());
    const nlohmann::json body = ShowAndReport();
    // JSON objects compare by content, not key order, so a missing or additional field fails as
    // surely as a wrong value.
    EXPECT_EQ(body, nlohmann::json::parse(R"({"scene": "COMMON", "ecpm": 15.625,
        "atid": "00000000-0000-4000-8000-100000000001", "auid": "max-r", "pbTs": 1700000000017,
        "peTs": 1700000003000, "pDur": 2983, "adPlatform": "Max", "adFormat": "REWARDED",
        "adNetwork": "Mintegral", "userSrc": "", "lastC": "", "tatid": ""})"))
        << body.dump();
}

// 0.0123 has no exact binary form, and the expected `ecpm` is 12.299999, not 12.3. The platform is
// spelled "MAX" here but "Max" for a rewarded ad.
TEST_F(RewardReportBodiesTest, MaxInterstitialAsReward) {
    Start(
        {}, {"max-i"}, {}, {},
        (std::string(
             R"({"max": {"initDelayMs": 0, "load": {"revenue": 0.0123, "loadMs": 100, "network": "Vungle"}, )") +
         kShow + "}}")
            .c_str());
    const nlohmann::json body = ShowAndReport();
    EXPECT_EQ(body, nlohmann::json::parse(R"({"scene": "COMMON", "ecpm": 12.299999,
        "atid": "00000000-0000-4000-8000-100000000001", "auid": "max-i", "pbTs": 1700000000017,
        "peTs": 1700000003500, "pDur": 3483, "adPlatform": "MAX", "adFormat": "INTER",
        "adNetwork": "Vungle", "userSrc": "", "lastC": "", "tatid": ""})"))
        << body.dump();
}

// TopOn's price is already the `ecpm`, with no scaling. Its stamps fall one frame later than
// MAX's: 33.33 ms rounds to 33 and 3016.67 to 3017, so `pDur` is 2984.
TEST_F(RewardReportBodiesTest, TopOnRewardedVideo) {
    Start({}, {}, {"top-r"}, {},
          (std::string(R"({"topon": {"load": {"price": 12.5, "firm": 22, "loadMs": 100}, )") + kShow + "}}")
              .c_str());
    const nlohmann::json body = ShowAndReport();
    EXPECT_EQ(body, nlohmann::json::parse(R"({"scene": "COMMON", "ecpm": 12.5,
        "atid": "00000000-0000-4000-8000-100000000001", "auid": "top-r", "pbTs": 1700000000033,
        "peTs": 1700000003017, "pDur": 2984, "adPlatform": "TopOn", "adFormat": "RewardedVideo",
        "adNetwork": "百度", "userSrc": "", "lastC": "", "tatid": "imp-1"})"))
        << body.dump();
}

// The price is given as text here and still has to arrive as the number 7.25. Firm 70 is reported
// as its own number in text, where firm 22 above becomes a name.
TEST_F(RewardReportBodiesTest, TopOnInterstitialAsReward) {
    Start({}, {}, {}, {"top-i"},
          (std::string(R"({"topon": {"load": {"price": "7.25", "firm": 70, "loadMs": 100}, )") + kShow + "}}")
              .c_str());
    const nlohmann::json body = ShowAndReport();
    EXPECT_EQ(body, nlohmann::json::parse(R"({"scene": "COMMON", "ecpm": 7.25,
        "atid": "00000000-0000-4000-8000-100000000001", "auid": "top-i", "pbTs": 1700000000033,
        "peTs": 1700000003517, "pDur": 3484, "adPlatform": "TopOn", "adFormat": "Interstitial",
        "adNetwork": "70", "userSrc": "", "lastC": "", "tatid": "imp-1"})"))
        << body.dump();
}

}  // namespace
}  // namespace zeph::e2e
