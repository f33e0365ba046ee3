// The practice balance's screens in scene "Game": its widget (shown only while earning, its number,
// bar, gain and withdraw window) and its win window (the grant it shows, the delayed button row, the
// banner, its three buttons, and the toast of a failed video).

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "ads/PassLvAdManager.h"
#include "cash/FRBAccountManager.h"
#include "cash/FRBInfoRoot.h"
#include "cash/OSRpCtr.h"
#include "cash/UIFRBWithdraw.h"
#include "cash/UIFRBWithdrawCashItem.h"
#include "cash/UIFlyTipRoot.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"
#include "online/OSGameManager.h"
#include "screens/ScreenTemplates.h"
#include "screens/ZephUIGameWin.h"

namespace zeph::testing {
namespace {

class PracticeWinTest : public GameScreensFixture {
  protected:
    // Drops the account before opening, so the grant does not depend on a balance left by another
    // test. The callback only counts, which lets a test tell one close from two. It captures the
    // fixture, so the window must not call it after the test ends.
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
        // The newest toast is the last child of the root. Older toasts may still be on screen when
        // the next one comes, so the first child would not do.
        engine::Transform* root = UIRBTipsCtr::I() ? UIRBTipsCtr::I()->trsRoot.Get() : nullptr;
        if (!root || root->ChildCount() == 0) return {};
        auto* tip = root->GetChild(root->ChildCount() - 1)->gameObject()->GetComponent<UIRBMsgTip>();
        return tip ? tip->txtInfo->text : std::string();
    }
    int closes = 0;
};

// Gives the widget tests a chosen balance and earning switch. The account is a singleton, so it is
// destroyed both before a load and after the test to keep a balance from leaking into the next
// one.
class PracticeWidgetTest : public GameScreensFixture {
  protected:
    void TearDown() override {
        FRBAccountManager::Destroy();
        GameScreensFixture::TearDown();
    }
    // The balance and the switch go in before LoadGame, because the widget acts on both when it
    // starts. A balance of 0 loads nothing and leaves the account fresh.
    static FRBInfoRoot* Load(bool earning, int balance) {
        FRBAccountManager::Destroy();
        if (balance > 0) FRBAccountManager::Instance().Load("{\"balance\":" + std::to_string(balance) + "}");
        OSGameManager::EnsureSessionObject();
        OSGameManager::I()->earningSwitch = earning;
        LoadGame();
        Frames(2);
        return OSRpCtr::I()->gameObject()->GetComponentInChildren<FRBInfoRoot>(true);
    }
    static std::string FlyText(FRBInfoRoot* info) { return info->goFlyTipRoot->txtInfo->text; }
};

TEST_F(PracticeWidgetTest, ShowsTheBalanceItsBarAndTheWithdrawWindow) {
    FRBInfoRoot* info = Load(true, 4321);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject()->ActiveSelf());
    EXPECT_EQ(info->txtFRB->text, "$4321");
    // The bar fills towards 10000, so 4321 / 10000 gives 0.4321; the withdraw window below shows
    // the same pair as text.
    EXPECT_FLOAT_EQ(info->bar->fillAmount(), 0.4321f);
    // The first refresh flies the whole balance as a gain.
    EXPECT_EQ(FlyText(info), "+4321");
    Frames(8);  // the widget's buttons answer once bound
    ClickNamed(info, "btnWithdraw");
    Frames(1);
    auto* window = UIManager::Instance()->GetComponentInChildren<UIFRBWithdraw>(false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->barTxt->text, "4321/10000");
    EXPECT_FLOAT_EQ(window->bar->fillAmount(), 0.4321f);
    Frames(8);
    ClickNamed(window, "btnInComplete");
    Frames(60);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
}

