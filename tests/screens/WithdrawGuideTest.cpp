// The withdrawal guide in scene "Game": when the screen opens it, its modes, its withdraw button's cases,
// and its place beside the result window after a withdrawal.

#include "WithdrawFixture.h"
#include "cash/UIGuideTutorial.h"

namespace zeph::testing {
namespace {

using engine::GameObject;

// Adds the guide to the shared withdrawal fixture. A test either lets the withdrawal screen open
// the guide from a server reply, or calls OpenGuide, which first puts the information into the
// session object and then opens the guide in a chosen mode. The tutorial flag in OSDataManager
// links the steps: SetUp clears it, because a finished tutorial keeps the screen from opening the
// guide, and the guide's withdraw button sets it.
class WithdrawGuideTest : public WithdrawFixture {
  protected:
    void SetUp() override {
        WithdrawFixture::SetUp();
        OSDataManager::Instance().SetIsTutorialWithDraw(false);
    }
    // Finds the guide by type and may return null, so callers that touch it directly have to be
    // sure that it exists.
    UIGuideTutorial* Guide() { return Find<UIGuideTutorial>(); }
    bool GuideShown() { return Shown(Guide()); }
    // The guide in `mode` over information with one provider whose first option is `first`.
    UIGuideTutorial* OpenGuide(int mode, const PaymentProviderItem& first, const char* money, int coins) {
        // Built with no options of its own, so `first` becomes the provider's first and sole
        // option.
        PaymentProviders provider = Provider(1, "PIX", 0);
        provider.items.push_back(first);
        OSGameManager::I()->WithdrawalInfoResponseData = Info("BR", "BRL", money, coins, {provider});
        CashWindows::OpenGuide(mode);
        // Lets the buttons' short pause after binding pass before a test clicks them.
        Frames(10);
        return Guide();
    }
};

// The first option needs 1000 coins and the limit is inclusive: 1000 opens the guide and 999 does
// not. A finished tutorial or a provider without first options keeps it closed even with 5000
// coins.
TEST_F(WithdrawGuideTest, TheScreenOpensModeTwoWhenTheCoinsReachTheFirstOption) {
    const struct {
        const char* name;
        int coins;
        bool done;
        int firstOptions;
        bool opens;
    } cases[] = {
        {"Reached", 1000, false, 2, true},
        {"Below", 999, false, 2, false},
        {"AlreadyDone", 5000, true, 2, false},
        {"NoFirstOption", 5000, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OSDataManager::Instance().SetIsTutorialWithDraw(c.done);
        // Hides a guide left open by the case before, so that GuideShown tells what this opening
        // did.
        if (UIGuideTutorial* old = Guide()) old->gameObject()->SetActive(false);
        api.info.otherwise = {Info("BR", "BRL", "50", c.coins, {Provider(1, "PIX", c.firstOptions)}), 1};
        UIRBWithdrawCash* screen = OpenScreen();
        EXPECT_EQ(GuideShown(), c.opens);
        if (c.opens) {
            EXPECT_EQ(Guide()->guideMode, 2);
            EXPECT_EQ(Guide()->grid->index(), 2);
            EXPECT_EQ(Guide()->goCur->data.id, 10);
            EXPECT_EQ(Guide()->goCur->txtValue->text, "BRL 10");
        }
        screen->Close();
        Frames(60);
    }
}

// The case order matters: 3 and -1 change guideMode but leave the grid at 2, the step that the
// third case showed.
TEST_F(WithdrawGuideTest, ModesZeroOneTwoShowTheirStepAndOthersOnlyStoreTheMode) {
    const struct {
        int mode;
        int grid;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 2}};  // after mode 2 the step stays
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        UIGuideTutorial* guide = OpenGuide(c.mode, Option(1, "10", 1000), "50", 5000);
        EXPECT_EQ(guide->guideMode, c.mode);
        EXPECT_EQ(guide->grid->index(), c.grid);
    }
}

// The balance may equal the amount: 10 is enough for an option of 10, and 9.99 is not. Too little
// money still finishes the tutorial, but an option with no withdrawals left keeps the guide open
// and the flag false.
TEST_F(WithdrawGuideTest, ItsWithdrawButtonOpensTheFormOrSaysWhyAndFinishesUnlessNoneAreLeft) {
    const struct {
        const char* name;
        PaymentProviderItem first;
        const char* money;
        const char* toast;  // null: the form opens
        bool done;
    } cases[] = {
        {"NoneLeft", Option(1, "10", 1000, 0, 1), "50", "withdraw_count", false},
        {"MoneyShort", Option(1, "10", 1000), "9.99", "no_coins", true},
        {"Enough", Option(1, "10", 1000), "10", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The MoneyShort case sets the flag, so it is cleared again for each case.
        OSDataManager::Instance().SetIsTutorialWithDraw(false);
        UIGuideTutorial* guide = OpenGuide(2, c.first, c.money, 5000);
        // Tapping the option hides the pointing finger and brings up the withdraw button, which is
        // clicked next.
        ClickNamed(guide, "btnItem");
        EXPECT_FALSE(Shown(guide->finger_RBWithdraw));
        EXPECT_TRUE(Shown(guide->withdrawBtn));
        ClickNamed(guide, "withdrawBtn");
        Frames(1);
        UIRBWithdraw* form = Find<UIRBWithdraw>();
        if (c.toast) {
            EXPECT_EQ(Toasts().back(), Word(c.toast));
            EXPECT_FALSE(Shown(form));
        } else {
            ASSERT_TRUE(Shown(form));
            // The form receives the balance with its currency in front, here "BRL" and 10, and the
            // coins as plain text.
            EXPECT_EQ(form->rnBalanceMoney->text, "BRL 10");
            EXPECT_EQ(form->rnBalanceCoin->text, "5000");
            EXPECT_EQ(form->item.id, 1);
            EXPECT_EQ(form->customAmount, 0);
            // Closed here, so the next case does not find a form still showing.
            form->Close(false);
        }
        EXPECT_EQ(OSDataManager::Instance().GetIsTutorialWithDraw(), c.done);
        EXPECT_EQ(GuideShown(), !c.done);
        Frames(130);
    }
}

// Covers two kinds of emptiness: a provider with no options, then no information whatsoever. In
// both the button leaves the tutorial unfinished.
TEST_F(WithdrawGuideTest, InformationWithoutOptionsOpensNothingAndCrashesNothing) {
    OSGameManager::I()->WithdrawalInfoResponseData = Info("BR", "BRL", "50", 5000, {Provider(1, "PIX", 0)});
    CashWindows::OpenGuide(2);
    Frames(10);
    ClickNamed(Guide(), "withdrawBtn");
    Frames(1);
    EXPECT_FALSE(OSDataManager::Instance().GetIsTutorialWithDraw());
    OSGameManager::I()->WithdrawalInfoResponseData.reset();
    CashWindows::OpenGuide(2);
    Frames(10);
    ClickNamed(Guide(), "withdrawBtn");
    Frames(1);
    EXPECT_FALSE(OSDataManager::Instance().GetIsTutorialWithDraw());
}

TEST_F(WithdrawGuideTest, ModeOneLeadsToTheScreenWhichWaitsHiddenForItsInformation) {
    // The reply takes five frames: after one the screen exists but is hidden, after nine it shows.
    // The 500 coins stay below the first option's 1000.
    api.info.otherwise = {Info("BR", "BRL", "50", 500, {Provider(1, "PIX", 2)}), 5};
    UIGuideTutorial* guide = OpenGuide(1, Option(1, "10", 1000), "50", 500);
    ClickNamed(guide, "btnRBWithdraw");
    Frames(1);
    UIRBWithdrawCash* screen = Find<UIRBWithdrawCash>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen));
    Frames(8);
    EXPECT_TRUE(Shown(screen));
}

