// The windows after a withdrawal against the local game server over TLS, in a headless scene with the
// window host, stepped through the player loop: the result window with the strategy's group link, the
// record list's two tabs before and after the server settles the order (and an earlier tab's reply that
// lands last), and the country switch with the flags and logos it downloads and the change it asks for.
// Screenshots of each are left under the build folder (withdraw-*.png) for a person to look at.

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "cash/CellRecord.h"
#include "cash/SwitchItem.h"
#include "cash/UISwitchRegin.h"
#include "cash/UIWithdrawRecord.h"
#include "cash/UIWithdrawSuccess.h"
#include "engine/app/Rendering.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Net.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/Button.h"
#include "online/AdFacadeSlots.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "online/SessionWindows.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "tests/e2e/LocalServerFixture.h"
#include "tests/support/OutputDir.h"
#include "tests/support/StepFrames.h"

#include <filesystem>
#include <functional>
#include <thread>

namespace zeph::e2e {
namespace {

using engine::GameObject;

// SetUp registers and loads the scene under this name and TearDown unregisters it, so the three
// calls have to agree.
constexpr const char* kScene = "WithdrawalWindows";

// Kept outside the fixture because the listener is a plain function with no object to count in. It
// outlives a single test, so SetUp puts it back to zero.
int gRefreshes = 0;
void OnRefresh() {
    ++gRefreshes;
}

class WithdrawalResultJourneyTest : public LocalServerTest {
  protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, so the
    // flag is in place by the time the base SetUp runs.
    WithdrawalResultJourneyTest() { servePictures_ = true; }
    // The base SetUp comes first, since `api_` is handed to the locator further down. The resets
    // then clear process-wide state that an earlier test may have left, before anything new is
    // built on it. A failed ASSERT here makes GoogleTest skip the test body, but TearDown still
    // runs.
    void SetUp() override {
        LocalServerTest::SetUp();
        engine::Frame::ResetWorld();
        engine::Application::Reset();
        AdFacadeSlots::Reset();
        SessionWindows::Reset();
        GlobalEvent::RemoveAll();
        engine::RenderSystemDef def;
        def.target = engine::RenderTargetKind::Null;
        ASSERT_TRUE(engine::StartRendering(def));
        engine::UI::SetScreenSize(1080, 2400);
        ServerApiLocator::Use(api_.get());
        RegisterWithdrawResultTemplates();
        // Registering stores the builder; the objects are made for the LoadScene call below. It
        // captures nothing, so it holds no reference to this fixture.
        engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
            GameObject* canvasObject = GameObject::Create("UI Canvas", nullptr);
            canvasObject->AddComponent<engine::Canvas>();
            auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
            scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            // The reference size equals the screen size set above, so width and height both scale
            // by 1 (1080/1080 and 2400/2400) and the weighting between them changes nothing.
            scaler->referenceResolution = {1080.0f, 2400.0f};
            scaler->matchWidthOrHeight = 0.5f;
            GameObject* hostObject = GameObject::Create("UIManager", canvasObject);
            engine::RectTransform* rt = engine::EnsureRectTransform(hostObject);
            // Anchors at opposite corners with no extra size stretch the host over the whole
            // canvas, here 1080 by 2400, so windows opened under it have the full screen to lay
            // out in.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSizeDelta({0, 0});
            auto* host = hostObject->AddComponent<UIManager>();
            host->mTemplateList = {"UIWithdrawSuccess", "UIWithdrawRecord", "UISwitchRegin"};
        });
        OSGameManager::EnsureSessionObject();
        engine::SceneManager::LoadScene(kScene);
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        session_ = OSGameManager::I();
        ASSERT_NE(session_, nullptr);
        // Zeroed before the listener is added, so the count a test reads holds its own refreshes
        // alone.
        gRefreshes = 0;
        GlobalEvent::AddListener("ChangeCountryRefresh", &OnRefresh);
    }
    // The scene's objects go first, while rendering and the api they may use are still in place.
    // The locator holds a raw pointer to `api_`, which belongs to the fixture, so it is emptied
    // before the fixture goes away.
    void TearDown() override {
        engine::Frame::ResetWorld();
        engine::SceneManager::UnregisterScene(kScene);
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        ServerApiLocator::Use(nullptr);
        SessionWindows::Reset();
        AdFacadeSlots::Reset();
        GlobalEvent::RemoveAll();
        engine::Application::Reset();
        LocalServerTest::TearDown();
    }

