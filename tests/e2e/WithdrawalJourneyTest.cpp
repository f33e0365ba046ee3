// A withdrawal as the player makes it, against the local game server over TLS, in a headless scene with
// the window host, the cash toasts and every withdrawal window, stepped through the player loop: the
// screen hidden until its information, a row chosen, the form filled and submitted, the order under
// review and the balance mirrored, the result window, the record tabs before and after the server
// settles it; an option the server says is used up; a withdrawal whose answer comes too late, sent once;
// earning off; double taps; a country change; an old country's information landing last. The server's
// request log, the session store and the preference file are read afterwards, and none holds what the
// player typed.

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "cash/CashWindows.h"
#include "cash/CountryCode.h"
#include "cash/SwitchItem.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "cash/UIRBWithdraw.h"
#include "cash/UIRBWithdrawCash.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawCashItem.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/net/Net.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "i18n/I18N.h"
#include "i18n/TextKeys.h"
#include "online/AdFacadeSlots.h"
#include "online/OSDataManager.h"
#include "online/OSDataSave.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tests/support/StepFrames.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace zeph::e2e {
namespace {

using engine::GameObject;

constexpr const char* kScene = "WithdrawalJourney";
// What the player types: none of it may reach a log line, the session store or the preference file.
constexpr const char* kAccount = "chave-pix-7f3a91";
constexpr const char* kFullName = "Ana Quintela Typed";
constexpr const char* kDocument = "52998224725";

class WithdrawalJourneyTest : public LocalServerTest {
  protected:
    WithdrawalJourneyTest() { servePictures_ = true; }
    void SetUp() override {
        LocalServerTest::SetUp();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        GlobalEvent::RemoveAll();
        // A store this test can read back, and a preference file of its own.
        const auto device = OSDataManager::Instance().deviceInfo;
        store_ = std::make_shared<MemoryPrefsStore>();
        PrefsJsonStore::Instance().SetStore(store_);
        OSDataManager::Destroy();
        OSDataManager::Instance().Init();
        OSDataManager::Instance().deviceInfo = device;
        OSDataManager::Instance().deviceInfo->locale = "pt_BR";
        engine::Prefs::Open(folder_.Path() / "prefs.sqlite");

        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        engine::RenderSystem::Init(def);
        engine::UI::SetScreenSize(1080, 2400);
        ServerApiLocator::Use(api_.get());
        RegisterScreenTemplates();
        engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
            GameObject* canvasObject = GameObject::Create("UI Canvas", nullptr);
            canvasObject->AddComponent<engine::Canvas>();
            auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
            scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = {1080.0f, 2400.0f};
            GameObject* hostObject = GameObject::Create("UIManager", canvasObject);
            engine::RectTransform* rt = engine::EnsureRectTransform(hostObject);
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
            auto* host = hostObject->AddComponent<UIManager>();
            host->mTemplateList = {"UIRBWithdrawCash",  "UIRBWithdraw",     "UIGuideTutorial",
                                   "UIWithdrawSuccess", "UIWithdrawRecord", "UISwitchRegin"};
            engine::Templates::Instantiate("CashLayer", canvasObject->transform());
        });
        InstallCashWindows();
        InstallWithdrawWindows();
        OSGameManager::EnsureSessionObject();
        engine::SceneManager::LoadScene(kScene);
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        ASSERT_NE(OSGameManager::I(), nullptr);
    }
    void TearDown() override {
        engine::Frame::ResetWorld();
        engine::SceneManager::UnregisterScene(kScene);
        engine::PlayerLoop::Shutdown();
        engine::RenderSystem::Shutdown();
        ServerApiLocator::Use(nullptr);
        CashWindows::Current() = CashWindows{};
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        GlobalEvent::RemoveAll();
        engine::Application::Reset();
        engine::Prefs::Close();
        LocalServerTest::TearDown();
    }

    static bool RunUntil(const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(20)) {
        return testsupport::StepFramesUntil(done, limit);
    }
    static void Frames(int n) { testsupport::StepFrames(n); }
    static UIManager& Host() { return *UIManager::Instance(); }
    template <class T>
    static T* Window() {
        return Host().gameObject()->GetComponentInChildren<T>(true);
    }
    template <class T>
    static bool Shown() {
        const T* w = Window<T>();
        return w && w->gameObject()->ActiveSelf();
    }
    static void Click(engine::Component* window, std::string_view name) {
        for (engine::Button* b : window->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (b->gameObject()->Name() == name) {
                b->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        UIRBTipsCtr* host = UIRBTipsCtr::I();
        if (!host || !host->trsRoot) return texts;
        for (UIRBMsgTip* tip : host->trsRoot->gameObject()->GetComponentsInChildren<UIRBMsgTip>(false))
            texts.push_back(tip->txtInfo ? tip->txtInfo->text : std::string());
        return texts;
    }
    static bool Toasted(std::string_view text) {
        const auto all = Toasts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static std::string Word(std::string_view key) { return I18N::Instance().GetValue(key); }

    // Logs in, keeps the strategy the server hands out (earning on), and gives the player `coin` coins.
    void Player(std::int64_t coin, bool earning = true) {
        const auto login = Answer(api_->Login());
        ASSERT_TRUE(login && login->data);
        ASSERT_TRUE(server_->SetCoins(login->data->userNo.value_or(""), coin));
        ADStrategyRequestData ask;
        ask.scene = std::string("START");
        auto strategy = Answer(api_->Strategy(ask));
        ASSERT_TRUE(strategy && strategy->data);
        strategy->data->earningSwitch = earning ? 1 : 0;
        OSDataManager::Instance().SetADStrategyResponseData(*strategy);
    }
    // Opens the screen as the balance display does and waits for it to show.
    UIRBWithdrawCash* OpenScreen() {
        CashWindows::OpenWithdraw();
        UIRBWithdrawCash* screen = Window<UIRBWithdrawCash>();
        EXPECT_NE(screen, nullptr);
        EXPECT_FALSE(screen && screen->gameObject()->ActiveSelf()) << "hidden until the information";
        EXPECT_TRUE(RunUntil([&] { return screen && screen->gameObject()->ActiveSelf(); }));
        Frames(12);  // the buttons take clicks a moment after binding
        return screen;
    }
    static std::vector<UIWithdrawCashItem*> Rows(UIRBWithdrawCash* screen) {
        std::vector<UIWithdrawCashItem*> rows;
        engine::Transform* parent = screen->uIWithdrawCashRootWithItems->goContent_trans->transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            GameObject* row = parent->GetChild(i)->gameObject();
            if (row->ActiveSelf()) rows.push_back(row->GetComponent<UIWithdrawCashItem>());
        }
        return rows;
    }
    // Chooses row `row`, presses withdraw and fills the form of the PIX provider.
    UIRBWithdraw* FillForm(UIRBWithdrawCash* screen, int row) {
        Rows(screen).at(static_cast<std::size_t>(row))->toggle->SetIsOn(true);
        Click(screen, "btnWithdrawCash");
        Frames(12);
        UIRBWithdraw* form = Window<UIRBWithdraw>();
        EXPECT_TRUE(form && form->gameObject()->ActiveSelf());
        if (!form) return nullptr;
        for (engine::InputField* field :
             form->gameObject()->GetComponentsInChildren<engine::InputField>(false)) {
            if (field == form->fullName.Get()) {
                field->SetText(kFullName);
            } else if (field->transform()->Parent()->gameObject()->Name().find("ocument") !=
                           std::string::npos ||
                       field->gameObject()->GetComponentInParent<UISwitchChild>(true) != nullptr) {
                field->SetText(kDocument);
            } else {
                field->SetText(kAccount);
            }
        }
        return form;
    }
    // The names on the provider tabs shown, in order.
    static std::vector<std::string> ShownTabs(UIRBWithdrawCash* screen) {
        std::vector<std::string> names;
        engine::Transform* tabs = screen->uIWithdrawCashRootWithItems->countryGroup->transform();
        for (int i = 0; i < tabs->ChildCount(); ++i) {
            GameObject* tab = tabs->GetChild(i)->gameObject();
            if (tab->ActiveSelf()) names.push_back(tab->GetComponent<CountryCode>()->countryTxt->text);
        }
        return names;
    }
    std::size_t Obtains() const { return RequestsTo("/withdrawal/obtain").size(); }

    // Nothing the player typed is in a log line, the session store or the preference file.
    void ExpectTypedDataNowhere() {
        engine::Prefs::Save();
        std::ifstream file(folder_.Path() / "prefs.sqlite", std::ios::binary);
        const std::string prefs((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const char* typed : {kAccount, kFullName, kDocument}) {
            for (const auto& line : capture_->Lines())
                EXPECT_EQ(line.text.find(typed), std::string::npos) << "logged: " << line.text;
            EXPECT_EQ(store_->GetString(PrefsJsonStore::Key<OSDataSave>(OSDataManager::kPrefix)).find(typed),
                      std::string::npos)
                << typed;
            EXPECT_EQ(prefs.find(typed), std::string::npos) << typed;
        }
    }

    testsupport::TempFolder folder_;
    std::shared_ptr<MemoryPrefsStore> store_;
};

TEST_F(WithdrawalJourneyTest, AWithdrawalBecomesAnOrderUnderReviewThenCompleted) {
    Player(5'000'000);  // 25 reais
    UIRBWithdrawCash* screen = OpenScreen();
    auto& content = *screen->uIWithdrawCashRootWithItems.Get();
    EXPECT_EQ(content.rnBalanceMoney->text, "BRL 25");
    ASSERT_EQ(Rows(screen).size(), 5u) << "PIX has five options";
    UIRBWithdraw* form = FillForm(screen, 1);  // 0.5 reais, 100000 coins
    ASSERT_NE(form, nullptr);
    Click(form, "btnWithdrawal");
    Click(form, "btnWithdrawal");  // a double tap
    ASSERT_TRUE(RunUntil([&] { return Shown<UIWithdrawSuccess>(); }));
    EXPECT_EQ(Obtains(), 1u) << "one request for two taps";
    const auto obtain = RequestsTo("/withdrawal/obtain").at(0);
    EXPECT_EQ(obtain.body["accountNo"], kAccount);
    EXPECT_EQ(obtain.body["fullName"], kFullName);
    EXPECT_EQ(obtain.body["documentType"], "CPF");
    EXPECT_EQ(obtain.body["paymentProviderItemId"], 11);
    EXPECT_TRUE(Toasted(Word(text_keys::Withdrawal_successful)));
    EXPECT_EQ(Window<UIWithdrawSuccess>()->link, "https://community.zeph.invalid/withdrawals");

    // The refetch after the withdrawal mirrors the new balance.
    ASSERT_TRUE(RunUntil([&] { return OSDataManager::Instance().GetUdCoin() == 4'900'000; }));
    EXPECT_EQ(content.rnBalanceMoney->text, "BRL 24.5");

    CashWindows::OpenWithdrawRecord();
    UIWithdrawRecord* records = Window<UIWithdrawRecord>();
    ASSERT_TRUE(RunUntil([&] { return records->gameObject()->ActiveSelf() && !records->records.empty(); }));
    EXPECT_EQ(records->records.at(0).status, 2);
    const int orderId = records->records.at(0).orderId;
    ASSERT_TRUE(server_->SettleOrder(orderId, 1));
    records->groupTab->transform()
        ->GetChild(1)
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return !records->records.empty() && records->records.at(0).status == 1; }));
    EXPECT_EQ(records->records.at(0).orderId, orderId);
    EXPECT_EQ(RequestsTo("/withdrawal/record").back().body["status"], 1);
    ExpectTypedDataNowhere();
}