TEST_F(PracticeWidgetTest, AFreshAccountShowsNothingGainedAndEqualRefreshesGainOnce) {
    FRBInfoRoot* info = Load(true, 0);
    EXPECT_EQ(info->txtFRB->text, "$0");
    EXPECT_FLOAT_EQ(info->bar->fillAmount(), 0.0f);
    EXPECT_EQ(info->goFlyTipRoot->txtInfo->text, "");
    FRBAccountManager::Instance().Load(R"({"balance":120})");
    GlobalEvent::Dispatcher("FRB_Refresh");
    EXPECT_EQ(FlyText(info), "+120");
    // Emptied by hand so that a repeated gain would show; otherwise the old "+120" would look the
    // same as a new one.
    info->goFlyTipRoot->txtInfo->text = "";
    GlobalEvent::Dispatcher("FRB_Refresh");
    EXPECT_EQ(FlyText(info), "");  // unchanged: no second gain
    // The flying text is the difference from the balance last shown: 100 - 120 = -20.
    FRBAccountManager::Instance().Load(R"({"balance":100})");
    GlobalEvent::Dispatcher("FRB_Refresh");
    EXPECT_EQ(FlyText(info), "-20");  // a decrease has no plus sign
    EXPECT_EQ(info->txtFRB->text, "$100");
}

// The hidden flag alone would not prove that the widget ignores the event. LastShown still being 0
// with 4321 in the account does.
TEST_F(PracticeWidgetTest, WithEarningOffTheWidgetHidesAndStopsListening) {
    FRBInfoRoot* info = Load(false, 4321);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->gameObject()->ActiveSelf());
    GlobalEvent::Dispatcher("FRB_Refresh");
    EXPECT_FALSE(info->gameObject()->ActiveSelf());
    EXPECT_EQ(info->LastShown(), 0);
}

TEST_F(PracticeWidgetTest, WithoutTheRedBagControllerAWidgetStartsAndShowsTheBalance) {
    FRBInfoRoot* first = Load(true, 4321);
    ASSERT_NE(first, nullptr);
    // Taken while the first widget is at hand, as the second one is built under the same parent.
    engine::Transform* top = first->transform()->Parent();
    engine::DestroyImmediate(OSRpCtr::I());
    ASSERT_EQ(OSRpCtr::I(), nullptr);
    // Capturing starts after the controller is gone, so the single warning counted below belongs
    // to the new widget's start.
    engine::log::Capture log;
    auto* info = BuildPracticeWidget(top)->GetComponent<FRBInfoRoot>();
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.HasPart("FRBInfoRoot: no red-bag controller here"));
    EXPECT_TRUE(info->gameObject()->ActiveSelf());
    EXPECT_EQ(info->txtFRB->text, "$4321");
    EXPECT_EQ(FlyText(info), "+4321");
    FRBAccountManager::Instance().Load(R"({"balance":4400})");
    GlobalEvent::Dispatcher("FRB_Refresh");
    EXPECT_EQ(info->txtFRB->text, "$4400");
}

// Seven characters starting with '#' make the right shape. In "#ff8000" the middle pair 80 is 128,
// so green is 128 / 255, about 0.502. "#FF80" is too short and falls back to grey silently, while
// "#GG0000" has the shape but bad digits and is logged. "#-10000" guards against a number parser
// that would accept the minus sign.
TEST(PracticeWithdrawItem, ReadsHtmlColoursAndGivesGreyOtherwise) {
    const engine::UiColor grey{0.705f, 0.705f, 0.705f, 1};
    // Only a colour of the right shape that is not hexadecimal is said in the log, once.
    struct Case {
        const char* text;
        engine::UiColor colour;
        std::size_t warnings;
    } cases[] = {{"#FF8000", {1, 128 / 255.0f, 0, 1}, 0},
                 {"#ff8000", {1, 128 / 255.0f, 0, 1}, 0},
                 {"FF8000", grey, 0},
                 {"#GG0000", grey, 1},
                 {"#FF80", grey, 0},
                 {"", grey, 0},
                 {"#-10000", grey, 1}};
    for (const Case& c : cases) {
        engine::log::Capture log;
        const engine::UiColor got = UIFRBWithdrawCashItem::htmlToColor(c.text);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.text;
        // The total equals the warnings, so no line of another level slips in.
        EXPECT_EQ(log.Lines().size(), c.warnings) << c.text;
        if (c.warnings) {
            EXPECT_TRUE(log.HasPart(std::string("'") + c.text + "' is not a colour")) << c.text;
        }
        EXPECT_NEAR(got.r, c.colour.r, 1e-5f) << c.text;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5f) << c.text;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5f) << c.text;
        EXPECT_EQ(got.a, 1.0f) << c.text;
    }
    // The text comes from outside: its line carries no control bytes.
    engine::log::Capture log;
    (void)UIFRBWithdrawCashItem::htmlToColor("#\x1b[31mx");
    // '#', the escape byte and "[31mx" make seven characters, so this text passes the shape test
    // and does reach the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find('\x1b'), std::string::npos) << log.Lines()[0].text;
}

