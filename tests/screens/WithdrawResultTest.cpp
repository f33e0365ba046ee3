// The windows around a withdrawal in scene "Game", stepped through the player loop against a server API
// whose replies the test releases in the order it likes: the balance display's withdrawal tip, the
// result window with the group link, the record list's tabs and its stale or late replies, and the
// country switch with its rows, preselection, cached pictures and the change request.

#include "GameScreensFixture.h"
#include "TestPictures.h"
#include "cash/CellRecord.h"
#include "cash/RpInfoRoot.h"
#include "cash/SwitchItem.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "cash/WithdrawTips.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/task/CompletionSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "tests/support/SilentServerApi.h"

#include <deque>

namespace zeph::testing {
namespace {

using engine::GameObject;

// Counts ChangeCountryRefresh events. The listener is a plain function and so needs a global; the
// confirm test sets it to 0 before listening.
int gRefreshes = 0;
void OnRefresh() {
    ++gRefreshes;
}

// The operations these windows use wait until the test answers them; the rest answer nothing at once.
class HeldServerApi : public testsupport::SilentServerApi {
  public:
    template <class Request, class R>
    struct Held {
        // Requests and replies grow together in Take, so one index names a request and the reply
        // that answers it.
        std::vector<Request> requests;
        // Copies of a completion source share one result. Completing the stored copy therefore
        // wakes the coroutine that awaits its own copy, and the vector may grow meanwhile.
        std::vector<engine::CompletionSource<Reply<R>>> replies;

        // The request is recorded and its source stored before the wait begins, so a test can
        // inspect a request that has no answer yet. The coroutine stays suspended until Answer is
        // called with its index.
        engine::Task<Reply<R>> Take(Request request) {
            requests.push_back(std::move(request));
            engine::CompletionSource<Reply<R>> source;
            replies.push_back(source);
            co_return co_await source;
        }
        // An index without a request makes at() throw. Replies can be given in any order, which is
        // how the tests make an old one arrive last.
        void Answer(std::size_t index, Reply<R> reply) { replies.at(index).TrySetResult(std::move(reply)); }
    };
    Held<WithdrawalRecordRequestData, WithdrawalRecordResponseData> records;
    Held<ChangeCountryRequestData, ChangeCountryResponseData> changes;

    engine::Task<Reply<WithdrawalRecordResponseData>> WithdrawalRecord(
        WithdrawalRecordRequestData r) override {
        return records.Take(r);
    }
    engine::Task<Reply<ChangeCountryResponseData>> ChangeCountry(ChangeCountryRequestData r) override {
        return changes.Take(r);
    }
};

// Builds a reply of any type that has a code and a notice. An empty notice text leaves the notice
// absent, not present and blank.
template <class R>
R Envelope(const char* code, const char* notice = "") {
    R reply;
    reply.code = std::string(code);
    if (*notice) reply.notice.emplace().msg = std::string(notice);
    return reply;
}

// The amount has to be text that Money can parse, because the result is dereferenced unchecked.
// The creation time is fixed, as no test compares it.
WithdrawalRecordData Record(const char* country, const char* currency, int coin, const char* amount,
                            int status) {
    WithdrawalRecordData r;
    r.countryCode = std::string(country);
    r.currencyCode = std::string(currency);
    r.coin = coin;
    r.amount = *Money::Parse(amount).value;
    r.status = status;
    r.createTime = std::string("2026-12-30 10:15");
    return r;
}

WithdrawalRecordResponseData Records(std::vector<WithdrawalRecordData> list) {
    auto reply = Envelope<WithdrawalRecordResponseData>("2000");
    reply.data.emplace().record = std::move(list);
    return reply;
}

// The logo addresses use the reserved "invalid" domain, which does not resolve, so a download
// attempt reaches no real host. A count of 0 leaves the list empty.
ChangeCountryData Country(const char* code, const char* name, int logos) {
    ChangeCountryData c;
    c.countryCode = std::string(code);
    c.countryName = std::string(name);
    c.nationalFlagUrl = std::string();  // no download reaches a server
    for (int i = 0; i < logos; ++i)
        c.paymentProvidersLogoUrl.push_back("https://logo.invalid/" + std::to_string(i));
    return c;
}

class WithdrawResultTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        // The held server is in place before the session object and the game scene are created, so
        // requests made while loading go to it too.
        ServerApiLocator::Use(&api);
        OSGameManager::EnsureSessionObject();
        OSGameManager::I()->earningSwitch = true;
        LoadGame();
        SessionWindows::Reset();
    }
    // The scene goes first and the locator lets go of the server afterwards. `api` is a member of
    // this fixture, so the pointer must not stay behind when the test ends.
    void TearDown() override {
        GameScreensFixture::TearDown();
        ServerApiLocator::Use(nullptr);
    }
    // Takes hidden parents into account and treats null as not shown, unlike the ActiveSelf checks
    // elsewhere, which read the object's own flag.
    static bool Shown(const GameObject* go) { return go && go->ActiveInHierarchy(); }
    static std::string TextOf(const engine::Handle<engine::Text>& t) { return t ? t->text : "<none>"; }

