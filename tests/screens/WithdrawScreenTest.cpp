// The withdrawal screen in scene "Game", stepped through the player loop against a scripted server: its
// opening, rows and tabs, the withdraw button's checks, overlapping fetches and the country button.

#include "TestPictures.h"
#include "WithdrawFixture.h"
#include "cash/CountryCode.h"
#include "engine/prefs/Prefs.h"

namespace zeph::testing {
namespace {

using engine::GameObject;

// Kept at file level because the listener below is a plain function pointer and cannot capture
// anything. The count carries over between tests, so a test that reads it sets it to zero first.
int gFreshMoney = 0;
void OnFreshMoney() {
    ++gFreshMoney;
}

// Shortcuts over the shared fixture. The screen is found again through its window type, so the
// tests click real buttons and then read whatever the player would see.
class WithdrawScreenTest : public WithdrawFixture {
  protected:
    // Opens the screen with one provider holding `item`, money `amount`, and selects the row.
    UIRBWithdrawCash* OpenWith(const PaymentProviderItem& item, const char* amount) {
        // The third argument is the number of ready-made options. Zero leaves the list empty, so
        // the item pushed next is the screen's only row and Rows(screen).front() must be it.
        PaymentProviders provider = Provider(1, "PIX", 0);
        provider.items.push_back(item);
        // The number after each scripted reply is its delay in frames, and `otherwise` answers the
        // fetches for which nothing is queued in `next`. The coin balance is fixed at 100000, far
        // above any cost used here, so a refusal can only come from the money, the remaining count
        // or the typed amount.
        api.info.otherwise = {Info("BR", "BRL", amount, 100000, {provider}), 1};
        UIRBWithdrawCash* screen = OpenScreen();
        // The screen selects no row by itself, and without this the withdraw button would only ask
        // for a selection.
        Rows(screen).front()->toggle->SetIsOn(true);
        return screen;
    }
    UIRBWithdraw* Form() { return Find<UIRBWithdraw>(); }
    bool FormShown() { return Shown(Form()); }
};

TEST_F(WithdrawScreenTest, StaysHiddenUntilTheFirstInformationThenPopsInOnceAndRefetchesInPlace) {
    // The preference outlives a run, so it is removed here. Otherwise a 1 left from earlier would
    // satisfy the check below even if the opening wrote nothing.
    engine::Prefs::DeleteKey("realWithdrawTip");
    api.info.next.push_back({Info("BR", "BRL", "12.5", 1500, {Provider(1, "PIX", 2)}), 5});
    CashWindows::OpenWithdraw();
    auto* screen = Find<UIRBWithdrawCash>();
    ASSERT_NE(screen, nullptr);
    // Read before any frame has run: the mark is set by the opening itself and does not wait for
    // the server's reply.
    EXPECT_EQ(engine::Prefs::GetInt("realWithdrawTip", 0), 1);
    // The reply takes 5 frames. After 3 the window exists but must still be hidden, and after 5
    // more, 8 in all, it must be up.
    Frames(3);
    EXPECT_FALSE(Shown(screen));
    Frames(5);
    ASSERT_TRUE(Shown(screen));
    EXPECT_EQ(Content(screen).rnBalanceMoney->text, "BRL 12.5");
    EXPECT_EQ(Content(screen).rnBalanceCoin->text, "1500");
    EXPECT_EQ(Content(screen).switchCity->text, "BR/BRL");
    // The reply is also mirrored into the game-wide managers, which other screens can read, so
    // both the texts and the mirrors are checked.
    EXPECT_EQ(OSDataManager::Instance().GetUdCoin(), 1500);
    EXPECT_EQ(OSGameManager::I()->currencyCode, "BRL");
    Frames(60);  // the pop-in is over

    // Money and coins both differ from the first reply, so the texts below can only match if the
    // refetch was really shown.
    api.info.next.push_back({Info("BR", "BRL", "2.5", 700, {Provider(1, "PIX", 2)}), 2});
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    // Enough for the 2-frame reply, yet far fewer than the 60 frames given to the pop-in above, so
    // a panel that started to pop in again should still be caught away from full scale.
    Frames(4);
    EXPECT_EQ(api.info.calls, 2);
    EXPECT_EQ(Content(screen).rnBalanceMoney->text, "BRL 2.5");
    // No second pop-in: the panel stays at its full size.
    EXPECT_FLOAT_EQ(screen->pop->content->transform()->LocalScale().x, 1.0f);
}

// Two kinds of failure are tried: a reply that arrives with a refusing code and no data, and,
// further down, no reply at all. Neither may bring the window up.
TEST_F(WithdrawScreenTest, AFailedFirstFetchLeavesTheWindowHidden) {
    WithdrawalInfoResponseData refused;
    refused.code = "5000";
    api.info.otherwise = {refused, 1};
    UIRBWithdrawCash* screen = OpenScreen();
    EXPECT_FALSE(Shown(screen));
    // An empty optional stands for a request that got no answer, as opposed to one answered with
    // an error code.
    api.info.otherwise = {std::nullopt, 1};
    screen = OpenScreen();
    EXPECT_FALSE(Shown(screen));
}

// Each case opens the screen afresh with a single option and reads the row's texts and layout.
// Only the commission switch changes the layout: with it on, two more texts appear and the others
// move down from y -113 to -124.7 to make room.
TEST_F(WithdrawScreenTest, RowsShowTheirOptionWithOrWithoutCommission) {
    PaymentProviderItem plain = Option(1, "15000", 500);
    plain.currencyCode = std::string("IDR");
    PaymentProviderItem charged = plain;
    // With the switch on, the row's coin cost is the sum, 500 + 50 = 550, and the extra text
    // spells it out as "500+50". The money commission is shown apart and is not added to the
    // 15000.
    charged.commissionSwitch = 1;
    charged.commissionCoin = 50;
    // Parsed from text so that the value is an exact decimal. Parse returns an optional, and
    // dereferencing it is valid only because the literal is a well-formed amount.
    charged.commissionAmount = *Money::Parse("1.5").value;
    PaymentProviderItem daily = plain;
    // Gives "3/d" for the daily allowance and "(2/3)" for what is left of it. The plain option,
    // with one use of one left, gives "1/d" and "(1/1)".
    daily.allTimes = 3;
    daily.remainTimes = 2;
    const struct {
        const char* name;
        PaymentProviderItem item;
        const char* value;
        const char* perDay;
        const char* remain;
        const char* coins;
        bool commissionShown;
        const char* consumeCoins;
        const char* commission;
        float y;
        int xian;
    } cases[] = {
        {"NoCommission", plain, "IDR 15000", "1/d", "(1/1)", "500", false, "", "", -113.0f, 1},
        {"Commission", charged, "IDR 15000", "1/d", "(1/1)", "550", true, "500+50", "Commission:1.5", -124.7f,
         0},
        {"ThreeADay", daily, "IDR 15000", "3/d", "(2/3)", "500", false, "", "", -113.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentProviders provider = Provider(1, "OVO", 0);
        provider.items.push_back(c.item);
        api.info.otherwise = {Info("ID", "IDR", "20000", 100, {provider}), 1};
        UIRBWithdrawCash* screen = OpenScreen();
        ASSERT_EQ(Rows(screen).size(), 1u);
        UIWithdrawCashItem* row = Rows(screen).front();
        EXPECT_EQ(row->txtValue->text, c.value);
        EXPECT_EQ(row->txtLeftTip->text, c.perDay);
        EXPECT_EQ(row->remainTimes->text, c.remain);
        EXPECT_EQ(row->coins->text, c.coins);
        EXPECT_EQ(Shown(row->ConsumeCoins), c.commissionShown);
        EXPECT_EQ(Shown(row->commission), c.commissionShown);
        // The two commission texts are compared only when they are visible, since a hidden text's
        // content is of no interest.
        if (c.commissionShown) {
            EXPECT_EQ(row->ConsumeCoins->text, c.consumeCoins);
            EXPECT_EQ(row->commission->text, c.commission);
        }
        EXPECT_FLOAT_EQ(row->remainTimes->transform()->LocalPosition().y, c.y);
        EXPECT_FLOAT_EQ(row->remainTimes->transform()->LocalPosition().x, -75.4282f);
        // The coin text sits inside a parent object and it is the parent that moves, so the
        // position is read one level up.
        EXPECT_FLOAT_EQ(row->coins->transform()->Parent()->LocalPosition().y, c.y);
        EXPECT_EQ(row->xian->index(), c.xian);
        screen->Close();
        // Lets the closing run out before the next case opens the same window.
        Frames(60);
    }
}

TEST_F(WithdrawScreenTest, ARowColoursItsTextsWhenOnAndAnExhaustedOptionIsGreyAndNotSelectable) {
    PaymentProviders provider = Provider(1, "PIX", 2);
    // The second option has no uses left today while the first keeps its own, so one refill has to
    // produce both looks side by side.
    provider.items[1].remainTimes = 0;
    api.info.otherwise = {Info("BR", "BRL", "100", 100, {provider}), 1};
    UIRBWithdrawCash* screen = OpenScreen();
    auto rows = Rows(screen);
    ASSERT_EQ(rows.size(), 2u);
    UIWithdrawCashItem* open = rows[0];
    UIWithdrawCashItem* spent = rows[1];
    EXPECT_EQ(spent->txtValue->color, UIWithdrawCashItem::kExhausted);
    EXPECT_FALSE(spent->toggle->interactable());
    EXPECT_EQ(open->txtValue->color, UIWithdrawCashItem::kValue);
    EXPECT_TRUE(open->toggle->interactable());

    open->toggle->SetIsOn(true);
    // Loops over the addresses of the row's members, hence the double dereference, so that no text
    // reference is copied.
    for (auto* text : {&open->txtValue, &open->remainTimes, &open->coins, &open->Consume})
        EXPECT_EQ((*text)->color, UIWithdrawCashItem::kOn);
    // Switching off does not simply undo switching on: the consume text has an off colour of its
    // own and the value text goes to black.
    open->toggle->SetIsOn(false);
    EXPECT_EQ(open->Consume->color, UIWithdrawCashItem::kConsumeOff);
    EXPECT_EQ(open->txtValue->color, engine::UiColor::Black());

    // The refill of a reused row sets the look both ways: the spent option's row is selectable again.
    PaymentProviders refilled = Provider(1, "PIX", 2);
    api.info.otherwise = {Info("BR", "BRL", "100", 100, {refilled}), 1};
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    Frames(3);
    // The pointers must be equal, or the checks below would prove nothing about reuse: a newly
    // made row would be selectable anyway.
    EXPECT_EQ(Rows(screen)[1], spent);
    EXPECT_TRUE(spent->toggle->interactable());
    EXPECT_EQ(spent->txtValue->color, UIWithdrawCashItem::kValue);
}

TEST_F(WithdrawScreenTest, ATabTapShowsItsProviderReusingRowsAndTabs) {
    // The first provider has more options than the second, so changing tabs has to hide surplus
    // rows and changing back has to show them again.
    api.info.otherwise = {Info("BR", "BRL", "100", 100, {Provider(1, "PIX", 5), Provider(2, "Bank", 3)}), 1};
    UIRBWithdrawCash* screen = OpenScreen();
    UIWithdrawCashRootWithItems& content = Content(screen);
    engine::Transform* tabs = content.countryGroup->transform();
    engine::Transform* rows = content.goContent_trans->transform();
    ASSERT_EQ(tabs->ChildCount(), 2);
    EXPECT_EQ(tabs->GetChild(1)->gameObject()->GetComponent<CountryCode>()->countryTxt->text, "Bank");
    ASSERT_EQ(Rows(screen).size(), 5u);
    // Taken after the opening, whose own list refresh has already fetched the countries. Only the
    // difference from here on counts.
    const int countryFetches = api.countries.calls;

    // The search starts at the second tab's own component, so the click lands on that tab and not
    // on another object of the same name.
    ClickNamed(tabs->GetChild(1)->gameObject()->GetComponent<CountryCode>(), "goCountryItem(Clone)");
    Frames(2);
    EXPECT_EQ(content.providerIndex, 1);
    // Rows returns just the visible rows, 3 of them, while the child count below still includes
    // the hidden ones and stays at 5.
    ASSERT_EQ(Rows(screen).size(), 3u);
    EXPECT_EQ(Rows(screen)[0]->paymentProviders.id, 2);
    EXPECT_EQ(rows->ChildCount(), 5);  // rows 4 and 5 hidden, not destroyed
    EXPECT_FALSE(rows->GetChild(3)->gameObject()->ActiveSelf());
    EXPECT_EQ(api.countries.calls, countryFetches + 1);  // every list refresh prefetches the countries

    // A full refresh shows provider 0 again with the same objects.
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    Frames(3);
    EXPECT_EQ(Rows(screen).size(), 5u);
    EXPECT_EQ(rows->ChildCount(), 5);
    EXPECT_EQ(tabs->ChildCount(), 2);
}

TEST_F(WithdrawScreenTest, WithdrawChecksSelectionRemainingAndMoneyWithCommissionExactly) {
    PaymentProviderItem charged = Option(1, "15000", 500);
    charged.commissionSwitch = 1;
    charged.commissionCoin = 50;
    charged.commissionAmount = *Money::Parse("1.5").value;
    // No uses left out of one. The balance of 100 in its case covers the 10 asked, so the
    // remaining count is the only possible reason for the refusal.
    PaymentProviderItem spent = Option(2, "10", 500, 0, 1);
    PaymentProviderItem seventh = Option(3, "0.6", 5);
    seventh.commissionSwitch = 1;
    seventh.commissionAmount = *Money::Parse("0.1").value;
    // In double precision 0.1 + 0.2 comes out slightly above 0.3, so a floating-point comparison
    // would refuse a balance of exactly 0.3.
    PaymentProviderItem third = Option(4, "0.1", 5);
    third.commissionSwitch = 1;
    third.commissionAmount = *Money::Parse("0.2").value;
    // Keeps the commission amounts but turns the switch off: they must then be ignored, and a
    // balance of exactly 15000 suffices.
    PaymentProviderItem offSwitch = charged;
    offSwitch.commissionSwitch = 0;
    const struct {
        const char* name;
        PaymentProviderItem item;
        const char* balance;
        const char* toast;  // null: the form opens
    } cases[] = {
        {"CommissionShort", charged, "15001.4", "no_coins"},
        {"CommissionMet", charged, "15001.5", nullptr},
        {"CommissionOff", offSwitch, "15000", nullptr},
        {"Exhausted", spent, "100", "withdraw_count"},
        {"JustShort", Option(5, "10", 1), "9.99", "no_coins"},
        // Sums of decimals that binary floats get wrong.
        {"PointSixPlusPointOne", seventh, "0.7", nullptr},
        {"PointOnePlusPointTwo", third, "0.3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIRBWithdrawCash* screen = OpenWith(c.item, c.balance);
        ClickNamed(screen, "btnWithdrawCash");
        Frames(1);
        if (c.toast) {
            EXPECT_EQ(Toasts().back(), Word(c.toast));
            EXPECT_FALSE(FormShown());
        } else {
            ASSERT_TRUE(FormShown());
            EXPECT_EQ(Form()->item.id, c.item.id);
            // The form has to be gone before the next case, or a refused withdrawal there would
            // still find it shown.
            Form()->Close(false);
        }
        screen->Close();
        // Each refusal is read as the newest toast, so one left from an earlier case could be
        // mistaken for the current one.
        Frames(130);  // toasts gone
    }
}

TEST_F(WithdrawScreenTest, WithNoRowSelectedWithdrawAsksForOne) {
    api.info.otherwise = {Info("BR", "BRL", "100", 100, {Provider(1, "PIX", 2)}), 1};
    UIRBWithdrawCash* screen = OpenScreen();
    ClickNamed(screen, "btnWithdrawCash");
    Frames(1);
    // Asserted, not just expected, because back() on an empty list is undefined.
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), Word("Withdrawal_items"));
    EXPECT_FALSE(FormShown());
}

TEST_F(WithdrawScreenTest, TheFormGetsTheScreensBalancesProviderOptionCountryAndTypedAmount) {
    PaymentProviderItem typedOption = Option(7, "5", 100);
    // This type of option makes the amount field editable, and the typed amount then travels to
    // the form with the option.
    typedOption.type = 2;
    UIRBWithdrawCash* screen = OpenWith(typedOption, "50");
    EXPECT_TRUE(Content(screen).customWithdrawalAmountInput->interactable());
    Content(screen).customWithdrawalAmountInput->SetText("120");
    ClickNamed(screen, "btnWithdrawCash");
    Frames(1);
    ASSERT_TRUE(FormShown());
    UIRBWithdraw* form = Form();
    EXPECT_EQ(form->rnBalanceMoney->text, "BRL 50");
    EXPECT_EQ(form->rnBalanceCoin->text, "100000");
    EXPECT_EQ(form->provider.id, 1);
    EXPECT_EQ(form->payName->text, "PIX");
    EXPECT_EQ(form->item.id, 7);
    // The typed 120 differs from the option's own 5, so the check tells which of the two was
    // handed over.
    EXPECT_EQ(form->customAmount, 120);
    form->Close(false);
    Frames(60);

    // An empty field gives no amount at all, so the withdrawal stops with a toast before the form
    // opens.
    Content(screen).customWithdrawalAmountInput->SetText("");
    ClickNamed(screen, "btnWithdrawCash");
    Frames(1);
    EXPECT_FALSE(FormShown());
    EXPECT_EQ(Toasts().back(), Word("withdraw_amount_whole"));
}

// Spaces around the digits are dropped, but signs, fractions and exponents are refused, even "+5".
// The upper edge is exact: 2147483647 is accepted and 2147483648, one past the largest 32-bit int,
// gives no amount instead of wrapping around.
TEST_F(WithdrawScreenTest, TypedAmountsAreWholeNumbersFromOneToTheLargestInt) {
    const struct {
        const char* text;
        std::optional<int> amount;
    } cases[] = {{"", std::nullopt},
                 {"0", std::nullopt},
                 {"-5", std::nullopt},
                 {"12.5", std::nullopt},
                 {" 12", 12},
                 {"12 ", 12},
                 {"2147483648", std::nullopt},
                 {"2147483647", 2147483647},
                 {"120", 120},
                 {"1e3", std::nullopt},
                 {"+5", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing optionals tells "no amount" apart from any number, so a refused text cannot
        // pass as a zero.
        EXPECT_EQ(UIWithdrawCashRootWithItems::ParseTypedAmount(c.text), c.amount);
    }
}

TEST_F(WithdrawScreenTest, AnOlderReplyLandingLastIsNeitherShownNorMirroredButItsCodeIsHandled) {
    api.info.next.push_back({Info("BR", "BRL", "7", 700, {Provider(1, "PIX", 2)}), 1});
    UIRBWithdrawCash* screen = OpenScreen();
    ASSERT_TRUE(Shown(screen));
    // The BR refetch is slow; the country changes meanwhile and the ID fetch answers first.
    WithdrawalInfoResponseData oldBr = Info("BR", "BRL", "7", 700, {Provider(1, "PIX", 2)});
    // Only the slow reply carries a notice, so seeing it later proves that this reply was
    // processed after all.
    oldBr.notice.emplace().msg = std::string("old notice");
    api.info.next.push_back({oldBr, 20});
    // Queued replies are handed out in order of request: the first refresh gets the 20-frame BR
    // reply, the second, one frame later, the 2-frame ID reply. ID therefore lands around frame 3
    // and BR around frame 20.
    api.info.next.push_back({Info("ID", "IDR", "15000", 900, {Provider(3, "OVO", 3)}), 2});
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    Frames(1);
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    // With the frame above this makes 30, enough for the BR reply to arrive too. Stopping earlier
    // would check the state before the stale reply had any chance to overwrite it.
    Frames(29);
    EXPECT_EQ(Content(screen).switchCity->text, "ID/IDR");
    EXPECT_EQ(Rows(screen).size(), 3u);
    EXPECT_EQ(OSGameManager::I()->currencyCode, "IDR");
    EXPECT_EQ(OSGameManager::I()->countrycode, "ID");
    EXPECT_EQ(OSDataManager::Instance().GetUdCoin(), 900);
    EXPECT_EQ(OSGameManager::I()->WithdrawalInfoResponseData->data->countryCode, "ID");
    // The stale reply's notice was still toasted by the reply handling.
    EXPECT_TRUE(NoticeShown("old notice"));
}

TEST_F(WithdrawScreenTest, AReplyAfterTheWindowClosedChangesNothingAndNeverShowsIt) {
    gFreshMoney = 0;
    GlobalEvent::AddListener("OnFreshRealMoneyNum", &OnFreshMoney);
    api.info.next.push_back({Info("BR", "BRL", "7", 700, {Provider(1, "PIX", 2)}), 1});
    UIRBWithdrawCash* screen = OpenScreen();
    // Still on its way when the window closes one frame after the refresh. Its country, currency
    // and coins all differ from the first reply, so any leak into the managers would show.
    api.info.next.push_back({Info("ID", "IDR", "15000", 900, {Provider(3, "OVO", 3)}), 20});
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    Frames(1);
    ClickNamed(screen, "BtnClose");
    // Closing with the button announces the money change exactly once, and does so at once, before
    // another frame runs.
    EXPECT_EQ(gFreshMoney, 1);
    // Runs well past the 20-frame reply, so the checks below hold after it has landed.
    Frames(40);
    EXPECT_FALSE(Shown(screen));
    EXPECT_EQ(OSGameManager::I()->currencyCode, "BRL");
    EXPECT_EQ(OSDataManager::Instance().GetUdCoin(), 700);
    // A first fetch answered after the close does not pop the window in either.
    api.info.next.push_back({Info("BR", "BRL", "7", 700, {Provider(1, "PIX", 2)}), 10});
    // Opened directly so that the window can be closed while its first fetch, 10 frames long, is
    // still pending. `screen` is used again for this opening, which counts on the window object
    // being kept and reused.
    CashWindows::OpenWithdraw();
    Frames(2);
    screen->Close();
    Frames(30);
    EXPECT_FALSE(Shown(screen));
    // The listener must not outlive this test. The checks since it was added are all EXPECT, which
    // do not return early; a failing ASSERT would leave the test before this line and keep the
    // listener registered.
    GlobalEvent::RemoveListener("OnFreshRealMoneyNum", &OnFreshMoney);
}

TEST_F(WithdrawScreenTest, TheCountryButtonFetchesTheListOnceHoweverOftenItIsTapped) {
    api.info.otherwise = {Info("BR", "BRL", "7", 700, {}), 1};
    api.countries.otherwise = {std::nullopt, 1};  // the silent prefetch gets nothing
    UIRBWithdrawCash* screen = OpenScreen();
    EXPECT_TRUE(Rows(screen).empty());
    // The opening's prefetch is already counted here, so the comparisons below see only the
    // fetches made by the button.
    const int before = api.countries.calls;
    ChangeCountryResponseListData list;
    list.code = "2000";
    list.data.emplace().detail.resize(2);
    list.data->detail[0].countryCode = std::string("BR");
    list.data->detail[1].countryCode = std::string("ID");
    // Ten frames keep the request open across all three taps, which take one frame each.
    api.countries.next.push_back({list, 10});
    int opened = 0;
    std::string current;
    // The callback captures locals by reference, so it has to be cleared before the test ends or a
    // later call would write to dead variables.
    CashWindows::Current().openSwitchRegion = [&](const ChangeCountryListData& data,
                                                  const std::string& code) {
        ++opened;
        current = code;
        EXPECT_EQ(data.detail.size(), 2u);
    };
    for (int tap = 0; tap < 3; ++tap) {
        ClickNamed(screen, "btnSwitch");  // the country button
        Frames(1);
    }
    EXPECT_TRUE(Content(screen).SwitchInFlight());
    // The single answer arrives, and the three taps together open the region switch once.
    Frames(12);
    EXPECT_EQ(api.countries.calls, before + 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(current, "BR");
    // With the list cached, the button opens the switch at once.
    ClickNamed(screen, "btnSwitch");
    // No frame runs between the click and this check: with the list at hand the callback fires
    // within the click itself.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(api.countries.calls, before + 1);
    CashWindows::Current().openSwitchRegion = nullptr;
}

TEST_F(WithdrawScreenTest, TextsFromTheServerShowAsWrittenNeverAsMarkup) {
    // Markup in every text the server sends the screen and the form.
    const std::string pix = "<color=red>PIX</color>";
    PaymentProviders provider = Provider(1, pix.c_str(), 0);
    provider.items.push_back(Option(7, "5", 100));
    InputParams& params = provider.inputParams.emplace();
    // Each emplace creates the optional part in place and returns a reference to fill. The
    // references stay valid because `provider` is not copied into the reply until everything is
    // set.
    AccountNo& account = params.accountNo.emplace();
    account.inputType = std::string("TEXT");
    account.displayText = std::string("<b>Chave</b> PIX");
    FullName& name = params.fullName.emplace();
    name.require = std::string("t");
    name.displayText = std::string("<i>Nome</i>");
    DocumentType& type = params.document.emplace().documentType.emplace_back();
    type.showName = std::string("<color=red>CPF</color>");
    type.requestValue = std::string("CPF");
    DocumentId& id = params.document->documentId.emplace();
    id.inputType = std::string("TEXT");
    id.displayText = std::string("<size=80>Documento</size>");
    api.info.otherwise = {Info("<b>BR</b>", "<color=red>BRL</color>", "50", 100000, {provider}), 1};
    UIRBWithdrawCash* screen = OpenScreen();
    Rows(screen).front()->toggle->SetIsOn(true);
    ClickNamed(screen, "btnWithdrawCash");
    Frames(12);
    ASSERT_TRUE(FormShown());
    UIRBWithdraw* form = Form();
    // The dropdown's list object is looked up only after Show, since the listed entry is checked
    // as well as the caption.
    form->dropdown->Show();
    ASSERT_NE(form->dropdown->ListObject(), nullptr);
    // Takes the label from the first child of a form row. The `true` includes inactive objects in
    // the search.
    const auto firstLabel = [](engine::Transform* parent) {
        return parent->GetChild(0)->gameObject()->GetComponentInChildren<engine::Text>(true);
    };
    const UIWithdrawCashRootWithItems& content = Content(screen);
    const struct {
        const char* name;
        const engine::Text* text;
        std::string shown;
    } cases[] = {
        {"switchCity", content.switchCity.Get(), "<b>BR</b>/<color=red>BRL</color>"},
        {"screen balance", content.rnBalanceMoney.Get(), "<color=red>BRL</color> 50"},
        {"available", content.udAvailableAmount.Get(), "<color=red>BRL</color> 50"},
        {"pending", content.udPendingAmount.Get(), "<color=red>BRL</color> 0"},
        {"tab",
         content.countryGroup->transform()
             ->GetChild(0)
             ->gameObject()
             ->GetComponent<CountryCode>()
             ->countryTxt.Get(),
         pix},
        {"payName", form->payName.Get(), pix},
        {"form balance", form->rnBalanceMoney.Get(), "<color=red>BRL</color> 50"},
        {"account label", firstLabel(form->accountTypeRoot->transform()->GetChild(0)), "<b>Chave</b> PIX"},
        {"full name label",
         firstLabel(form->accountTypeRoot->transform()->GetChild(UIRBWithdraw::kFullNameRow)), "<i>Nome</i>"},
        {"document id label", firstLabel(form->uISwitchChild->GetCurrentChild()->transform()),
         "<size=80>Documento</size>"},
        {"document type shown", form->dropdown->captionText.Get(), "<color=red>CPF</color>"},
        {"document type listed", firstLabel(form->dropdown->ListObject()->transform()),
         "<color=red>CPF</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A label search may come back with nothing, so the pointer is checked before it is read.
        ASSERT_NE(c.text, nullptr);
        EXPECT_EQ(c.text->text, c.shown);
        // The stored string alone proves little, as it keeps the tags either way. The laid-out
        // text is what gets drawn: if tags were honoured, "<b>Chave</b> PIX" would come out as
        // "Chave PIX".
        EXPECT_EQ(c.text->Layout().plainText, c.shown) << "read as markup";
    }
    form->dropdown->Hide();
}

TEST_F(WithdrawScreenTest, EachTabAndItsFormShowTheirOwnProvidersLogo) {
    // Both logos cached under the country, as the tabs' downloads leave them.
    const auto pixLogo = Picture("https://img.invalid/static/img/logo_1.png", 90, 90);
    const auto bankLogo = Picture("https://img.invalid/static/img/logo_2.png", 80, 60);
    // The cache is keyed by country code, so "BR" must match the country of the reply below, and
    // each provider's logoUrl is set to the name of its cached picture.
    OSGameManager::I()->spList["BR"].spritePay = {pixLogo, bankLogo};
    PaymentProviders pix = Provider(1, "PIX", 2);
    pix.logoUrl = pixLogo->name;
    PaymentProviders bank = Provider(2, "PagBank", 2);
    bank.logoUrl = bankLogo->name;
    api.info.otherwise = {Info("BR", "BRL", "100", 100, {pix, bank}), 1};
    UIRBWithdrawCash* screen = OpenScreen();
    engine::Transform* tabs = Content(screen).countryGroup->transform();
    ASSERT_EQ(tabs->ChildCount(), 2);
    const auto tabLogo = [&](int i) {
        return tabs->GetChild(i)->gameObject()->GetComponent<CountryCode>()->icon->sprite;
    };
    EXPECT_EQ(tabLogo(0), pixLogo);
    EXPECT_EQ(tabLogo(1), bankLogo);

    ClickNamed(tabs->GetChild(1)->gameObject()->GetComponent<CountryCode>(), "goCountryItem(Clone)");
    Frames(2);
    // The rows are read again after the tab change, so the selected option belongs to the second
    // provider.
    Rows(screen).front()->toggle->SetIsOn(true);
    ClickNamed(screen, "btnWithdrawCash");
    Frames(1);
    ASSERT_TRUE(FormShown());
    EXPECT_EQ(Form()->provider.id, 2);
    EXPECT_TRUE(Shown(Form()->icon));
    // The same picture object is expected here as on the second tab. A form that took the first
    // provider's logo would show pixLogo.
    EXPECT_EQ(Form()->icon->sprite, bankLogo);
}

}  // namespace
}  // namespace zeph::testing
