// The gain popup's double video through the real mediation: a video closed before its reward leaves the
// popup's buttons inert until the ads layer's grace after the close has run out; then the popup works
// again, and the reward that the network confirms later is reported to the server but never added to
// the popup's totals.

#include "MediationFixture.h"
#include "cash/UIRBGainRedBag.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "screens/ScreenTemplates.h"

#include <string_view>

namespace zeph::adstest {
namespace {

using Strings = std::vector<std::string>;

RewardResponseData Grant(const char* coins, const char* amount) {
    RewardResponseData reply;
    reply.code = "2000";
    auto& data = reply.data.emplace();
    data.rewardCoin = std::string(coins);
    data.rewardAmount = std::string(amount);
    data.currencyCode = std::string("BRL");
    data.doubleSwitch = std::string("t");
    return reply;
}

class CashWindowGraceTest : public MediationTest {
  protected:
    UIRBGainRedBag* OpenPopup() {
        session_->earningSwitch = true;
        session_->currencyCode = "BRL";
        RegisterCashTemplates();
        engine::GameObject* canvas = engine::GameObject::Create("canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* window = engine::Templates::Instantiate("UIRBGainRedBag", canvas->transform());
        auto* popup = window ? window->GetComponent<UIRBGainRedBag>() : nullptr;
        if (popup == nullptr) return nullptr;
        window->SetActive(true);
        popup->Open(1, 0, Grant("20", "0.2"));
        Frames(10);  // the buttons answer 0.1 s after binding
        return popup;
    }
    static void Click(UIRBGainRedBag* popup, std::string_view name) {
        for (engine::Button* b : popup->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (b->gameObject()->Name() == name) {
                b->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }
};

TEST_F(CashWindowGraceTest, AVideoClosedBeforeItsRewardFreesThePopupAfterTheGraceOnly) {
    api_.reward.otherwise = sessiontest::RewardOk("30", "0.3");
    // Closed at 1 s; the reward only at 8 s, past the 5 s grace.
    Start(
        {{"r1"}, {}, {}, {}},
        R"({"max": {"initDelayMs": 0, "load": {"loadMs": 100}, "show": {"rewardMs": 8000, "closeMs": 1000}}})");
    UIRBGainRedBag* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Click(popup, "btnAd");
    EXPECT_TRUE(popup->VideoInFlight());
    Frames(60 * 2);  // closed, within the grace: still inert, so collecting is refused
    Click(popup, "btnGain");
    Frames(1);
    EXPECT_TRUE(popup->VideoInFlight());
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());

    Frames(60 * 4);  // the grace has run out: answered as not rewarded
    EXPECT_FALSE(popup->VideoInFlight());
    EXPECT_FALSE(session_->isDoubleBtnAd);
    EXPECT_EQ(popup->totalCoin, 20);

    Frames(60 * 3);  // the late reward reaches the server and answers nobody
    EXPECT_EQ(api_.rewardRequests.size(), 1u);
    EXPECT_EQ(popup->totalCoin, 20);
    EXPECT_EQ(popup->txtMoney->text, "≈BRL 0.2");
    Click(popup, "btnGain");  // the popup works again
    Frames(60);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace zeph::adstest