    // Init sends the request for the current tab, so each call adds one entry to
    // api.records.requests.
    UIWithdrawRecord* OpenRecords() {
        UIWithdrawRecord* window = Host().OpenWindow<UIWithdrawRecord>(false);
        window->Init();
        Frames(1);
        return window;
    }
    // The lines the list shows, top first, as "country|money|status".
    static std::vector<std::string> Lines(UIWithdrawRecord* window) {
        std::vector<std::string> out;
        engine::RecyclingListView* list = window->loopScrollRect.Get();
        for (int i = 0; i < list->Count(); ++i) {
            // Lines without a cell are left out, so the result can be shorter than the list's
            // count.
            GameObject* cell = list->CellFor(i);
            auto* line = cell ? cell->GetComponent<CellRecord>() : nullptr;
            if (!line) continue;
            // The last part is the index of the status display. Coins 30000, amount 3 and status 2
            // give "BR/BRL|30000 = 3|2".
            out.push_back(TextOf(line->country) + "|" + TextOf(line->money) + "|" +
                          std::to_string(line->uISwitchChild->index()));
        }
        return out;
    }
    // Calls the button's handler directly. Tab 0 is the list under review and tab 1 the completed
    // one.
    static void ClickTab(UIWithdrawRecord* window, int tab) {
        engine::Transform* strip = window->groupTab->transform();
        strip->GetChild(tab)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
    }

    // `current` is the player's country code. The window preselects the row with that code and
    // none when the code is not listed.
    UISwitchRegin* OpenSwitch(std::vector<ChangeCountryData> countries, const char* current) {
        UISwitchRegin* window = Host().OpenWindow<UISwitchRegin>(false);
        ChangeCountryListData list;
        list.detail = std::move(countries);
        window->Init(list, current);
        Frames(1);
        return window;
    }
    // Hidden rows are included, which lets a test see that unused rows are kept.
    static std::vector<SwitchItem*> Rows(UISwitchRegin* window) {
        std::vector<SwitchItem*> rows;
        engine::Transform* content = window->content.Get();
        for (int i = 0; i < content->ChildCount(); ++i)
            rows.push_back(content->GetChild(i)->gameObject()->GetComponent<SwitchItem>());
        return rows;
    }
    // Counts the slots' own flags, so it works for a hidden row as well.
    static int ShownLogoSlots(const SwitchItem* row) {
        int shown = 0;
        engine::Transform* slots = row->goCountryItem->transform();
        for (int i = 0; i < slots->ChildCount(); ++i)
            shown += slots->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }

    HeldServerApi api;
};

// ---- the tip ----

