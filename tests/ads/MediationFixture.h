/*
 * Turns one rewarded show into a list of strings that a test compares with the sequence it
 * expects. Start stores a strategy, scripts both networks and lets the loads finish; Show then
 * asks the facade for an ad. The show's callback, the game callback, toasts, the coins event and
 * the reward request all reach Note, which appends to one vector, so their relative order is
 * checked along with their values. SetUp clears the ad layer's static state before installing its
 * hooks, and TearDown clears it again before the session fixture goes.
 */
#pragma once
// What the mediation tests share: the session test's fixture (scripted server, fresh store, the session
// object on the real player loop), the simulated networks reset and scripted, a fixed clock and GUIDs,
// and one recorder of everything a rewarded show answers, in order.

#include "ads/ADConfigParam.h"
#include "ads/AdEnvironment.h"
#include "ads/AdGameCallback.h"
#include "ads/AdServiceLocator.h"
#include "ads/GameAdControl.h"
#include "ads/MaxADInitialize.h"
#include "ads/MaxBiddingManager.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/OverSeaRPManager.h"
#include "ads/PassLvAdManager.h"
#include "ads/TopAdManager.h"
#include "ads/TopOnBiddingManager.h"
#include "engine/time/Time.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/MaxNetwork.h"
#include "platform/ads/TopOnNetwork.h"
#include "tests/online/SessionFixture.h"
#include "tests/support/StepFrames.h"

#include <string>
#include <vector>

namespace zeph::adstest {

using platform::ads::AdDisplay;
using platform::ads::AdScript;
using platform::ads::MaxNetwork;
using platform::ads::TopOnNetwork;

// A script that does not parse marks the test as failed with the parser's message, but the test
// goes on with an empty script.
inline AdScript ParseScript(const char* text) {
    std::string error;
    auto script = AdScript::Parse(text, &error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(AdScript{});
}

// Ad unit ids by network and kind, in the order used for brace initialisation: {{"r1"}, {}, {},
// {}} gives MAX one rewarded unit and leaves the other lists empty.
struct Units {
    std::vector<std::string> maxReward, maxInter, topReward, topInter;
};

class MediationTest : public sessiontest::SessionTest {
  protected:
    void SetUp() override {
        sessiontest::SessionTest::SetUp();
        ResetAds();
        OverSeaRPManager::InstallSlots();
        // Time in milliseconds advances with the engine's unscaled time, not the wall clock: 1.5 s
        // into the loop it reads 1700000001500.
        AdEnvironment::SetClock(
            [] { return std::int64_t{1700000000000} + std::llround(engine::Time::UnscaledNow() * 1000); });
        // The first GUID asked for in a test is guid-1, so a report's id can be compared with a
        // literal.
        AdEnvironment::SetGuids([this] { return "guid-" + std::to_string(++guids_); });
        AdGameCallback::Set([this](bool ok) { Note(ok ? "game(true)" : "game(false)"); });
        coins_ = OSGameManager::CoinsChanged().Add(
            [this](CoinsChange& c) { Note(c.success ? "coins(true)" : "coins(false)"); });
        SessionWindowOpeners openers;
        // The loading window is only a flag here, so opening and closing it leaves no entry in the
        // sequence.
        openers.openLoading = [this] { loadingOpen_ = true; };
        openers.closeLoading = [this] { loadingOpen_ = false; };
        openers.isLoadingOpen = [this] { return loadingOpen_; };
        openers.showMessage = [this](const std::string& text) { Note("toast:" + text); };
        SessionWindows::Install(std::move(openers));
        // Requests to other paths are left out, so only the reward report appears as "request".
        api_.onRequest = [this](std::string_view path) {
            if (path == "/reward/imp") Note("request");
        };
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed.
        OSGameManager::CoinsChanged().Remove(coins_);
        ResetAds();
        sessiontest::SessionTest::TearDown();
    }
    // Also drops the game callback and the installed service, so a test that calls this midway has
    // to run InstallSlots again, and set the game callback again if it expects its entries.
    static void ResetAds() {
        // The wrappers go with the networks whose events they subscribed to.
        if (MaxADInitialize* max = MaxADInitialize::Existing()) engine::DestroyImmediate(max->gameObject());
        if (TopAdManager* top = TopAdManager::Existing()) engine::DestroyImmediate(top->gameObject());
        MaxNetwork::Reset();
        TopOnNetwork::Reset();
        OverSeaADBiddingManager::ResetForTests();
        MaxBiddingManager::ResetForTests();
        TopOnBiddingManager::ResetForTests();
        ADConfigParam::ResetForTests();
        AdGameCallback::Reset();
        GameAdControl::ResetForTests();
        AdEnvironment::Reset();
        AdServiceLocator::Set(nullptr);
        // These are static members, so destroying the wrapper object above does not empty them.
        TopAdManager::mPlacementId_rewardvideo_all.clear();
        TopAdManager::mPlacementId_interstitial_all.clear();
    }

    // Stores a strategy with both networks' keys and these units, uses `script`, starts the facade and
    // runs frames until the loads are done.
    void Start(const Units& units, const char* script, int earning = 1) {
        auto strategy = sessiontest::StrategyOk(earning, 0, "max-key", "top-key");
        strategy.data->adConf->topOnAppId = "top-id";
        strategy.data->adConf->MAX_ID.emplace();
        strategy.data->adConf->MAX_ID->REWARDED_VIDEO = units.maxReward;
        strategy.data->adConf->MAX_ID->INTERSTITIAL = units.maxInter;
        strategy.data->adConf->TOPON_ID.emplace();
        strategy.data->adConf->TOPON_ID->REWARDED_VIDEO = units.topReward;
        strategy.data->adConf->TOPON_ID->INTERSTITIAL = units.topInter;
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
        const AdScript s = ParseScript(script);
        MaxNetwork::Get().UseScript(s);
        TopOnNetwork::Get().UseScript(s);
        // Comes after the strategy is stored and the scripts are set, so the first loads already
        // use these units and scripted results.
        OverSeaRPManager::Instance().Init();
        // 90 frames are about 1.5 s at 60 frames a second, enough for the 100 ms loads the tests
        // script.
        Frames(90);
    }

    // A show through the facade, its callback noted.
    void Show(bool isReward = true, std::string name = "callback") {
        // The name is captured by value because the answer may come many frames after this call
        // returns; with overlapping shows it tells whose callback ran.
        OverSeaRPManager::Instance().ShowReward(
            isReward, [this, name](bool ok, const std::optional<RewardResponseData>&) {
                Note(name + (ok ? "(true)" : "(false)"));
            });
    }

    void Note(std::string what) { seen.push_back(std::move(what)); }

    // Grows over the whole test, so a test that checks several shows separately clears it between
    // them.
    std::vector<std::string> seen;
    int guids_ = 0;
    // The subscription's handle, kept so that TearDown can remove exactly this handler.
    std::uint32_t coins_ = 0;
};

}  // namespace zeph::adstest