TEST_F(WithdrawalJourneyTest, WithTheDebugSwitchOnTheWithdrawalsBodyIsStillLoggedInNoForm) {
    struct DebugDetails {
        DebugDetails() { engine::log::SetDebugDetails(true); }
        ~DebugDetails() { engine::log::SetDebugDetails(false); }
    } on;
    Player(5'000'000);
    UIRBWithdrawCash* screen = OpenScreen();
    UIRBWithdraw* form = FillForm(screen, 1);
    ASSERT_NE(form, nullptr);
    Click(form, "btnWithdrawal");
    ASSERT_TRUE(RunUntil([&] { return Shown<UIWithdrawSuccess>(); }));
    const auto lines = capture_->Lines();
    // The switch is on: other exchanges are logged in full, not by length.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& l) {
        return l.text.find("\"responseData\"") != std::string::npos &&
               l.text.find(" bytes\"") == std::string::npos;
    }));
    // The encrypted body as it went out: no piece of it in any line.
    const std::string sent = RequestsTo("/withdrawal/obtain").at(0).rawBody;
    ASSERT_GT(sent.size(), 64u);
    for (const std::size_t at : {std::size_t{0}, sent.size() / 2, sent.size() - 24}) {
        const std::string piece = sent.substr(at, 24);
        for (const auto& line : lines) EXPECT_EQ(line.text.find(piece), std::string::npos) << line.text;
    }
    ExpectTypedDataNowhere();
}

