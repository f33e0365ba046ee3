// The practice balance's win window in scene "Game": the grant it shows, the delayed button row, the
// banner, its three buttons, and the toast of a failed video.

#include "GameScreensFixture.h"
#include "ads/PassLvAdManager.h"
#include "cash/FRBAccountManager.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "i18n/I18N.h"
#include "online/OSGameManager.h"
#include "screens/ZephUIGameWin.h"

namespace zeph::testing {
namespace {

class PracticeWinTest : public GameScreensFixture {
  protected:
    Zeph::UIGameWin* Open() {
        LoadGame();
        OSGameManager::EnsureSessionObject();
        FRBAccountManager::Destroy();
        auto* win = Host().GetWindow<Zeph::UIGameWin>(true);
        Frames(1);
        win->Open([this] { ++closes; });
        return win;
    }
    // The text of the newest toast, or "" without one.
    static std::string LastToast() {
        engine::Transform* root = UIRBTipsCtr::I() ? UIRBTipsCtr::I()->trsRoot.Get() : nullptr;
        if (!root || root->ChildCount() == 0) return {};
        auto* tip = root->GetChild(root->ChildCount() - 1)->gameObject()->GetComponent<UIRBMsgTip>();
        return tip ? tip->txtInfo->text : std::string();
    }
    int closes = 0;
};

TEST_F(PracticeWinTest, OpeningShowsTheNextGrantWithABannerAndTheButtonsASecondLater) {
    Zeph::UIGameWin* win = Open();
    // The practice account is not set up, so the grant comes from its no-stage rule.
    const float grant = win->fRBText->targetValue();
    EXPECT_GE(grant, 5);
    EXPECT_LE(grant, 9);
    EXPECT_EQ(OSGameManager::I()->curNumber, static_cast<int>(grant));
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_EQ(win->btnNode->index(), 1);
    EXPECT_FALSE(win->btnNode->gameObject()->ActiveSelf());
    Frames(58);
    EXPECT_FALSE(win->btnNode->gameObject()->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(win->btnNode->gameObject()->ActiveSelf());
}

TEST_F(PracticeWinTest, EachButtonClosesTheWindowAndCallsTheOpenerBackOnce) {
    struct Case {
        const char* button;
        int declines;
    } cases[] = {{"btnClose", 1}, {"btnGain", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PassLvAdManager::SetNotShowAdCount(0);
        closes = 0;
        Zeph::UIGameWin* win = Open();
        ClickNamed(win, c.button);
        ClickNamed(win, c.button);
        EXPECT_FALSE(win->gameObject()->ActiveSelf());
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(ads->bannerDestroys, 1);
        EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), c.declines);
        ads->bannerDestroys = 0;
        ads->bannerShows = 0;
    }
}

TEST_F(PracticeWinTest, ARewardedVideoClosesTheWindowAndAFailedOneToastsItsNotice) {
    Zeph::UIGameWin* win = Open();
    auto withNotice = [](std::optional<std::string> msg) {
        RewardResponseData reply;
        reply.notice.emplace();
        reply.notice->msg = std::move(msg);
        return reply;
    };
    const std::string adFailed = I18N::Instance().GetValue("ad_load_failed");
    struct Case {
        const char* name;
        std::optional<RewardResponseData> reply;
        std::string toast;
    } cases[] = {{"notice", withNotice("Try later"), "Try later"},
                 {"empty notice", withNotice(""), adFailed},
                 {"no notice text", withNotice(std::nullopt), adFailed},
                 {"no reply", std::nullopt, adFailed}};
    PassLvAdManager::SetNotShowAdCount(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->Then({false, 5, 1, c.reply});
        ClickNamed(win, "btnADGain");
        EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 0);
        Frames(6);
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_TRUE(win->gameObject()->ActiveSelf());
        EXPECT_EQ(closes, 0);
    }
    ads->Then({true, 5, 1, std::nullopt});
    ClickNamed(win, "btnADGain");
    Frames(6);
    EXPECT_FALSE(win->gameObject()->ActiveSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ads->shows, 5);
}

}  // namespace
}  // namespace zeph::testing
