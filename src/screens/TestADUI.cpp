/*
 * Turns button names into ad calls. Start gives the buttons below the object a listener that
 * passes the button's own name to Invoke, which looks it up in a table of member functions. The
 * ChangeAD toggle bypasses Invoke and writes the facade's network choice directly. The MAX and
 * TopOn show methods first ask whether their ad is ready, and log a line when it is not.
 */
#include "screens/TestADUI.h"

#include "ads/AdEnvironment.h"
#include "ads/AdServiceLocator.h"
#include "ads/GamifyManager.h"
#include "ads/IronSourceADInitialize.h"
#include "ads/MaxBiddingManager.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/OverSeaRPManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/ads/MaxNetwork.h"
#include "platform/ads/TopOnNetwork.h"
#include "screens/UIManager.h"
#include "screens/UIRestartAPP.h"

#include <string>

namespace zeph {

namespace {

using platform::ads::MaxNetwork;
using platform::ads::TopOnNetwork;

// Operations the panel offers that this build leaves empty.
constexpr std::string_view kEmpty[] = {"ShowAdOpen",        "ValidateIntegration", "ShowBiGoOnReward",
                                       "showTopDebuggerUI", "ShowBiGoInterAd",     "ShowRewardInterAd",
                                       "launchTestSuite"};

// Stores a new curAtid before building the data, so the builder runs with this show's id in place.
// Call it once per show, because each call replaces the id.
std::string FreshCustomData() {
    OverSeaADBiddingManager& bidding = OverSeaADBiddingManager::Instance();
    bidding.curAtid = AdEnvironment::NewGuid();
    return bidding.BuildMaxCustomData();
}

}  // namespace

void TestADUI::Start() {
    engine::Handle<TestADUI> self(this);
    // The ad panel is inactive until opened, so the search has to include inactive objects;
    // otherwise the buttons inside it would stay unwired.
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(true)) {
        const std::string name = button->gameObject()->Name();
        // name is copied into the listener because the loop's string is gone by the time of a
        // click; self is a handle because the component may be gone too.
        button->onClick.AddListener([self, name] {
            if (TestADUI* ui = self.Get()) ui->Invoke(name);
        });
    }
    for (engine::Toggle* toggle : GetComponentsInChildren<engine::Toggle>(true)) {
        if (toggle->gameObject()->Name() != "ChangeAD") continue;
        // Shows the facade's present choice without raising onValueChanged, so setting up the
        // toggle does not count as a tester's change.
        toggle->SetIsOnWithoutNotify(OverSeaRPManager::Instance().isMaxAD);
        toggle->onValueChanged.AddListener([self](bool on) {
            if (TestADUI* ui = self.Get()) ui->ChangeAD(on);
        });
    }
}

// Names must match exactly, case included. The result tells whether the name is known, not whether
// an ad was shown: an operation listed in kEmpty returns true with nothing run.
bool TestADUI::Invoke(std::string_view operation) {
    struct Entry {
        std::string_view name;
        void (TestADUI::*run)();
    };
    // A new operation needs a row here and, for a button in the panel, an entry in
    // kButtonOperations. The spellings must agree, since the button's object is named after the
    // operation.
    static constexpr Entry kTable[] = {
        {"TestADButton", &TestADUI::TestADButton},
        {"Close", &TestADUI::Close},
        {"ShowReward", &TestADUI::ShowReward},
        {"ShowInterAd", &TestADUI::ShowInterAd},
        {"CloseBanner", &TestADUI::CloseBanner},
        {"DestroyBanner", &TestADUI::DestroyBanner},
        {"ShowBanner", &TestADUI::ShowBanner},
        {"ShowMaxMediationDebugger", &TestADUI::ShowMaxMediationDebugger},
        {"ShowMaxReward", &TestADUI::ShowMaxReward},
        {"ShowMaxInterAd", &TestADUI::ShowMaxInterAd},
        {"ShowTopOnReward", &TestADUI::ShowTopOnReward},
        {"ShowTopOnInterAd", &TestADUI::ShowTopOnInterAd},
        {"ShowIsReward", &TestADUI::ShowIsReward},
        {"ShowWebAdBrowser", &TestADUI::ShowWebAdBrowser},
        {"ShowWebAdWindow", &TestADUI::ShowWebAdWindow},
    };
    for (const Entry& e : kTable) {
        if (e.name != operation) continue;
        (this->*e.run)();
        return true;
    }
    for (std::string_view empty : kEmpty)
        if (empty == operation) return true;
    return false;
}