TEST_F(WithdrawalJourneyTest, AnOptionTheServerSaysIsUsedUpIsRefusedWithItsNotice) {
    Player(5'000'000);
    UIRBWithdrawCash* screen = OpenScreen();
    // Meanwhile the once-only option is used elsewhere: the screen still offers it.
    WithdrawalRequestData elsewhere;
    elsewhere.accountNo = std::string("other");
    elsewhere.fullName = std::string("Other");
    elsewhere.documentType = std::string("CPF");
    elsewhere.documentId = std::string("1");
    elsewhere.paymentProviderId = 1;
    elsewhere.paymentProviderItemId = 10;
    ASSERT_EQ(Answer(api_->Withdrawal(elsewhere))->code, "2000");
    UIRBWithdraw* form = FillForm(screen, 0);
    ASSERT_NE(form, nullptr);
    Click(form, "btnWithdrawal");
    ASSERT_TRUE(RunUntil([&] { return Obtains() == 2 && !form->Submitting(); }));
    Frames(2);
    EXPECT_EQ(RequestsTo("/withdrawal/obtain").back().code, "4302");
    ASSERT_FALSE(SessionWindows::ShownMessages().empty());
    EXPECT_EQ(SessionWindows::ShownMessages().back(), "You have used up this withdrawal option.");
    EXPECT_TRUE(Toasted("Withdrawal fail"));
    EXPECT_TRUE(form->gameObject()->ActiveSelf()) << "the form stays";
    EXPECT_FALSE(Shown<UIWithdrawSuccess>());
    ExpectTypedDataNowhere();
}