TEST_F(PracticeWinTest, OpeningShowsTheNextGrantWithABannerAndTheButtonsASecondLater) {
    Zeph::UIGameWin* win = Open();
    // The practice account is not set up, so the grant comes from its no-stage rule.
    const float grant = win->fRBText->targetValue();
    EXPECT_GE(grant, 5);
    EXPECT_LE(grant, 9);
    // The session must hold the same whole number that the window counts up to.
    EXPECT_EQ(OSGameManager::I()->curNumber, static_cast<int>(grant));
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_EQ(win->btnNode->index(), 1);
    EXPECT_FALSE(win->btnNode->gameObject()->ActiveSelf());
    // The delay is one second, 60 frames: after 58 the row is still hidden, and 4 more make 62,
    // just past it.
    Frames(58);
    EXPECT_FALSE(win->btnNode->gameObject()->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(win->btnNode->gameObject()->ActiveSelf());
}

TEST_F(PracticeWinTest, EachButtonClosesTheWindowAndCallsTheOpenerBackOnce) {
    struct Case {
        // Closing without the video counts as a decline and moves the count from 0 to 1; btnGain
        // leaves it at 0.
        const char* button;
        int declines;
    } cases[] = {{"btnClose", 1}, {"btnGain", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PassLvAdManager::SetNotShowAdCount(0);
        closes = 0;
        Zeph::UIGameWin* win = Open();
        ClickNamed(win, c.button);
        // The second press lands on a window already closed and must not call the opener back
        // again.
        ClickNamed(win, c.button);
        EXPECT_FALSE(win->gameObject()->ActiveSelf());
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(ads->bannerDestroys, 1);
        EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), c.declines);
        // The ad counters run on across the loop, so they are cleared for the next case to expect
        // 1 again.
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
    // Looked up rather than written out, so the expected toast follows the current language.
    const std::string adFailed = I18N::Instance().GetValue("ad_load_failed");
    struct Case {
        const char* name;
        std::optional<RewardResponseData> reply;
        std::string toast;
    } cases[] = {{"notice", withNotice("Try later"), "Try later"},
                 {"empty notice", withNotice(""), adFailed},
                 {"no notice text", withNotice(std::nullopt), adFailed},
                 {"no reply", std::nullopt, adFailed}};
    // Starts at 1, so the 0 after the first press shows that asking for a video clears the count
    // even when the video fails.
    PassLvAdManager::SetNotShowAdCount(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->Then({false, 5, 1, c.reply});
        ClickNamed(win, "btnADGain");
        EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 0);
        Frames(6);
        EXPECT_EQ(LastToast(), c.toast);
        // A failed video leaves the window open and the opener uncalled, which is why the next
        // case can press the same button.
        EXPECT_TRUE(win->gameObject()->ActiveSelf());
        EXPECT_EQ(closes, 0);
    }
    ads->Then({true, 5, 1, std::nullopt});
    ClickNamed(win, "btnADGain");
    Frames(6);
    EXPECT_FALSE(win->gameObject()->ActiveSelf());
    EXPECT_EQ(closes, 1);
    // Four failed videos and one rewarded make 5, so each press reached the ad layer.
    EXPECT_EQ(ads->shows, 5);
}

}  // namespace
}  // namespace zeph::testing