TEST_F(WithdrawResultTest, TheTipTellsWhatIsMissingForTheFirstOptionLeft) {
    WithdrawTips* tip = Find<RpInfoRoot>()->goWithdrawTip.Get();
    tip->gameObject()->SetActive(true);
    // The expected gap is the target less the money, held at 0: 5 - 1.2 gives 3.8, and 7 against 5
    // gives 0. In the tag case a zero-width space, the bytes E2 80 8B, follows the "<", so the
    // text is no longer read as a tag. Its literal is split after the last byte because the next
    // letter, b, is also a hex digit and would be read as part of the escape.
    const struct {
        const char* name;
        const char* money;
        std::vector<std::pair<const char*, int>> options;  // amount, remainTimes
        const char* currency;
        bool shown;
        const char* difference;
        const char* target;
    } cases[] = {
        {"short of the first option",
         "1.2",
         {{"5", 1}, {"10", 1}},
         "BRL",
         true,
         "<color=#9C1717>Get another BRL </color>3.8",
         "<color=#9C1717>to withdraw BRL </color>5"},
        {"above it: never below 0",
         "7",
         {{"5", 1}},
         "BRL",
         true,
         "<color=#9C1717>Get another BRL </color>0",
         "<color=#9C1717>to withdraw BRL </color>5"},
        {"an exhausted option is skipped",
         "0.9",
         {{"0.5", 0}, {"1", 3}},
         "USD",
         true,
         "<color=#9C1717>Get another USD </color>0.1",
         "<color=#9C1717>to withdraw USD </color>1"},
        {"a currency cannot open a tag",
         "0",
         {{"2", 1}},
         "<b>",
         true,
         "<color=#9C1717>Get another <\xE2\x80\x8B"
         "b> </color>2",
         "<color=#9C1717>to withdraw <\xE2\x80\x8B"
         "b> </color>2"},
        {"every option used", "1", {{"5", 0}, {"10", 0}}, "BRL", false, nullptr, nullptr},
        {"no option at all", "1", {}, "BRL", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case can hide the tip, so it is shown again before each one and the outcome comes from
        // the event alone.
        tip->gameObject()->SetActive(true);
        WithdrawalInfoResponseData info = Envelope<WithdrawalInfoResponseData>("2000");
        info.data.emplace().currencyCode = std::string(c.currency);
        // Refers into `info`, so the options have to be filled in before `info` is copied to the
        // session object.
        auto& items = info.data->paymentProviders.emplace_back().items;
        for (const auto& [amount, left] : c.options) {
            PaymentProviderItem& item = items.emplace_back();
            item.amount = *Money::Parse(amount).value;
            item.remainTimes = left;
        }
        OSGameManager::I()->WithdrawalInfoResponseData = info;
        OSDataManager::Instance().SetUdAmount(*Money::Parse(c.money).value);
        // Sent after both the options and the balance are in place, because the tip works out its
        // texts when the event arrives.
        GlobalEvent::Dispatcher("OnFreshWithdrawTips");
        EXPECT_EQ(tip->gameObject()->ActiveSelf(), c.shown);
        // Cases that hide the tip have null as their expected texts, which must not be compared.
        if (!c.shown) continue;
        EXPECT_EQ(TextOf(tip->curDifferenceMoney), c.difference);
        EXPECT_EQ(TextOf(tip->curWithdraw), c.target);
    }
    // Without any information Init itself hides the tip; no event is needed.
    OSGameManager::I()->WithdrawalInfoResponseData.reset();
    tip->gameObject()->SetActive(true);
    tip->Init();
    EXPECT_FALSE(tip->gameObject()->ActiveSelf()) << "no withdrawal information";
}

// ---- the result window ----

TEST_F(WithdrawResultTest, TheResultWindowShowsAndOpensOnlyAWebGroupLink) {
    // An absent link and an empty one are different cases. No saved strategy keeps the link from
    // the case before, so the second case depends on the first, while an empty link replaces it
    // and hides the label.
    const struct {
        const char* name;
        std::optional<const char*> link;  // none: no saved strategy
        bool labelShown;
        const char* shownLink;
        bool opens;
    } cases[] = {
        {"a web link", "https://community.zeph.invalid/w", true, "https://community.zeph.invalid/w", true},
        {"no strategy keeps the last", std::nullopt, true, "https://community.zeph.invalid/w", true},
        {"a script address is shown, not opened", "javascript:alert(1)", true, "javascript:alert(1)", false},
        {"a store address is not a group link", "market://details?id=x", true, "market://details?id=x",
         false},
        {"an empty link hides the label", "", false, "", false},
    };
    UIWithdrawSuccess* window = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first, so the case without a link really runs with no strategy saved.
        OSDataManager::Instance().SetADStrategyResponseData(std::nullopt);
        if (c.link) {
            ADStrategyResponseData strategy;
            strategy.data.emplace().groupLink = std::string(*c.link);
            OSDataManager::Instance().SetADStrategyResponseData(strategy);
        }
        window = Host().OpenWindow<UIWithdrawSuccess>(true);
        window->Init();
        Frames(2);
        EXPECT_EQ(Shown(window->linkLabel->gameObject()), c.labelShown);
        // The bar to tap goes with the label: an empty link leaves nothing to see or tap.
        for (const engine::Button* b : window->GetComponentsInChildren<engine::Button>(true)) {
            if (b->gameObject()->Name() == "btnLink") {
                EXPECT_EQ(Shown(b->gameObject()), c.labelShown);
            }
        }
        // The link is stored and shown even when tapping it opens nothing; the check on its kind
        // comes with the tap.
        EXPECT_EQ(window->link, c.shownLink);
        // Opened addresses add up over the cases, so the growth is compared: one more for a web
        // address, none for the others.
        const std::size_t before = engine::Platform::OpenedUrls().size();
        ClickNamed(window, "btnLink");
        ASSERT_EQ(engine::Platform::OpenedUrls().size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(engine::Platform::OpenedUrls().back(), c.shownLink);
        }
        ClickNamed(window, "btnClose");
        Frames(60);
        EXPECT_FALSE(window->gameObject()->ActiveSelf());
    }
}