    // Returns whether `done` came true. Callers assert on it, so a test stops at the wait that
    // failed and not at a later, more puzzling check.
    static bool RunUntil(const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(20)) {
        return testsupport::StepFramesUntil(done, limit);
    }
    static void Frames(int n) { testsupport::StepFrames(n); }
    static UIManager& Host() { return *UIManager::Instance(); }
    // A file that saves does not show that anything was drawn, so the frame's draw list must also
    // hold at least six items.
    static void Shot(const std::string& name) {
        const std::filesystem::path path = testsupport::OutputDir() / ("withdraw-" + name + ".png");
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path.string())) << path;
        EXPECT_GT(engine::RenderSystem::FrameDrawList().ItemCount(), 5u) << name;
    }
    // Raises the first button of that name directly, with no pointer or hit test, so a click here
    // does not prove that a player could reach the button. An unknown name fails the test but lets
    // it run on.
    static void Click(engine::Component* window, std::string_view name) {
        for (engine::Button* b : window->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (b->gameObject()->Name() == name) {
                b->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }
    // Reads the rows from the cells' labels and not from `records`, so it checks what the list
    // displays. A row without a cell or without a CellRecord is left out; comparing the whole
    // vector makes such a gap show.
    static std::vector<std::string> Lines(UIWithdrawRecord* window) {
        std::vector<std::string> out;
        engine::RecyclingListView* list = window->loopScrollRect.Get();
        for (int i = 0; i < list->Count(); ++i) {
            GameObject* cell = list->CellFor(i);
            auto* line = cell ? cell->GetComponent<CellRecord>() : nullptr;
            if (line) out.push_back(line->country->text + "|" + line->money->text);
        }
        return out;
    }

    // A Brazilian player with `coin` coins and one withdrawal of option `option` under review.
    std::string BrazilianWithAnOrder(std::int64_t coin, int option) {
        // Set ahead of the login so the session starts out Brazilian; the record tests count on it
        // when they expect BR/BRL.
        OSDataManager::Instance().deviceInfo->locale = "pt_BR";
        const auto login = Answer(api_->Login());
        const std::string userNo = login && login->data ? login->data->userNo.value_or("") : std::string();
        EXPECT_TRUE(server_->SetCoins(userNo, coin));
        WithdrawalRequestData form;
        form.withdrawalType = 1;
        form.accountNo = std::string("chave-pix");
        form.fullName = std::string("A Player");
        form.documentType = std::string("CPF");
        form.documentId = std::string("12345678900");
        form.paymentProviderId = 1;
        form.paymentProviderItemId = option;
        const auto order = Answer(api_->Withdrawal(form));
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A failed order
        // comes back as an empty id, and callers stop on that.
        EXPECT_TRUE(order && order->code == "2000");
        return order && order->data ? order->data->orderId.value_or("") : std::string();
    }

    OSGameManager* session_ = nullptr;
};

TEST_F(WithdrawalResultJourneyTest, TheResultWindowShowsTheServersGroupLinkAndOpensIt) {
    LogIn();
    ADStrategyRequestData ask;
    ask.scene = std::string("REWARD");
    const auto strategy = Answer(api_->Strategy(ask));
    ASSERT_TRUE(strategy && strategy->data);
    // Init is given no link, so the strategy has to be stored before the window opens.
    OSDataManager::Instance().SetADStrategyResponseData(*strategy);
    UIWithdrawSuccess* window = Host().OpenWindow<UIWithdrawSuccess>(true);
    window->Init();
    Frames(40);
    EXPECT_EQ(window->link, "https://community.zeph.invalid/withdrawals");
    EXPECT_TRUE(window->linkLabel->gameObject()->ActiveSelf());
    Shot("result");
    Click(window, "btnLink");
    // Checked with ASSERT because calling back() on an empty container is undefined.
    ASSERT_FALSE(engine::Platform::OpenedUrls().empty());
    EXPECT_EQ(engine::Platform::OpenedUrls().back(), "https://community.zeph.invalid/withdrawals");
}

TEST_F(WithdrawalResultJourneyTest, TheRecordTabsFollowTheOrderFromReviewToCompleted) {
    const std::string orderId = BrazilianWithAnOrder(5'000'000, 11);
    ASSERT_FALSE(orderId.empty());
    UIWithdrawRecord* window = Host().OpenWindow<UIWithdrawRecord>(false);
    window->Init();
    EXPECT_FALSE(window->gameObject()->ActiveSelf()) << "hidden until the reply";
    ASSERT_TRUE(RunUntil([&] { return window->gameObject()->ActiveSelf() && !window->records.empty(); }));
    Frames(40);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"BR/BRL|100000 = 0.5"}));
    Shot("records-reviewing");

    // Settled before the tab is pressed, so the request for status 1 finds the order. `std::stoi`
    // throws on an empty string, which the ASSERT at the top has ruled out.
    ASSERT_TRUE(server_->SettleOrder(std::stoi(orderId), 1));
    // Tabs are found by position: child 0 asks for status 2 (under review) and child 1 for status
    // 1 (completed). Reordering the strip would break these tests.
    window->groupTab->transform()
        ->GetChild(1)
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    // The first tab's records are still listed while the second tab's reply is on its way: wait for it.
    ASSERT_TRUE(RunUntil([&] {
        // No condition is enough alone: nothing is in flight before the request leaves, and two
        // requests are logged before the second reply has been handled.
        return RequestsTo("/withdrawal/record").size() == 2 && engine::Net::InFlight() == 0 &&
               !window->records.empty();
    }));
    Frames(10);
    // The row's text is the same in both tabs, so the status is what proves that the list now
    // holds the second reply.
    EXPECT_EQ(window->records.at(0).status, 1);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"BR/BRL|100000 = 0.5"}));
    Shot("records-completed");

    const auto asked = RequestsTo("/withdrawal/record");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].body["status"], 2);
    EXPECT_EQ(asked[1].body["status"], 1);
    EXPECT_EQ(asked[1].body["pageNum"], 0);
    EXPECT_EQ(asked[1].body["pageSize"], 0);
}

