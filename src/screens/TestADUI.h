#pragma once
// TestADUI: the testers' ad panel: one button per operation, each showing an ad straight from one
// network (or through the facade), so a network can be checked without playing to an ad.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace zeph::engine {
class GameObject;
}

namespace zeph {

class TestADUI : public engine::ComponentT<TestADUI> {
  public:
    static constexpr std::string_view kMaxRewardUnit = "6de65cd17189efd7";
    static constexpr std::string_view kMaxInterUnit = "02386ebf115452aa";
    static constexpr std::string_view kTopOnRewardPlacement = "b1fc4um7nsc3hr";
    static constexpr std::string_view kTopOnInterPlacement = "b1fc4um7nsbtff";

    // The operations with a button of their own in the panel, in the panel's order (the panel's opening
    // button "TestADButton", its "Close" and the network toggle "ChangeAD" sit apart). The seven from
    // "ShowAdOpen" on are left empty in this build; the last two open the interactive web ad.
    static constexpr std::string_view kButtonOperations[] = {
        "ShowReward",
        "ShowInterAd",
        "CloseBanner",
        "DestroyBanner",
        "ShowBanner",
        "ShowMaxReward",
        "ShowMaxInterAd",
        "ShowTopOnReward",
        "ShowTopOnInterAd",
        "ShowIsReward",
        "ShowMaxMediationDebugger",
        "ShowAdOpen",
        "ValidateIntegration",
        "ShowBiGoOnReward",
        "showTopDebuggerUI",
        "ShowBiGoInterAd",
        "ShowRewardInterAd",
        "launchTestSuite",
        "ShowWebAdBrowser",
        "ShowWebAdWindow",
    };

    engine::Handle<engine::GameObject> panel;

    // Wires every button below the component's object named after an operation, and the "ChangeAD"
    // toggle, which starts at the facade's choice.
    void Start() override;
    // Runs the operation of that name; false for a name that is none.
    bool Invoke(std::string_view operation);

    void TestADButton();
    void Close();
    void ShowReward();
    void ShowInterAd();
    void CloseBanner();
    void DestroyBanner();
    void ShowBanner();
    void ChangeAD(bool isMax);
    void ShowMaxMediationDebugger();
    void ShowMaxReward();
    void ShowMaxInterAd();
    void ShowTopOnReward();
    void ShowTopOnInterAd();
    void ShowIsReward();
    // The interactive web ad in the device's browser, and in the game's web-ad window.
    void ShowWebAdBrowser();
    void ShowWebAdWindow();
};

}  // namespace zeph