TEST_F(WithdrawalJourneyTest, ASlowWithdrawalIsSentOnceFailsAndTheOrderItMadeShowsUpAfterwards) {
    Player(5'000'000);
    // Attempts that give up after a second: the server takes the order and answers only after three.
    UseAttemptTimeout(1.0);
    ServerApiLocator::Use(api_.get());
    UIRBWithdrawCash* screen = OpenScreen();
    UIRBWithdraw* form = FillForm(screen, 1);
    ASSERT_NE(form, nullptr);
    CashWindows::OpenWithdrawRecord();  // the record list is open behind the form
    UIWithdrawRecord* records = Window<UIWithdrawRecord>();
    ASSERT_TRUE(RunUntil([&] { return records->gameObject()->ActiveSelf(); }));
    const std::size_t recordFetches = RequestsTo("/withdrawal/record").size();
    const std::size_t infoFetches = RequestsTo("/withdrawal/info").size();
    SetScenario(
        R"({"rules": [{"path": "/withdrawal/obtain", "kind": "timeout", "count": 4, "delayMs": 3000}]})");
    Click(form, "btnWithdrawal");
    ASSERT_TRUE(RunUntil([&] { return Obtains() == 1 && !form->Submitting(); }));
    EXPECT_TRUE(Toasted("Withdrawal fail"));
    EXPECT_FALSE(Shown<UIWithdrawSuccess>());
    // What the server holds now is fetched again: the balance it took and the order under review.
    ASSERT_TRUE(RunUntil([&] { return OSDataManager::Instance().GetUdCoin() == 4'900'000; }));
    EXPECT_GT(RequestsTo("/withdrawal/info").size(), infoFetches);
    ASSERT_TRUE(RunUntil([&] {
        return RequestsTo("/withdrawal/record").size() > recordFetches && records->records.size() == 1;
    }));
    EXPECT_EQ(records->records.at(0).status, 2);
    // Past the time the held answer comes back, the order was still sent once only.
    RunUntil([] { return false; }, std::chrono::seconds(3));
    EXPECT_EQ(Obtains(), 1u);
    ExpectTypedDataNowhere();
}