// Three requests are made: review on opening, completed (held for 1.5 s), then review again. The
// order is not settled here, so the held reply carries no records, and a window that accepted it
// would end up with an empty list.
TEST_F(WithdrawalResultJourneyTest, AnEarlierTabsReplyThatLandsLastIsNotShown) {
    const std::string orderId = BrazilianWithAnOrder(5'000'000, 11);
    ASSERT_FALSE(orderId.empty());
    UIWithdrawRecord* window = Host().OpenWindow<UIWithdrawRecord>(false);
    window->Init();
    ASSERT_TRUE(RunUntil([&] { return window->gameObject()->ActiveSelf() && !window->records.empty(); }));
    // The completed tab's answer is held back; the review tab, chosen after it, answers at once.
    SetScenario(
        R"({"rules": [{"path": "/withdrawal/record", "kind": "timeout", "count": 1, "delayMs": 1500}]})");
    engine::Transform* strip = window->groupTab->transform();
    strip->GetChild(1)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    // The frame between the clicks keeps the requests in order. The delay rule has a count of 1,
    // and it must be the completed tab's request that uses it up.
    Frames(1);
    strip->GetChild(0)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] {
        const auto asked = RequestsTo("/withdrawal/record");
        // The size is tested first so that index 2 exists; a filled-in code is taken as the sign
        // that the third request was answered.
        return asked.size() == 3 && !asked[2].code.empty();
    }));
    // Both answered: the held one (no records under status 1) came last.
    ASSERT_TRUE(RunUntil([&] { return engine::Net::InFlight() == 0; }));
    // Gives the late reply a few frames in which it could still wrongly replace the list.
    Frames(5);
    EXPECT_EQ(window->curPage, 0);
    EXPECT_EQ(Lines(window), (std::vector<std::string>{"BR/BRL|100000 = 0.5"}));
}

TEST_F(WithdrawalResultJourneyTest, TheCountrySwitchShowsFlagsAndLogosAndChangesTheCountry) {
    OSDataManager::Instance().deviceInfo->locale = "pt_BR";
    LogIn();
    const auto list = Answer(api_->GetChangeCountryList());
    ASSERT_TRUE(list && list->data);
    ASSERT_EQ(list->data->detail.size(), 5u);
    UISwitchRegin* window = Host().OpenWindow<UISwitchRegin>(false);
    window->Init(*list->data, "BR");
    std::vector<SwitchItem*> rows;
    engine::Transform* content = window->content.Get();
    for (int i = 0; i < content->ChildCount(); ++i)
        rows.push_back(content->GetChild(i)->gameObject()->GetComponent<SwitchItem>());
    // Also makes the fixed indexes below valid: row 1 is Brazil and row 2 Indonesia.
    ASSERT_EQ(rows.size(), 5u);
    // Every flag and every logo arrives over TLS.
    const auto pictured = [&] {
        // Inactive logo slots are passed over; waiting for a sprite in a hidden slot could hold
        // the test up to its time limit.
        for (SwitchItem* row : rows) {
            if (!row->iconCountry->sprite) return false;
            engine::Transform* slots = row->goCountryItem->transform();
            for (int i = 0; i < slots->ChildCount(); ++i) {
                GameObject* slot = slots->GetChild(i)->gameObject();
                if (slot->ActiveSelf() && !slot->GetComponent<engine::Image>()->sprite) return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(RunUntil(pictured));
    EXPECT_EQ(window->curToChangeCountryCode, "BR");
    EXPECT_TRUE(rows[1]->select->ActiveSelf());
    Frames(40);
    Shot("country-switch");

    rows[2]->toggle->SetIsOn(true);  // Indonesia
    // Both clicks come with no frame between them, so the second arrives before the player loop
    // has stepped on from the first.
    Click(window, "btnConfirm");
    Click(window, "btnConfirm");
    ASSERT_TRUE(RunUntil([&] { return gRefreshes > 0; }));
    // The wait above ends at the first refresh. These frames leave time for a second one, without
    // which the count of 1 would prove little.
    Frames(60);
    EXPECT_EQ(gRefreshes, 1);
    EXPECT_FALSE(window->gameObject()->ActiveSelf());
    const auto changes = RequestsTo("/user/changeCountry");
    ASSERT_EQ(changes.size(), 1u) << "a double tap asks once";
    EXPECT_EQ(changes[0].body["countryCode"], "ID");
    // Asked of the server afresh, so the currency shows that the change was recorded there and not
    // just in the window.
    const auto info = Answer(api_->WithdrawalInfo());
    ASSERT_TRUE(info && info->data);
    EXPECT_EQ(info->data->currencyCode, "IDR");
}

}  // namespace
}  // namespace zeph::e2e