void TestADUI::TestADButton() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(true);
}

void TestADUI::Close() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
}

void TestADUI::ShowReward() {
    OverSeaRPManager::Instance().ShowReward(true, nullptr);
}

void TestADUI::ShowInterAd() {
    AdServiceLocator::Get().ShowInterAd();
}

void TestADUI::CloseBanner() {
    OverSeaRPManager::Instance().CloseBanner();
}

// Goes through AdServiceLocator, while CloseBanner calls OverSeaRPManager.
void TestADUI::DestroyBanner() {
    AdServiceLocator::Get().CloseBanner();
}

// Opens the UIRestartAPP window and initialises it; without a UIManager, or when the window does
// not open, nothing happens.
void TestADUI::ShowBanner() {
    UIManager* host = UIManager::Instance();
    if (!host) return;
    if (auto* restart = host->OpenWindow<UIRestartAPP>(true)) restart->Init();
}

// Changes only the facade's flag; the buttons that call MAX or TopOn directly do not consult it.
void TestADUI::ChangeAD(bool isMax) {
    OverSeaRPManager::Instance().isMaxAD = isMax;
}

void TestADUI::ShowMaxMediationDebugger() {
    MaxNetwork::Get().ShowMediationDebugger();
}

void TestADUI::ShowMaxReward() {
    // Built ahead of the ready check, so a tap with no ad loaded also renews curAtid.
    const std::string customData = FreshCustomData();
    const std::string unit(kMaxRewardUnit);
    if (MaxNetwork::Get().IsRewardedAdReady(unit)) {
        MaxNetwork::Get().ShowRewardedAd(unit, {}, customData);
    } else {
        engine::log::Info("TestADUI: MAX rewarded ad not ready");
    }
}

void TestADUI::ShowMaxInterAd() {
    const std::string customData = FreshCustomData();
    MaxBiddingManager::Instance().isInterAsReward = true;
    const std::string unit(kMaxInterUnit);
    if (MaxNetwork::Get().IsInterstitialReady(unit)) {
        MaxNetwork::Get().ShowInterstitial(unit, {}, customData);
    } else {
        engine::log::Info("TestADUI: MAX interstitial not ready");
    }
}

void TestADUI::ShowTopOnReward() {
    const std::string placement(kTopOnRewardPlacement);
    if (TopOnNetwork::Get().HasVideoAdReady(placement)) {
        engine::log::Info("TestADUI: showing the TopOn rewarded ad");
        TopOnNetwork::Get().ShowVideoAd(placement);
    } else {
        engine::log::Info("TestADUI: TopOn rewarded ad not ready");
    }
}

void TestADUI::ShowTopOnInterAd() {
    const std::string placement(kTopOnInterPlacement);
    if (TopOnNetwork::Get().HasInterstitialAdReady(placement)) {
        engine::log::Info("TestADUI: showing the TopOn interstitial");
        TopOnNetwork::Get().ShowInterstitialAd(placement);
    } else {
        engine::log::Info("TestADUI: TopOn interstitial not ready");
    }
}

void TestADUI::ShowIsReward() {
    // This call passes no custom data, so only the id is renewed, ahead of the show.
    OverSeaADBiddingManager::Instance().curAtid = AdEnvironment::NewGuid();
    engine::log::Info("TestADUI: showing the ironSource rewarded video");
    IronSourceADInitialize::Instance().ShowRewardedVideo();
}

void TestADUI::ShowWebAdBrowser() {
    GamifyManager::Instance().Init();
}

void TestADUI::ShowWebAdWindow() {
    GamifyManager::Instance().OnButtonClick();
}

}  // namespace zeph