TEST_F(WithdrawalJourneyTest, WithEarningOffNothingIsSentAndTheErrorComesAfterTwoToFiveSeconds) {
    Player(5'000'000, false);
    UIRBWithdrawCash* screen = OpenScreen();
    UIRBWithdraw* form = FillForm(screen, 1);
    ASSERT_NE(form, nullptr);
    Click(form, "btnWithdrawal");
    Click(form, "btnWithdrawal");
    // On the frame clock: nothing before 2 s, the error by 5 s.
    int frames = 0;
    while (!Toasted(Word(text_keys::adErr)) && frames < 6 * 60) {
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        ++frames;
    }
    EXPECT_GE(frames, 2 * 60);
    EXPECT_LE(frames, 5 * 60 + 1);
    EXPECT_EQ(Obtains(), 0u);
    ExpectTypedDataNowhere();
}

TEST_F(WithdrawalJourneyTest, ACountryChangeRefetchesInTheNewCurrencyAndAnOldReplyLandingLastIsDropped) {
    Player(5'000'000);
    UIRBWithdrawCash* screen = OpenScreen();
    auto& content = *screen->uIWithdrawCashRootWithItems.Get();
    EXPECT_EQ(OSGameManager::I()->currencyCode, "BRL");
    content.OnButtonClickSwitch();  // the country button
    ASSERT_TRUE(RunUntil([&] { return Shown<UISwitchRegin>(); }));
    UISwitchRegin* change = Window<UISwitchRegin>();
    engine::Transform* rows = change->content.Get();
    SwitchItem* indonesia = nullptr;
    for (int i = 0; i < rows->ChildCount(); ++i) {
        auto* row = rows->GetChild(i)->gameObject()->GetComponent<SwitchItem>();
        if (row && row->countryCode == "ID") indonesia = row;
    }
    ASSERT_NE(indonesia, nullptr);
    indonesia->toggle->SetIsOn(true);
    Click(change, "btnConfirm");
    ASSERT_TRUE(RunUntil([&] { return OSGameManager::I()->currencyCode == "IDR"; }));
    EXPECT_EQ(OSGameManager::I()->countrycode, "ID");
    EXPECT_EQ(content.switchCity->text, "ID/IDR");
    EXPECT_EQ(content.rnBalanceMoney->text, "IDR 50000");  // 5,000,000 coins at 100 a rupiah
    EXPECT_EQ(RequestsTo("/user/changeCountry").at(0).body["countryCode"], "ID");
    // Indonesia's providers and their options took the place of Brazil's, in rupiah.
    EXPECT_EQ(ShownTabs(screen), (std::vector<std::string>{"DANA", "OVO"}));
    const auto expectRows = [&](const char* provider) {
        const auto rows = Rows(screen);
        ASSERT_EQ(rows.size(), 4u) << provider;
        const char* amounts[] = {"100", "1000", "10000", "50000"};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->paymentProviders.name, provider);
            EXPECT_EQ(rows[i]->data.currencyCode, "IDR");
            EXPECT_EQ(rows[i]->data.amount.ToString(), amounts[i]);
        }
    };
    expectRows("DANA");
    Click(content.countryGroup->transform()->GetChild(1)->gameObject()->GetComponent<CountryCode>(),
          "goCountryItem(Clone)");
    Frames(2);
    expectRows("OVO");

    // Back to Brazil, but the first refetch (still Indonesia) is held and lands after the second.
    SetScenario(
        R"({"rules": [{"path": "/withdrawal/info", "kind": "timeout", "count": 1, "delayMs": 1500}]})");
    const std::size_t infos = RequestsTo("/withdrawal/info").size();
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    // The server has taken (and answered, held back) the first refetch before the country changes.
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("/withdrawal/info").size() == infos + 1; }));
    ChangeCountryRequestData back;
    back.countryCode = std::string("BR");
    ASSERT_EQ(Answer(api_->ChangeCountry(back))->code, "2000");
    GlobalEvent::Dispatcher("ChangeCountryRefresh");
    ASSERT_TRUE(RunUntil([&] {
        const auto infos = RequestsTo("/withdrawal/info");
        return infos.size() >= 2 && engine::Net::InFlight() == 0;
    }));
    Frames(5);
    EXPECT_EQ(content.switchCity->text, "BR/BRL");
    EXPECT_EQ(OSGameManager::I()->currencyCode, "BRL");
    EXPECT_EQ(OSGameManager::I()->countrycode, "BR");
}