// ---- the record list ----

TEST_F(WithdrawResultTest, EachTabAsksItsStatusAndTheWindowShowsOnTheFirstReply) {
    UIWithdrawRecord* window = OpenRecords();
    ASSERT_EQ(api.records.requests.size(), 1u);
    // Tab numbers and status numbers differ: tab 0 asks for status 2 and tab 1 for status 1.
    EXPECT_EQ(api.records.requests[0].status, 2) << "the first tab is under review";
    EXPECT_EQ(api.records.requests[0].pageNum, 0);
    EXPECT_EQ(api.records.requests[0].pageSize, 0);
    EXPECT_FALSE(window->gameObject()->ActiveSelf()) << "hidden until the reply";
    api.records.Answer(0,
                       Records({Record("BR", "BRL", 30000, "3", 2), Record("ID", "IDR", 500, "15000", 2)}));
    Frames(2);
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"BR/BRL|30000 = 3|2", "ID/IDR|500 = 15000|2"}));

    const struct {
        int tab;
        int status;
    } tabs[] = {{1, 1}, {0, 2}, {1, 1}};
    for (const auto& t : tabs) {
        ClickTab(window, t.tab);
        EXPECT_EQ(window->curPage, t.tab);
        EXPECT_EQ(api.records.requests.back().status, t.status) << "tab " << t.tab;
        // The newest request has the highest index, so this answers the tab just clicked.
        api.records.Answer(api.records.replies.size() - 1, Records({}));
        Frames(1);
    }
    // The line of the selected tab is the one shown.
    engine::Transform* strip = window->groupTab->transform();
    EXPECT_FALSE(strip->GetChild(0)->Find("line")->gameObject()->ActiveSelf());
    EXPECT_TRUE(strip->GetChild(1)->Find("line")->gameObject()->ActiveSelf());
    EXPECT_EQ(strip->GetChild(1)->Find("Txt")->gameObject()->GetComponentInChildren<engine::Text>(true)->text,
              "Completed");

    // Opened again, the same window fetches the tab chosen last.
    ClickNamed(window, "btnClose");
    Frames(60);
    window = OpenRecords();
    EXPECT_EQ(api.records.requests.back().status, 1);
}

