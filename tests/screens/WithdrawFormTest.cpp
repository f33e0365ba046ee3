// The withdrawal account form in scene "Game", stepped through the player loop against a scripted
// server: the rows a provider's descriptors ask for, the field check, the document types, submitting with
// the earning switch on and off, one submission at a time, and what becomes of the typed data.

#include "WithdrawFixture.h"
#include "device_analytics/WireJson.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/Settings.h"
#include "online/SessionWindows.h"
#include "platform/analytics/Analytics.h"
#include "tests/support/TempFolder.h"

namespace zeph::testing {
namespace {

using engine::GameObject;

// The listener below is a plain function without captures, so its results go into globals. They
// outlive a test, which is why a test that counts sets this to 0 before it adds the listener.
int gRefreshes = 0;
// Points at a local vector of the success test while that test runs, and is null otherwise, when
// the listener just counts. It has to be null again before the vector goes out of scope.
std::vector<std::string>* gOrder = nullptr;
void OnRefresh() {
    ++gRefreshes;
    if (gOrder) gOrder->push_back("refresh");
}

AccountNo Account(const char* type, const char* label) {
    AccountNo account;
    account.inputType = std::string(type);
    account.displayText = std::string(label);
    return account;
}

// The form asks for the name with "t" and leaves it out with "f"; the row cases below cover both.
FullName Name(const char* require) {
    FullName name;
    name.require = std::string(require);
    name.displayText = std::string("Full name");
    return name;
}

// The types keep this order in the drop-down: CPF is option 0, CNPJ 1 and EMAIL 2. The player
// reads showName, such as "CPF number", while the request carries requestValue, such as "CPF". The
// id's input type picks a field variant, so "NUMBER" leads to child 3 of the switch.
Document ThreeTypes(const char* idType) {
    Document document;
    for (const char* type : {"CPF", "CNPJ", "EMAIL"}) {
        DocumentType entry;
        entry.showName = std::string(type) + " number";
        entry.requestValue = std::string(type);
        document.documentType.push_back(entry);
    }
    DocumentId id;
    id.inputType = std::string(idType);
    id.displayText = std::string("Document id");
    document.documentId = id;
    return document;
}

class WithdrawFormTest : public WithdrawFixture {
  protected:
    void SetUp() override {
        WithdrawFixture::SetUp();
        // The queue file is directed into the temporary folder before Init, so the path is in
        // place when analytics starts.
        engine::Settings::Set(platform::Analytics::kQueueFileKey, (folder_ / "queue.jsonl").string());
        platform::Analytics::Init("ta-app", "");
        // Comes back as cashPosition 7 in the Cash event of the success test.
        engine::Prefs::SetInt("next_level", 7);
        ADStrategyResponseData strategy;
        strategy.data.emplace().earningSwitch = 1;  // the form sends with earning on
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
        succeeded = 0;
        records = 0;
        // Both callbacks capture this fixture but are held by the current windows object, so
        // TearDown has to clear them before the fixture goes away.
        CashWindows::Current().openWithdrawSuccess = [this] { ++succeeded; };
        CashWindows::Current().refreshWithdrawRecord = [this] { ++records; };
    }
    // Analytics shuts down while folder_ still exists, because members are destroyed after
    // TearDown returns. The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        CashWindows::Current().openWithdrawSuccess = nullptr;
        CashWindows::Current().refreshWithdrawRecord = nullptr;
        platform::Analytics::Shutdown();
        WithdrawFixture::TearDown();
    }
    // Opens the form as the screen does, for a provider with `params` and an option in `currency`.
    UIRBWithdraw* OpenForm(std::optional<InputParams> params, const char* currency = "BRL",
                           int coin = 2500000) {
        // The provider starts without options; the chosen one is built separately below. Its id 3
        // and the option's id 31 are what the success test looks for in the request.
        provider = Provider(3, "PIX", 0);
        provider.inputParams = std::move(params);
        // The default of 2500000 coins is reported as a cashRevenue of 2.5, so a million coins
        // count as 1.
        option = Option(31, "10", coin);
        option.currencyCode = std::string(currency);
        UIRBWithdraw* form = CashWindows::OpenWithdrawForm();
        form->Init("BRL 50", "3000000", provider, option, "BR", 0);
        // At 60 frames a second ten frames are about 0.17 s, which leaves some margin.
        Frames(10);  // its buttons take clicks 0.1 s after binding
        return form;
    }
    // The index is the child's position: 0 to 3 are the account variants, 4 is the full name, and
    // 5 and 6 belong to the document.
    static GameObject* Row(UIRBWithdraw* form, int index) {
        return form->accountTypeRoot->transform()->GetChild(index)->gameObject();
    }
    // Reads the row's own active flag and returns ascending indexes, so a result compares directly
    // with a list such as {0, 4, 5, 6}.
    static std::vector<int> ShownRows(UIRBWithdraw* form) {
        std::vector<int> shown;
        for (int i = 0; i < form->accountTypeRoot->transform()->ChildCount(); ++i)
            if (Row(form, i)->ActiveSelf()) shown.push_back(i);
        return shown;
    }
    // Expects the label to be the row's first child and to carry a Text; neither is checked.
    static std::string Label(GameObject* row) {
        return row->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    static engine::InputField* Input(GameObject* row) { return row->GetComponent<engine::InputField>(); }
    // The document id has several field variants under a switch, so its input sits on the switch's
    // current child and not on the row itself.
    static engine::InputField* DocumentInput(UIRBWithdraw* form) {
        return Input(form->uISwitchChild->GetCurrentChild());
    }
    // A null nameRequire leaves the full name descriptor out altogether, which is a different
    // input from a descriptor whose require is "f".
    static InputParams Params(const char* accountType, const char* nameRequire = nullptr,
                              std::optional<Document> document = std::nullopt) {
        InputParams params;
        params.accountNo = Account(accountType, "Account");
        if (nameRequire) params.fullName = Name(nameRequire);
        params.document = std::move(document);
        return params;
    }
    // The code "2000" marks success. The emplaced data is present but holds just its defaults.
    static WithdrawalResponseData Accepted() {
        WithdrawalResponseData reply;
        reply.code = "2000";
        reply.data.emplace();
        return reply;
    }
    // Fills every shown field of the form.
    static void FillAll(UIRBWithdraw* form) {
        for (int i = 0; i < form->accountTypeRoot->transform()->ChildCount(); ++i) {
            GameObject* row = Row(form, i);
            // Hidden rows stay untouched, and the document type row is skipped because its value
            // comes from the drop-down.
            if (!row->ActiveSelf() || i == UIRBWithdraw::kDocumentTypeRow) continue;
            engine::InputField* field = i == UIRBWithdraw::kDocumentIdRow ? DocumentInput(form) : Input(row);
            // Account and document id get the same digits, so the success test expects
            // 5511988887777 in both places of the request.
            field->SetText(i == UIRBWithdraw::kFullNameRow ? "Ana Souza" : "5511988887777");
        }
    }
    // Recorded events pile up across submissions, so a test that expects exactly one Cash event
    // clears the record first.
    static std::vector<nlohmann::ordered_json> CashEvents() {
        std::vector<nlohmann::ordered_json> events;
        for (const auto& record : platform::Analytics::Recorded())
            if (record.eventName == "Cash") events.push_back(record.properties.ToJson());
        return events;
    }

    // As a member it is created before SetUp, which needs its path, and removed after TearDown.
    const testsupport::TempFolder folder_{"zeph-withdraw-form"};
    // Provider and option are members, so they outlive OpenForm; the next call overwrites them.
    PaymentProviders provider;
    PaymentProviderItem option;
    int succeeded = 0;
    int records = 0;
};

// IBAN and the empty type stand for values without a variant of their own; both fall back to row
// 0. They run after NUMBER, so a row 3 left showing from the case before would fail the
// comparison.
TEST_F(WithdrawFormTest, TheAccountTypePicksTheRowAndItsLabel) {
    const struct {
        const char* type;
        int row;
    } cases[] = {{"TEXT", 0}, {"PHONE_NUMBER", 1}, {"EMAIL", 2}, {"NUMBER", 3}, {"IBAN", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        UIRBWithdraw* form = OpenForm(Params(c.type));
        EXPECT_EQ(UIRBWithdraw::GetInputTypeNum(c.type), c.row);
        EXPECT_EQ(ShownRows(form), std::vector<int>{c.row});
        EXPECT_EQ(form->accountInputIndex, c.row);
        EXPECT_EQ(Label(Row(form, c.row)), "Account");
    }
    // Each variant has the matching content type.
    UIRBWithdraw* form = OpenForm(Params("TEXT"));
    using Type = engine::InputField::ContentType;
    // Just row 0 is shown here, yet the hidden rows can be read too, since their components exist
    // while inactive.
    EXPECT_EQ(Input(Row(form, 0))->contentType(), Type::Standard);
    EXPECT_EQ(Input(Row(form, 1))->contentType(), Type::PhoneNumber);
    EXPECT_EQ(Input(Row(form, 2))->contentType(), Type::EmailAddress);
    EXPECT_EQ(Input(Row(form, 3))->contentType(), Type::IntegerNumber);
}

// The full name's require governs the document rows as well: "f" with a document shows row 0
// alone, and "t" with the same document adds 4, 5 and 6.
TEST_F(WithdrawFormTest, NameAndDocumentRowsFollowTheFullNameRequire) {
    const struct {
        const char* name;
        const char* nameRequire;
        bool document;
        std::vector<int> rows;
    } cases[] = {
        {"AccountOnly", nullptr, false, {0}},
        {"NameAsked", "t", false, {0, 4}},
        {"NameNotAsked", "f", true, {0}},  // the document part alone does not ask for it
        {"NameAndDocument", "t", true, {0, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Document> document;
        if (c.document) document = ThreeTypes("NUMBER");
        UIRBWithdraw* form = OpenForm(Params("TEXT", c.nameRequire, document));
        EXPECT_EQ(ShownRows(form), c.rows);
        // Four rows mean that the document part is on display. Its "NUMBER" id type gives switch
        // index 3, the same numbering that the account types use.
        if (c.document && c.rows.size() == 4) {
            EXPECT_EQ(form->uISwitchChild->index(), 3);
            EXPECT_EQ(Label(form->uISwitchChild->GetCurrentChild()), "Document id");
        }
    }
}

TEST_F(WithdrawFormTest, AProviderWithoutDescriptorsGetsAnUnlabelledTextRow) {
    const struct {
        const char* name;
        std::optional<InputParams> params;
    } cases[] = {{"NoInputParams", std::nullopt}, {"NoAccountNo", InputParams{}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up inside the loop and before the form opens, so the count of one warning holds for
        // this opening alone.
        engine::log::Capture capture;
        UIRBWithdraw* form = OpenForm(c.params);
        EXPECT_EQ(ShownRows(form), std::vector<int>{0});
        EXPECT_EQ(Label(Row(form, 0)), "");
        const auto lines = capture.Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const engine::LogLine& l) {
                                    return l.level == engine::LogLevel::Warning &&
                                           l.text.find("describes no account field") != std::string::npos;
                                }),
                  1);
    }
}

// The order of the cases matters. USD has no prefix of its own and expects the "+55" that BRL left
// behind, so moving it after IDR would call for "+62".
TEST_F(WithdrawFormTest, ThePhonePrefixFollowsTheOptionsCurrency) {
    const struct {
        const char* currency;
        const char* prefix;
    } cases[] = {{"RUB", "+7"}, {"IDR", "+62"}, {"BRL", "+55"}, {"USD", "+55"}};  // others keep the last
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        UIRBWithdraw* form = OpenForm(Params("PHONE_NUMBER"), c.currency);
        EXPECT_EQ(form->phoneNum->text, c.prefix);
        EXPECT_EQ(ShownRows(form), std::vector<int>{1});
    }
}

// CheckInputText returns true when a shown field is empty, which is why its result is compared
// with the case's empty flag.
TEST_F(WithdrawFormTest, SubmitWithAnyShownFieldEmptyAsksToVerifyAndSendsNothing) {
    const struct {
        const char* name;
        bool account;
        bool fullName;
        bool document;
        bool empty;
    } cases[] = {
        {"AllFilled", true, true, true, false},       {"AccountEmpty", false, true, true, true},
        {"NameEmpty", true, false, true, true},       {"DocumentEmpty", true, true, false, true},
        {"NothingFilled", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIRBWithdraw* form = OpenForm(Params("EMAIL", "t", ThreeTypes("TEXT")));
        // The EMAIL account type shows row 2, so the account is typed there.
        Input(Row(form, 2))->SetText(c.account ? "ana@example.com" : "");
        form->fullName->SetText(c.fullName ? "Ana Souza" : "");
        DocumentInput(form)->SetText(c.document ? "12345678900" : "");
        EXPECT_EQ(form->CheckInputText(), c.empty);
    }
    // A hidden field does not count: the plain account form asks for the account only.
    UIRBWithdraw* form = OpenForm(Params("TEXT"));
    // The name is left empty on purpose while its row is hidden; with the account filled in, the
    // check still has to pass.
    form->fullName->SetText("");
    Input(Row(form, 0))->SetText("12345");
    EXPECT_FALSE(form->CheckInputText());

    Input(Row(form, 0))->SetText("");
    // Compared with the count after the click, so the test does not depend on what was sent
    // earlier.
    const std::size_t before = api.withdrawals.size();
    ClickNamed(form, "btnWithdrawal");
    Frames(2);
    EXPECT_EQ(Toasts().back(), Word("verify_your_account"));
    EXPECT_EQ(api.withdrawals.size(), before);
}

TEST_F(WithdrawFormTest, TheDocumentTypesFillTheDropDownInOrderAndTheChoiceIsSent) {
    // The fallback reply serves the submissions of all three cases, each answered after one frame.
    api.withdrawal.otherwise = {Accepted(), 1};
    const struct {
        const char* name;
        int choose;  // -1: left as it opened
        const char* sent;
    } cases[] = {{"Unchanged", -1, "CPF"}, {"Third", 2, "EMAIL"}, {"Second", 1, "CNPJ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIRBWithdraw* form = OpenForm(Params("TEXT", "t", ThreeTypes("TEXT")));
        // Stops the test before options[2] is read from a shorter list.
        ASSERT_EQ(form->dropdown->options.size(), 3u);
        EXPECT_EQ(form->dropdown->options[0].text, "CPF number");
        EXPECT_EQ(form->dropdown->options[2].text, "EMAIL number");
        if (c.choose >= 0) form->dropdown->SetValue(c.choose);
        FillAll(form);
        ClickNamed(form, "btnWithdrawal");
        Frames(3);
        ASSERT_FALSE(api.withdrawals.empty());
        EXPECT_EQ(api.withdrawals.back().documentType, c.sent);
        // Gives the accepted form time to pop out before the next case opens it.
        Frames(60);
    }
}

// The form clears its gathered copy of the document type after a submission, while the drop-down
// keeps the choice. The second request therefore has to gather the type again: with option 2
// chosen, both requests carry "EMAIL".
TEST_F(WithdrawFormTest, ARetryAfterAFailureSendsTheDocumentTypeStillChosen) {
    WithdrawalResponseData refused;
    refused.code = "5001";
    const struct {
        const char* name;
        int choose;  // -1: left as it opened
        Reply<WithdrawalResponseData> first;
        const char* sent;
    } cases[] = {{"ChosenThenRefused", 2, refused, "EMAIL"},
                 {"AsOpenedThenNoAnswer", -1, std::nullopt, "CPF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that index 0 is the failed attempt and index 1 the retry.
        api.withdrawals.clear();
        // Replies are used up in the order queued: the failure answers the first click, the
        // acceptance the second.
        api.withdrawal.next.push_back({c.first, 2});
        api.withdrawal.next.push_back({Accepted(), 2});
        UIRBWithdraw* form = OpenForm(Params("TEXT", "t", ThreeTypes("TEXT")));
        if (c.choose >= 0) form->dropdown->SetValue(c.choose);
        FillAll(form);
        ClickNamed(form, "btnWithdrawal");
        // Long enough for the two-frame reply, the failure toast and the button's own pause before
        // it is clicked again.
        Frames(60);
        ASSERT_EQ(Toasts().back(), "Withdrawal fail");
        ASSERT_TRUE(Shown(form)) << "the form stays with the player's entries";
        ClickNamed(form, "btnWithdrawal");
        Frames(4);
        ASSERT_EQ(api.withdrawals.size(), 2u);
        EXPECT_EQ(api.withdrawals[0].documentType, c.sent);
        EXPECT_EQ(api.withdrawals[1].documentType, c.sent);
        EXPECT_EQ(api.withdrawals[1].accountNo, api.withdrawals[0].accountNo);
        EXPECT_TRUE(form->documentTypeValue.empty()) << "the gathered copy is still cleared";
        Frames(60);
    }
}

TEST_F(WithdrawFormTest, ASuccessToastsRefreshesClosesThenOpensTheResultAndReportsTheRevenue) {
    platform::Analytics::ClearRecorded();
    gRefreshes = 0;
    std::vector<std::string> order;
    gOrder = &order;
    GlobalEvent::AddListener("ChangeCountryRefresh", &OnRefresh);
    // Replaces the counting callback from SetUp and writes to the same local list as the listener,
    // so the two steps can be compared in order.
    CashWindows::Current().openWithdrawSuccess = [&] { order.push_back("result"); };
    api.withdrawal.next.push_back({Accepted(), 2});
    UIRBWithdraw* form = OpenForm(Params("PHONE_NUMBER", "t", ThreeTypes("NUMBER")));
    FillAll(form);
    ClickNamed(form, "btnWithdrawal");
    // The reply takes two frames, so after four the toast, the refresh and the clearing are done,
    // while the pop-out has yet to finish.
    Frames(4);
    ASSERT_EQ(api.withdrawals.size(), 1u);
    const WithdrawalRequestData& sent = api.withdrawals.front();
    EXPECT_EQ(sent.withdrawalType, 1);
    EXPECT_EQ(sent.accountNo, "5511988887777");
    EXPECT_EQ(sent.fullName, "Ana Souza");
    EXPECT_EQ(sent.documentId, "5511988887777");
    // The drop-down was not touched, so its first option is sent.
    EXPECT_EQ(sent.documentType, "CPF");
    EXPECT_EQ(sent.paymentProviderId, 3);
    EXPECT_EQ(sent.paymentProviderItemId, 31);
    // An absent email and an empty one are both accepted.
    EXPECT_FALSE(sent.email.has_value() && !sent.email->empty());
    EXPECT_EQ(Toasts().back(), Word("Withdrawal_successful"));
    EXPECT_EQ(gRefreshes, 1);
    EXPECT_TRUE(form->accountNoText.empty());
    EXPECT_TRUE(form->documentIdText.empty());
    EXPECT_TRUE(form->documentTypeValue.empty());
    Frames(60);  // the pop-out
    EXPECT_FALSE(Shown(form));
    EXPECT_EQ(order, (std::vector<std::string>{"refresh", "result"}));
    const auto cash = CashEvents();
    ASSERT_EQ(cash.size(), 1u);
    EXPECT_EQ(cash[0]["cashPosition"], 7);
    EXPECT_FLOAT_EQ(cash[0]["cashRevenue"].get<float>(), 2.5f);
    EXPECT_EQ(cash[0]["cashState"], "cashRevenue_True");
    // Listener and pointer are both taken back, because the list they write to ends with this
    // test.
    GlobalEvent::RemoveListener("ChangeCountryRefresh", &OnRefresh);
    gOrder = nullptr;
}

// A refusal settles the outcome, so nothing is fetched again. With no answer the server may still
// have carried out the withdrawal, so the form asks for one refresh of the information and one of
// the records.
TEST_F(WithdrawFormTest, ARefusalOrNoAnswerFailsAndTheFormStaysNoAnswerAsksForTheOutcome) {
    WithdrawalResponseData refused;
    refused.code = "5001";
    const struct {
        const char* name;
        Reply<WithdrawalResponseData> reply;
        int refreshes;
    } cases[] = {{"Refused", refused, 0}, {"NoAnswer", std::nullopt, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Analytics::ClearRecorded();
        gRefreshes = 0;
        GlobalEvent::AddListener("ChangeCountryRefresh", &OnRefresh);
        records = 0;
        api.withdrawal.next.push_back({c.reply, 2});
        UIRBWithdraw* form = OpenForm(Params("TEXT"));
        FillAll(form);
        ClickNamed(form, "btnWithdrawal");
        Frames(60);
        EXPECT_EQ(Toasts().back(), "Withdrawal fail");
        EXPECT_TRUE(Shown(form));
        EXPECT_EQ(succeeded, 0);
        EXPECT_EQ(gRefreshes, c.refreshes);
        EXPECT_EQ(records, c.refreshes);
        const auto cash = CashEvents();
        ASSERT_EQ(cash.size(), 1u);
        EXPECT_EQ(cash[0]["cashState"], "cashRevenue_False");
        // The amount is reported for a failed attempt too; cashState tells it from a success.
        EXPECT_FLOAT_EQ(cash[0]["cashRevenue"].get<float>(), 2.5f);
        EXPECT_FALSE(form->Submitting());
        GlobalEvent::RemoveListener("ChangeCountryRefresh", &OnRefresh);
        Frames(120);
    }
}

// The taps fall at frames 0, 7, 14 and 21 and the check at about frame 28, all before the reply
// due after 30 frames. Later taps are thus turned away by the running request and not by the
// button's pause.
TEST_F(WithdrawFormTest, TapsWhileARequestRunsDoNothing) {
    api.withdrawal.next.push_back({Accepted(), 30});
    UIRBWithdraw* form = OpenForm(Params("TEXT"));
    FillAll(form);
    for (int tap = 0; tap < 4; ++tap) {
        ClickNamed(form, "btnWithdrawal");
        Frames(7);  // past the button's own 0.1 s
    }
    EXPECT_TRUE(form->Submitting());
    Frames(30);
    EXPECT_EQ(api.withdrawals.size(), 1u);
    EXPECT_EQ(api.withdrawal.calls, 1);
}

TEST_F(WithdrawFormTest, WithEarningOffNothingIsSentAndTheAdErrorComesAfterTwoToFiveSeconds) {
    ADStrategyResponseData strategy;
    strategy.data.emplace().earningSwitch = 0;
    OSDataManager::Instance().SetADStrategyResponseData(strategy);
    UIRBWithdraw* form = OpenForm(Params("TEXT"));
    FillAll(form);
    ClickNamed(form, "btnWithdrawal");
    Frames(1);
    EXPECT_TRUE(SessionWindows::IsLoadingOpen());
    int frame = 0;
    // The loop gives up after 360 frames, above the upper limit of 302 checked below, so a wait
    // that does not end fails the test.
    for (; frame < 6 * 60 && form->Submitting(); ++frame) {
        if (frame % 20 == 0) ClickNamed(form, "btnWithdrawal");  // ignored while waiting
        Frames(1);
    }
    // Two to five seconds are 120 to 300 frames; two frames of slack on either side absorb the
    // steps around the loop.
    EXPECT_GE(frame, 2 * 60 - 2);
    EXPECT_LE(frame, 5 * 60 + 2);
    Frames(1);
    EXPECT_EQ(Toasts().back(), Word("adErr"));
    EXPECT_FALSE(SessionWindows::IsLoadingOpen());
    EXPECT_TRUE(api.withdrawals.empty());
    EXPECT_TRUE(form->accountNoText.empty());
}

TEST_F(WithdrawFormTest, WhatThePlayerTypesReachesNoLogLineAndNoPreference) {
    api.withdrawal.next.push_back({Accepted(), 2});
    // Starts before the form opens, so the lines from opening, typing and submitting are all
    // covered.
    engine::log::Capture capture;
    UIRBWithdraw* form = OpenForm(Params("EMAIL", "t", ThreeTypes("TEXT")));
    Input(Row(form, 2))->SetText("secret.account@example.com");
    form->fullName->SetText("Secretname Person");
    DocumentInput(form)->SetText("98765432100");
    ClickNamed(form, "btnWithdrawal");
    Frames(70);
    // Shows that the typed data really went out; without a submission the searches below would
    // prove little.
    ASSERT_EQ(api.withdrawals.size(), 1u);
    const std::string stored = OSDataManager::Instance().saveData
                                   ? wire::ToJson(*OSDataManager::Instance().saveData)
                                   : std::string();
    // Each entry is the start of a typed value or the whole of it, so "secret.account" is also
    // found where the address was cut off at the @.
    for (const char* secret : {"secret.account", "Secretname", "98765432100"}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(capture.HasPart(secret));
        for (const auto& record : platform::Analytics::Recorded())
            EXPECT_EQ(record.properties.ToJson().dump().find(secret), std::string::npos);
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
}

}  // namespace
}  // namespace zeph::testing