TEST_F(WithdrawalJourneyTest, TheCountryButtonShowsTheFlagWhenOnlyTheCountrysLogoWasCached) {
    Player(5'000'000);
    // The start-up prefetch caches Brazil with the first provider's logo and no flag.
    OSGameManager* session = OSGameManager::I();
    session->PrefetchWithdrawInfo().Forget(session->Watch());
    ASSERT_TRUE(RunUntil([&] {
        const auto it = session->spList.find("BR");
        return it != session->spList.end() && !it->second.spritePay.empty();
    }));
    ASSERT_EQ(session->spList["BR"].sprite, nullptr);
    UIRBWithdrawCash* screen = OpenScreen();
    engine::Image* flag = screen->uIWithdrawCashRootWithItems->iconCountry.Get();
    ASSERT_TRUE(RunUntil([&] { return flag->sprite != nullptr; })) << "no flag on the country button";
    const std::string flagUrl = server_->Url("/static/img/flag_BR.png");
    EXPECT_EQ(flag->sprite->name, flagUrl);
    EXPECT_EQ(RequestsTo("/static/img/flag_BR.png").size(), 1u);
    EXPECT_FLOAT_EQ(engine::EnsureRectTransform(flag->gameObject())->sizeDelta().x, 96);
    // Cached now: the next opening shows it without a download.
    EXPECT_EQ(session->spList["BR"].sprite, flag->sprite);
    screen->Close();
    Frames(40);
    screen = OpenScreen();
    EXPECT_EQ(screen->uIWithdrawCashRootWithItems->iconCountry->sprite->name, flagUrl);
    EXPECT_EQ(RequestsTo("/static/img/flag_BR.png").size(), 1u);
}

}  // namespace
}  // namespace zeph::e2e