// Requests are numbered in the order sent: 0 on opening, then 1 to 4 for the four tab clicks.
// Replies are released out of order to show that records are taken from the latest request alone,
// while a notice is shown even from an older one.
TEST_F(WithdrawResultTest, OnlyTheLatestRequestsReplyIsShownAndNothingAfterTheWindowCloses) {
    UIWithdrawRecord* window = OpenRecords();  // request 0: tab 0
    api.records.Answer(0, Records({Record("BR", "BRL", 30000, "3", 2)}));
    Frames(2);
    ClickTab(window, 1);  // request 1
    ClickTab(window, 0);  // request 2
    ASSERT_EQ(api.records.requests.size(), 3u);
    // The newest request is answered first, so the reply to request 1 below is already out of date
    // when it comes.
    api.records.Answer(2, Records({Record("BR", "BRL", 10000, "1", 2), Record("BR", "BRL", 20000, "2", 2)}));
    Frames(1);
    // The completed tab's reply lands last, with a notice: the notice shows, its records do not.
    auto late = Records({Record("BR", "BRL", 99999, "9.99", 1)});
    late.notice.emplace().msg = std::string("Paid yesterday");
    api.records.Answer(1, late);
    Frames(1);
    EXPECT_EQ(window->curPage, 0);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"BR/BRL|10000 = 1|2", "BR/BRL|20000 = 2|2"}));
    EXPECT_EQ(SessionWindows::ShownMessages().back(), "Paid yesterday");

    // A failure still shows the window, with the lines it had, and toasts the notice.
    ClickTab(window, 1);
    // Request 3 is the latest but failed, so the two lines from request 2 stay although the tab
    // has changed.
    api.records.Answer(3, Envelope<WithdrawalRecordResponseData>("5000", "Try again later"));
    Frames(1);
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    EXPECT_EQ(Lines(window).size(), 2u);
    EXPECT_EQ(SessionWindows::ShownMessages().back(), "Try again later");

    // A reply after the window closed neither pops it in again nor changes its lines.
    ClickTab(window, 0);
    ClickNamed(window, "btnClose");
    Frames(60);
    ASSERT_FALSE(window->gameObject()->ActiveSelf());
    // Request 4 is the latest, so its number alone would let the reply through; here the closed
    // window is what keeps it out. The two records stay as they were.
    api.records.Answer(4, Records({Record("ID", "IDR", 1, "1", 2)}));
    Frames(2);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    EXPECT_EQ(window->records.size(), 2u);
}

TEST_F(WithdrawResultTest, TheSameCountRefreshesTheLinesInPlaceAndAnotherCountRebuildsThem) {
    UIWithdrawRecord* window = OpenRecords();
    api.records.Answer(0, Records({Record("BR", "BRL", 1, "1", 2), Record("BR", "BRL", 2, "2", 2)}));
    Frames(2);
    GameObject* first = window->loopScrollRect->CellFor(0);
    ASSERT_NE(first, nullptr);
    ClickTab(window, 1);
    api.records.Answer(1, Records({Record("ID", "IDR", 3, "3", 1), Record("ID", "IDR", 4, "4", 1)}));
    Frames(2);
    EXPECT_EQ(window->loopScrollRect->CellFor(0), first) << "the same lines, refilled";
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"ID/IDR|3 = 3|1", "ID/IDR|4 = 4|1"}));
    EXPECT_EQ(window->lastCount, 2);
    ClickTab(window, 0);
    // One record after two changes the count, so the list is built anew and lastCount drops to 1.
    api.records.Answer(2, Records({Record("US", "USD", 5, "0.05", 2)}));
    Frames(2);
    EXPECT_EQ(window->lastCount, 1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"US/USD|5 = 0.05|2"}));
}

