// Screenshots of the cash layer over scene "Game", left under the build folder (cash-*.png) for a person
// to look at: the gain popup after a doubled grant, the coins flying to the balance, the flying box in
// flight, the ad box and a long toast.

#include "GameScreensFixture.h"
#include "ScreenshotFixture.h"
#include "cash/TopRoot.h"
#include "cash/UIPopBoxAd.h"
#include "cash/UIRBGainRedBag.h"
#include "cash/UIRBTipsCtr.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

namespace zeph::testing {
namespace {

class CashScreenshotTest : public ScreenshotFixture<GameScreensFixture> {
  protected:
    static void Shot(const std::string& name) { SaveShot("cash", name); }
};

RewardResponseData Reward(const char* coins, const char* amount, const char* doubleSwitch) {
    RewardResponseData reply;
    reply.code = "2000";
    auto& data = reply.data.emplace();
    data.rewardCoin = std::string(coins);
    data.rewardAmount = std::string(amount);
    data.currencyCode = "BRL";
    data.doubleSwitch = std::string(doubleSwitch);
    return reply;
}

TEST_F(CashScreenshotTest, GainPopupFlightBoxAdBoxAndToast) {
    ADStrategyResponseData strategy;
    strategy.data.emplace().earningSwitch = 1;
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    OSDataManager::Instance().SetUdCoin(1200);
    OSGameManager::EnsureSessionObject();
    OSGameManager::I()->earningSwitch = true;
    OSGameManager::I()->currencyCode = "BRL";
    LoadGame();
    Frames(30);

    UIRBGainRedBag* popup = Host().OpenWindow<UIRBGainRedBag>(true);
    popup->Open(1, 0, Reward("20", "0.2", "t"));
    Frames(70);
    ads->Then({true, 5, 1, Reward("30", "0.3", "f")});
    ClickNamed(popup, "btnAd");
    Frames(100);
    Shot("gain-popup");
    OSDataManager::Instance().SetUdCoin(1250);
    ClickNamed(popup, "btnGain");
    Frames(40);
    Shot("coins-flying");
    Frames(120);
    Shot("balance-updated");

    TopRoot* top = Find<TopRoot>();
    ASSERT_NE(top, nullptr);
    engine::GameObject* box = top->FlyRBNode->gameObject();
    for (int i = 0; i < 31 * 60 && !box->ActiveSelf(); ++i) Frames(1);
    EXPECT_TRUE(box->ActiveSelf());
    Frames(90 + 240);  // the pause, then 4 s of flight
    Shot("flying-box");

    Host().OpenWindow<UIPopBoxAd>(true)->Open();
    Frames(150);
    Shot("ad-box");
    ClickNamed(Host().GetWindow<UIPopBoxAd>(true), "btnNo");
    Frames(60);

    UIRBTipsCtr::ShowMsg("Your withdrawal request is under review; it usually takes one to three days.");
    UIRBTipsCtr::ShowMsg("Saque enviado");
    Frames(20);
    Shot("toasts");
}

}  // namespace
}  // namespace zeph::testing