TEST_F(WithdrawGuideTest, AfterAWithdrawalTheResultWindowStaysInFrontOfTheGuideItsRefetchOpens) {
    // A stand-in result window, a child of the host as the real one is.
    GameObject* result = GameObject::Create("UIWithdrawSuccess", Host().transform());
    result->SetActive(false);
    CashWindows::Current().openWithdrawSuccess = [result] {
        result->SetActive(true);
        // Later siblings are drawn in front, so the window goes last when it opens. The index
        // comparison at the end checks that it is still there.
        result->transform()->SetAsLastSibling();
    };
    ADStrategyResponseData strategy;
    // With the switch at 0 the form would send no request and end in the ad error.
    strategy.data.emplace().earningSwitch = 1;
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    PaymentProviders provider = Provider(1, "PIX", 2);
    provider.inputParams.emplace().accountNo = AccountNo{std::string("TEXT"), std::string("Key")};
    const struct {
        const char* name;
        int refetchFrames;  // the refetch answers before or after the form's pop-out
    } cases[] = {{"RefetchFirst", 2}, {"RefetchAfterPopOut", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Marked as done while the screen opens, so the guide stays out of the way until the
        // withdrawal.
        OSDataManager::Instance().SetIsTutorialWithDraw(true);
        result->SetActive(false);
        api.info.next.push_back({Info("BR", "BRL", "50", 500, {provider}), 1});
        UIRBWithdrawCash* screen = OpenScreen();
        Rows(screen).front()->toggle->SetIsOn(true);
        ClickNamed(screen, "btnWithdrawCash");
        Frames(10);
        UIRBWithdraw* form = Find<UIRBWithdraw>();
        ASSERT_TRUE(Shown(form));
        form->accountTypeRoot->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<engine::InputField>()
            ->SetText("abc");
        // The refetch after the withdrawal finds the coins at the first option: the guide opens.
        OSDataManager::Instance().SetIsTutorialWithDraw(false);
        // Queued before the submission that triggers the refetch. The 2 frames end before the form
        // has popped out, the 60 after it.
        api.info.next.push_back({Info("BR", "BRL", "40", 5000, {provider}), c.refetchFrames});
        WithdrawalResponseData ok;
        ok.code = "2000";
        api.withdrawal.next.push_back({ok, 1});
        ClickNamed(form, "btnWithdrawal");
        // Covers the slower case too, with its 60 frames for the refetch on top of the submission.
        Frames(120);
        ASSERT_TRUE(GuideShown());
        ASSERT_TRUE(result->ActiveSelf());
        EXPECT_GT(result->transform()->GetSiblingIndex(), Guide()->transform()->GetSiblingIndex());
        Guide()->gameObject()->SetActive(false);
        screen->Close();
        Frames(60);
    }
    // The callback holds a pointer to this test's window object and must not outlast it.
    CashWindows::Current().openWithdrawSuccess = nullptr;
}

}  // namespace
}  // namespace zeph::testing