// ---- the country switch ----

TEST_F(WithdrawResultTest, RowsAreReusedAndThePlayersCountryIsPreselected) {
    UISwitchRegin* window = OpenSwitch(
        {Country("US", "United States", 1), Country("BR", "Brasil", 2), Country("ID", "Indonesia", 2),
         Country("RU", "Russia", 1), Country("PH", "Philippines", 2)},
        "BR");
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    std::vector<SwitchItem*> rows = Rows(window);
    ASSERT_EQ(rows.size(), 5u);
    const char* names[] = {"United States/US", "Brasil/BR", "Indonesia/ID", "Russia/RU", "Philippines/PH"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->gameObject()->ActiveSelf());
        EXPECT_EQ(TextOf(rows[i]->countryTxt), names[i]);
        // Exactly one row, the second, may be on, which also shows that the first row is not
        // chosen by default.
        EXPECT_EQ(rows[i]->toggle->isOn(), i == 1);
        EXPECT_EQ(rows[i]->select->ActiveSelf(), i == 1) << "the marker follows the preselection";
    }
    EXPECT_EQ(ShownLogoSlots(rows[1]), 2);
    EXPECT_TRUE(window->hasSelection);
    EXPECT_EQ(window->curToChangeCountryCode, "BR");

    // Tapping another row chooses it: its marker shows, the other's hides.
    rows[2]->toggle->SetIsOn(true);
    EXPECT_EQ(window->curToChangeCountryCode, "ID");
    EXPECT_TRUE(rows[2]->select->ActiveSelf());
    EXPECT_FALSE(rows[1]->select->ActiveSelf());

    // Three countries after five: rows 4 and 5 hidden, none destroyed; a row now without logos shows no slot.
    window = OpenSwitch(
        {Country("US", "United States", 1), Country("MX", "Mexico", 0), Country("BR", "Brasil", 2)}, "US");
    rows = Rows(window);
    // The count stays at five because Rows includes hidden ones; just the first three are in use
    // now.
    ASSERT_EQ(rows.size(), 5u);
    const bool shown[] = {true, true, true, false, false};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->gameObject()->ActiveSelf(), shown[i]) << i;
    EXPECT_EQ(TextOf(rows[1]->countryTxt), "Mexico/MX");
    // Row 1 showed Brasil with two logos in the first opening, so both slots have to be hidden
    // again when Mexico takes it over.
    EXPECT_EQ(ShownLogoSlots(rows[1]), 0) << "the row had two logos before";
    EXPECT_TRUE(rows[0]->select->ActiveSelf());
    // This row was switched on for Indonesia before and now holds Brasil, so its toggle has to be
    // reset as it is refilled.
    EXPECT_FALSE(rows[2]->toggle->isOn()) << "an earlier opening's choice is not kept";
}

TEST_F(WithdrawResultTest, CachedFlagsAndLogosAreUsedWithoutDownloads) {
    // The three pictures have different widths, 96, 120 and 110, so a size check also tells which
    // picture was used.
    auto flag = Picture("flag", 96, 64);
    auto logo0 = Picture("logo0", 120, 56);
    auto logo1 = Picture("logo1", 110, 50);
    SpriteData cached;
    cached.sprite = flag;
    cached.spritePay = {logo0, logo1};
    // The cache is keyed by country code and has to be filled before the window opens and fills
    // its rows.
    OSGameManager::I()->spList["BR"] = cached;
    UISwitchRegin* window = OpenSwitch({Country("BR", "Brasil", 2)}, "BR");
    SwitchItem* row = Rows(window)[0];
    EXPECT_EQ(row->iconCountry->sprite, flag);
    // The flag's box takes the width of the picture itself, here 96; the second logo's is checked
    // against 110 in the same way.
    EXPECT_FLOAT_EQ(engine::EnsureRectTransform(row->iconCountry->gameObject())->sizeDelta().x, 96);
    engine::Transform* slots = row->goCountryItem->transform();
    // There may be more slots than logos, so a minimum is asked for before slots 0 and 1 are read.
    ASSERT_GE(slots->ChildCount(), 2);
    EXPECT_EQ(slots->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite, logo0);
    EXPECT_EQ(slots->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite, logo1);
    EXPECT_FLOAT_EQ(engine::EnsureRectTransform(slots->GetChild(1)->gameObject())->sizeDelta().x, 110);
}

TEST_F(WithdrawResultTest, ConfirmSendsTheChoiceOnceAndClosesOnlyOnSuccess) {
    gRefreshes = 0;
    GlobalEvent::AddListener("ChangeCountryRefresh", &OnRefresh);
    UISwitchRegin* window = OpenSwitch({Country("BR", "Brasil", 1), Country("ID", "Indonesia", 1)}, "BR");
    Rows(window)[1]->toggle->SetIsOn(true);
    ClickNamed(window, "btnConfirm");
    // The first request has no answer yet, so this tap falls while the window is busy and must not
    // add a second one.
    ClickNamed(window, "btnConfirm");  // a double tap
    Frames(1);
    ASSERT_EQ(api.changes.requests.size(), 1u) << "one request while one is on its way";
    EXPECT_EQ(api.changes.requests[0].countryCode, "ID");

    // Refused: the notice shows, the window stays, and the request is over.
    api.changes.Answer(0, Envelope<ChangeCountryResponseData>("4000", "This country is not available."));
    Frames(2);
    EXPECT_EQ(SessionWindows::ShownMessages().back(), "This country is not available.");
    EXPECT_TRUE(window->gameObject()->ActiveSelf());
    // The busy state has to end with a refusal too, or the second confirmation below would send
    // nothing.
    EXPECT_FALSE(window->Busy());
    EXPECT_EQ(gRefreshes, 0);

    ClickNamed(window, "btnConfirm");
    Frames(1);
    ASSERT_EQ(api.changes.requests.size(), 2u);
    api.changes.Answer(1, Envelope<ChangeCountryResponseData>("2000"));
    // Covers the reply and the window's closing animation, after which it has to be inactive.
    Frames(60);
    EXPECT_EQ(gRefreshes, 1);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
}

TEST_F(WithdrawResultTest, ConfirmWithNoRowChosenSendsNothing) {
    UISwitchRegin* window = OpenSwitch({Country("BR", "Brasil", 1)}, "BR");
    EXPECT_EQ(window->curToChangeCountryCode, "BR");
    // Opened again for a player whose country is not listed: the earlier choice does not carry over.
    window = OpenSwitch({Country("BR", "Brasil", 1), Country("ID", "Indonesia", 1)}, "US");
    EXPECT_FALSE(window->hasSelection);
    ClickNamed(window, "btnConfirm");
    Frames(1);
    EXPECT_TRUE(api.changes.requests.empty());
    // Choosing a row by hand makes the same button send one request, so the earlier silence came
    // from the missing choice.
    Rows(window)[0]->toggle->SetIsOn(true);
    ClickNamed(window, "btnConfirm");
    Frames(1);
    ASSERT_EQ(api.changes.requests.size(), 1u);
    EXPECT_EQ(api.changes.requests[0].countryCode, "BR");
    // Answers the open request, so no coroutine is left waiting when the scene is torn down.
    api.changes.Answer(0, Envelope<ChangeCountryResponseData>("2000"));
    Frames(2);
}

}  // namespace
}  // namespace zeph::testing
