// The cash layer in scene "Game", stepped through the player loop: the red-bag flights and the pool's
// reuse of their emitters, the pointer record, the balance display's gain effect, guide and tip, the
// cash toasts, the gain popup with its double video, and the flying box and the ad box.

#include "GameScreensFixture.h"
#include "ads/PassLvAdManager.h"
#include "cash/CashWindows.h"
#include "cash/CellReferralBar.h"
#include "cash/OSRpCtr.h"
#include "cash/RpInfoRoot.h"
#include "cash/TopRoot.h"
#include "cash/UIPopBoxAd.h"
#include "cash/UIPopProductReferral.h"
#include "cash/UIRBGainRedBag.h"
#include "cash/UIRBMsgTip.h"
#include "cash/UIRBTipsCtr.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Transform;

// Drives the cash layer through its real scene objects and checks what a player or a listener
// would notice: texts, active flags, event counts, idle emitters and log lines. The fixture
// attaches two counting listeners around each test, and the session's earning switch is set before
// the scene loads because the layer reads it at start. Tests then open windows, click buttons by
// name, queue the next video's outcome with ads->Then and step time with Frames, sixty to the
// second. Session, saved data and counters outlive a single table case, so the loops put back what
// they measure before going on.
int gRealMoney = 0;
int gPractice = 0;
// A plain function rather than a capturing lambda: TearDown has to hand RemoveListener the same
// pointer that AddListener got, so the count lives in a global.
void OnRealMoney() {
    ++gRealMoney;
}
void OnPractice() {
    ++gPractice;
}

// Builds the server's answer to a grant. Coins and amount travel as strings, so a case can pass
// text that does not parse, such as "12x" or "abc". A doubleSwitch of "t" offers another doubling
// video and "f" ends the offer.
RewardResponseData Reward(const char* coins, const char* amount, const char* doubleSwitch = "f",
                          const char* currency = "BRL") {
    RewardResponseData reply;
    reply.code = "2000";
    // The data part is optional: a reply with code "2000" that skips this step is the "NoData"
    // case further down.
    auto& data = reply.data.emplace();
    data.rewardCoin = std::string(coins);
    data.rewardAmount = std::string(amount);
    data.currencyCode = std::string(currency);
    data.doubleSwitch = std::string(doubleSwitch);
    return reply;
}

class CashLayerTest : public GameScreensFixture {
  protected:
    void SetUp() override {
        GameScreensFixture::SetUp();
        // The counters are globals and keep their values from test to test, so they are zeroed
        // before the listeners go on.
        gRealMoney = gPractice = 0;
        GlobalEvent::AddListener("OnFreshRealMoneyNum", &OnRealMoney);
        GlobalEvent::AddListener("FRB_Refresh", &OnPractice);
    }
    void TearDown() override {
        // The listeners come off before the base fixture tears down, so events raised during that
        // teardown are not counted.
        GlobalEvent::RemoveListener("OnFreshRealMoneyNum", &OnRealMoney);
        GlobalEvent::RemoveListener("FRB_Refresh", &OnPractice);
        GameScreensFixture::TearDown();
    }
    // Scene "Game" with the session's earning switch as the cash layer starts.
    static OSGameManager& LoadWithEarning(bool on) {
        // The session object must exist before I() is dereferenced, and the switch must be set
        // before LoadGame: the controller makes its pool factory at start only when earning is on.
        // Changing the switch after the load does not bring the factory about.
        OSGameManager::EnsureSessionObject();
        OSGameManager& session = *OSGameManager::I();
        session.earningSwitch = on;
        session.currencyCode = "BRL";
        LoadGame();
        return session;
    }
    static OSRpCtr& Ctr() { return *OSRpCtr::I(); }
    // Sets the switch in the stored ad strategy, which is separate from the session's
    // earningSwitch. The flying box's cycle goes by this one: its test ends the cycle by turning
    // off the stored switch alone.
    static void StoreEarning(bool on) {
        ADStrategyResponseData strategy;
        strategy.data.emplace().earningSwitch = on ? 1 : 0;
        OSDataManager::Instance().SetADStrategyResponseData(strategy);
    }
    static UIRBGainRedBag* OpenPopup(const RewardResponseData& reply) {
        UIRBGainRedBag* popup = Host().OpenWindow<UIRBGainRedBag>(true);
        popup->Open(1, 0, reply);
        // One frame is enough to read the popup's first state but not to click: the buttons answer
        // 0.1 s after binding, so callers run more frames before they press one.
        Frames(1);
        return popup;
    }
    // A handle whose object is gone or was not set reads as not shown instead of being
    // dereferenced. ActiveSelf is the object's own flag, so a hidden parent does not make its
    // children count as hidden here.
    static bool Shown(const engine::Handle<GameObject>& go) { return go.Get() && go->ActiveSelf(); }
    // Null when earning was off at start, as there is no factory then. Tests assert the result
    // before they use it.
    static BhvEasyPool* FlyPool() {
        return Ctr().poolFactory ? Ctr().poolFactory->GetPool(std::string(OSRpCtr::kPoolName)) : nullptr;
    }
};

TEST_F(CashLayerTest, FlightsRaiseTheirKindsEventPerArrivingCopyAndGiveTheirEmitterBack) {
    // RB raises the balance event, FRB the practice event and SavingPot neither. Both counters are
    // checked in each case, so a kind that raised the other's event would fail too.
    const struct {
        const char* name;
        bool earning;
        OSRpCtr::FlyKind kind;
        bool flies;
        int realMoney;  // -1: 5 to 7
        int practice;
    } cases[] = {
        {"RedBag", true, OSRpCtr::FlyKind::RB, true, -1, 0},
        {"Practice", true, OSRpCtr::FlyKind::FRB, true, 0, -1},
        {"SavingPot", true, OSRpCtr::FlyKind::SavingPot, true, 0, 0},
        {"EarningOffAtStart", false, OSRpCtr::FlyKind::RB, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadWithEarning(c.earning);
        // Zeroed after the load, so that events raised while the scene starts are not taken for
        // arrivals.
        gRealMoney = gPractice = 0;
        EXPECT_EQ(Ctr().poolFactory != nullptr, c.earning);
        for (int flight = 0; flight < 2; ++flight) {
            const bool flew = Ctr().FlyItem({200, 600, 0}, {540, 2200, 0}, Ctr().trsEffectRoot.Get(), nullptr,
                                            OSRpCtr::SpawnType::Explode, c.kind);
            EXPECT_EQ(flew, c.flies);
            // 150 frames are 2.5 s, enough for a whole flight. If the second flight began before
            // the first had ended, it would need an emitter of its own and the idle count would be
            // 2.
            Frames(150);
            if (!c.flies) continue;
            // Back in the pool after its last copy arrived: the second flight reuses the same emitter.
            ASSERT_NE(FlyPool(), nullptr);
            EXPECT_EQ(FlyPool()->IdleCount(), 1u);
        }
        // A negative expectation means a range, because the number of copies varies from flight to
        // flight. Zero is compared exactly, so a single stray event fails.
        auto inRange = [](int count, int expected) {
            return expected >= 0 ? count == expected : count >= 10 && count <= 14;  // two flights of 5..7
        };
        EXPECT_TRUE(inRange(gRealMoney, c.realMoney)) << gRealMoney;
        EXPECT_TRUE(inRange(gPractice, c.practice)) << gPractice;
    }
}

TEST_F(CashLayerTest, TheUseLimitRefusesAFlightOnceThePoolHasMadeMoreEmittersThanFive) {
    LoadWithEarning(true);
    // The same request each time: between an accepted call and a refused one, only the state of
    // the pool differs.
    auto fly = [&] {
        return Ctr().FlyItem({200, 600, 0}, {540, 2200, 0}, Ctr().trsEffectRoot.Get(), nullptr,
                             OSRpCtr::SpawnType::Explode, OSRpCtr::FlyKind::RB);
    };
    // The pool counts its emitters when one comes back: a first burst of six all fly.
    for (int flight = 0; flight < 6; ++flight) EXPECT_TRUE(fly()) << flight;
    Frames(150);
    ASSERT_NE(FlyPool(), nullptr);
    EXPECT_EQ(FlyPool()->IdleCount(), 6u);
    // Back home, all six are counted: the six resting ones fly, a seventh is refused.
    for (int flight = 0; flight < 7; ++flight) EXPECT_EQ(fly(), flight < 6) << flight;
    Frames(150);
    // Still six, so the refused seventh request did not make an emitter.
    EXPECT_EQ(FlyPool()->IdleCount(), 6u);
}

TEST_F(CashLayerTest, ThePointerIsRecordedFromTheCanvasTopLeft) {
    LoadWithEarning(true);
    // (100, 200) from the bottom left of the 2400-pixel screen is (100, 2200) from its top left.
    engine::Input::InjectPress(0, {100, 2200});
    // The frame makes the injected press current before the controller is asked to record it.
    Frames(1);
    Ctr().GetPosition();
    EXPECT_EQ(Ctr().lastC, "100,2200");
    // Injected input is not tied to the scene, so the finger is lifted again before the test ends.
    engine::Input::InjectRelease(0);
}

TEST_F(CashLayerTest, TheDisplayPlaysTheGainOnlyWhenTheBalanceGrows) {
    // Stored before the scene loads, so that the display's first refresh already finds 120.
    OSDataManager::Instance().SetUdCoin(120);
    LoadWithEarning(true);
    RpInfoRoot* display = Find<RpInfoRoot>();
    ASSERT_NE(display, nullptr);
    engine::Text* rise = display->goFlyTipRoot->txtInfo.Get();
    // The first refresh at start shows the whole balance as a gain.
    EXPECT_EQ(display->txtFRB->text, "120");
    EXPECT_EQ(rise->text, "+120");
    // Once the display has started, the controller holds the display's own red-bag root.
    EXPECT_EQ(Ctr().trsRedBagRoot.Get(), display->trsFRedBagRoot.Get());
    const struct {
        int coins;
        const char* shown;
        bool gain;
    } steps[] = {{120, "120", false}, {100, "100", false}, {130, "130", true}};
    // The steps build on one another. 120 equals the balance already shown, 100 is a loss, and 130
    // is measured from 100 and not from the earlier 120, hence "+30". The rise text is emptied
    // first so that an effect that did not play can be told from one that did.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.coins);
        rise->text = "";
        // The balance is stored before the event goes out, because the display reads it while
        // handling the event; the checks follow without a frame in between.
        OSDataManager::Instance().SetUdCoin(s.coins);
        GlobalEvent::Dispatcher("OnFreshRealMoneyNum");
        EXPECT_EQ(display->txtFRB->text, s.shown);
        EXPECT_EQ(rise->text, s.gain ? "+30" : "");
    }
}

// A display that starts where no red-bag controller is (its cash layer's controller is gone) says so
// and goes on showing the balance.
TEST_F(CashLayerTest, ADisplayStartedWithoutTheControllerSaysSoAndStillShowsTheBalance) {
    OSDataManager::Instance().SetUdCoin(75);
    LoadWithEarning(true);
    // Fetched while the controller is still there, since Ctr() dereferences the instance.
    GameObject* layer = Ctr().gameObject();
    // Destroys the component and not its object: the layer's transform is needed as the parent of
    // the new display.
    engine::Destroy(&Ctr());
    Frames(1);
    ASSERT_EQ(OSRpCtr::I(), nullptr);

    GameObject* go = GameObject::Create("RpInfoRoot", layer->transform());
    // Kept inactive while it is put together, so that its start-up does not run before its fields
    // are set and the log capture is listening. SetActive(true) further down starts it.
    go->SetActive(false);
    engine::EnsureRectTransform(go);
    auto* display = go->AddComponent<RpInfoRoot>();
    display->isPos = true;
    display->trsFRedBagRoot = GameObject::Create("trsFRedBagRoot", go->transform())->transform();
    display->txtFRB = GameObject::Create("txtFRB", go->transform())->AddComponent<engine::Text>();
    engine::log::Capture capture;
    go->SetActive(true);
    Frames(1);
    EXPECT_TRUE(capture.HasPart("no red-bag controller here")) << "nothing said";
    // One warning and no error: a missing controller is reported once and then tolerated.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(display->txtFRB->text, "75");
    // A second balance, sent through the event, shows that the display also went on to register
    // its listener.
    OSDataManager::Instance().SetUdCoin(90);
    GlobalEvent::Dispatcher("OnFreshRealMoneyNum");
    EXPECT_EQ(display->txtFRB->text, "90");
}

TEST_F(CashLayerTest, TheGuideOpensAtTheFirstOptionAndTheTipAlternatesAfterIt) {
    OSGameManager& session = LoadWithEarning(true);
    RpInfoRoot* display = Find<RpInfoRoot>();
    int guides = 0;
    // The hook is reached through CashWindows::Current() and outlives this test, while the lambda
    // refers to a local counter. It is therefore cleared as soon as the guide cases are done.
    CashWindows::Current().openGuide = [&](int mode) {
        EXPECT_EQ(mode, 1);
        ++guides;
    };
    WithdrawalInfoResponseData info;
    info.code = "2000";
    // An option with withdrawals left, so that the tip has a target when it shows.
    PaymentProviderItem& first = info.data.emplace().paymentProviders.emplace_back().items.emplace_back();
    first.coin = 500;
    first.remainTimes = 1;
    first.amount = Money::FromUnits(5);
    session.WithdrawalInfoResponseData = info;
    // The option costs 500 coins. 499 is one short, 500 is just enough and opens the guide, and
    // 900 would be enough but the tutorial is already done.
    const struct {
        int coins;
        bool tutorialDone;
        int guides;
    } cases[] = {{499, false, 0}, {500, false, 1}, {900, true, 0}};
    for (const auto& c : cases) {
        guides = 0;
        OSDataManager::Instance().SetUdCoin(c.coins);
        OSDataManager::Instance().SetIsTutorialWithDraw(c.tutorialDone);
        GlobalEvent::Dispatcher("RequestWithDrawState");
        EXPECT_EQ(guides, c.guides) << c.coins;
    }
    CashWindows::Current().openGuide = nullptr;

    // After the guide: hidden for 10 s, shown for 10 s, hidden again.
    GameObject* tip = display->goWithdrawTip->gameObject();
    // Puts the tip in a known state, shown with timer and toggle count at zero. The first ticks
    // then have to hide it, and the ten-second stretches are measured from here.
    tip->SetActive(true);
    display->tipTimer = 0;
    display->tipToggleCount = 0;
    const struct {
        float at;
        bool shown;
    } timeline[] = {{0.5f, false}, {9.5f, false}, {10.5f, true}, {19.5f, true}, {21.0f, false}};
    // Time is fed by hand, and no frame runs in between, so these ticks are the only time the tip
    // sees. A quarter second is exact in binary, so the sum does not drift. The samples at 9.5 and
    // 10.5 lie on either side of the first switch, those at 19.5 and 21 on either side of the
    // second.
    float now = 0;
    for (const auto& t : timeline) {
        while (now < t.at) {
            display->TickTip(0.25f);
            now += 0.25f;
        }
        EXPECT_EQ(tip->ActiveSelf(), t.shown) << t.at;
    }
    session.earningSwitch = false;
    display->TickTip(0.25f);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(CashLayerTest, ToastsBoxLongTextsAndAreGoneAtTwoSeconds) {
    LoadWithEarning(false);
    UIRBTipsCtr* host = UIRBTipsCtr::I();
    ASSERT_NE(host, nullptr);
    const std::string thai = "\xE0\xB8\x81";       // one UTF-16 unit
    const std::string emoji = "\xF0\x9F\x98\x80";  // two
    // The limit is 30 UTF-16 units, not bytes or characters. Thirty Thai letters take 90 bytes but
    // only 30 units and stay unboxed, while fifteen emoji and a letter are 16 characters but 2 *
    // 15 + 1 = 31 units and get the box.
    const struct {
        const char* name;
        std::string text;
        bool boxed;
    } cases[] = {
        {"30 units", std::string(30, 'a'), false},
        {"31 units", std::string(31, 'a'), true},
        {"30 Thai letters",
         [&] {
             std::string s;
             for (int i = 0; i < 30; ++i) s += thai;
             return s;
         }(),
         false},
        {"15 emoji and one letter",
         [&] {
             std::string s = "a";
             for (int i = 0; i < 15; ++i) s += emoji;
             return s;
         }(),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIRBTipsCtr::ShowMsg(c.text);
        Frames(1);
        Transform* root = host->trsRoot.Get();
        ASSERT_GE(root->ChildCount(), 1);
        auto* tip = root->GetChild(root->ChildCount() - 1)->gameObject()->GetComponent<UIRBMsgTip>();
        const auto* rect = engine::EnsureRectTransform(tip->txtInfo->gameObject());
        // With rich text off, tags in a message are shown as typed, as for the "<b>one</b>" toast
        // below.
        EXPECT_FALSE(tip->txtInfo->supportRichText);
        // The box shows in the size of the text's rect: a long text gets a fixed 720 by 43, a
        // short one stays narrower than that.
        if (c.boxed) {
            EXPECT_FLOAT_EQ(rect->rect().width, 720);
            EXPECT_FLOAT_EQ(rect->rect().height, 43);
        } else {
            EXPECT_LT(rect->rect().width, 720);
        }
        // 2.5 s is longer than a toast lives, so the next case finds its own toast as the last
        // child and the count after the loop is zero.
        Frames(150);
    }
    EXPECT_EQ(host->trsRoot->ChildCount(), 0);

    // The timeline: two toasts of one frame rise together; full until 1.5 s, risen at 1.2 s, gone at 2 s.
    UIRBTipsCtr::ShowMsg("<b>one</b>");
    UIRBTipsCtr::ShowMsg("two");
    Transform* root = host->trsRoot.Get();
    ASSERT_EQ(root->ChildCount(), 2);
    GameObject* first = root->GetChild(0)->gameObject();
    GameObject* second = root->GetChild(1)->gameObject();
    // Which of two toasts from the same frame comes first among the children is left open, so both
    // orders are accepted.
    const std::string texts = first->GetComponent<UIRBMsgTip>()->txtInfo->text + "|" +
                              second->GetComponent<UIRBMsgTip>()->txtInfo->text;
    EXPECT_TRUE(texts == "<b>one</b>|two" || texts == "two|<b>one</b>") << texts;
    // 75 frames are past the end of the rise at 1.2 s and still before the fade at 1.5 s. 27 more
    // make 102 frames, or 1.7 s, and the last 20 make 122, just beyond the end at 2 s.
    Frames(75);  // 1.25 s
    EXPECT_NEAR(first->transform()->LocalPosition().y, 200, 0.5f);
    EXPECT_FLOAT_EQ(first->transform()->LocalPosition().y, second->transform()->LocalPosition().y);
    EXPECT_FLOAT_EQ(first->GetComponent<engine::CanvasGroup>()->alpha, 1);
    Frames(27);  // 1.7 s: fading
    const float alpha = first->GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
    Frames(20);  // 2.03 s
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(CashLayerTest, AToastWithoutAHostIsLoggedAndSkipped) {
    LoadWithEarning(false);
    engine::Destroy(UIRBTipsCtr::I()->gameObject());
    Frames(1);
    EXPECT_EQ(UIRBTipsCtr::I(), nullptr);
    // Started after the host is gone, so that the one warning counted is the one ShowMsg gives.
    // ShowMsg is static and can be called with no instance alive.
    engine::log::Capture capture;
    UIRBTipsCtr::ShowMsg("lost");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(CashLayerTest, TheGainPopupShowsItsShowsGrantsAndOffersDoublingAsTheServerSays) {
    LoadWithEarning(true);
    // The totals add up over the first grant and its doubles: 20 + 30 = 50 coins and 0.2 + 0.3 =
    // 0.5. A grant of "0" coins counts as 1, and 0.1 + 0.2 has to read 0.3 without a
    // binary-fraction tail. A grant is taken whole or not at all: "12x" also loses its valid 0.5,
    // and "abc" its valid 5 coins.
    const struct {
        const char* name;
        RewardResponseData first;
        std::vector<RewardResponseData> doubles;
        int coins;
        const char* money;
        int offer;
    } cases[] = {
        {"NoCoinsShowOne", Reward("0", "0.05"), {}, 1, "≈BRL 0.05", 0},
        {"DoubledOnce", Reward("20", "0.2", "t"), {Reward("30", "0.3", "f")}, 50, "≈BRL 0.5", 0},
        {"ThreeNickels",
         Reward("1", "0.05", "t"),
         {Reward("1", "0.05", "t"), Reward("1", "0.05", "t")},
         3,
         "≈BRL 0.15",
         1},
        {"FloatSums", Reward("1", "0.1", "t"), {Reward("1", "0.2", "f")}, 2, "≈BRL 0.3", 0},
        {"BadCoinsAddNothing", Reward("12x", "0.5"), {}, 0, "", 0},
        {"BadAmountAddsNothing", Reward("5", "abc"), {}, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIRBGainRedBag* popup = OpenPopup(c.first);
        // OpenPopup has already bound this reply; the text is emptied and the popup opened a
        // second time. The totals must start over instead of adding up across the two openings,
        // and a grant that cannot be read must leave the text empty.
        popup->txtMoney->text.clear();
        popup->Open(1, 0, c.first);
        Frames(10);
        for (const RewardResponseData& reply : c.doubles) {
            // The outcome is queued before the click because the click starts the show. The show
            // answers after 5 frames, so the 10 below cover it.
            ads->Then({true, 5, 1, reply});
            ClickNamed(popup, "btnAd");
            Frames(10);
        }
        EXPECT_EQ(popup->totalCoin, c.coins);
        EXPECT_EQ(popup->txtMoney->text, c.money);
        // The index is 1 while the latest reply still offers a double and 0 once it does not;
        // "ThreeNickels" ends on a "t" and so keeps the offer.
        EXPECT_EQ(popup->uISwitchChild->index(), c.offer);
        EXPECT_FALSE(Shown(popup->trsFGain));
        ClickNamed(popup, "btnGain");
        // Leaves time for the popup to close and its coins to land before the next case opens the
        // same window.
        Frames(130);
    }
}

TEST_F(CashLayerTest, ADoubleVideoPaidWithoutAReplyOrItsDataAddsNothing) {
    LoadWithEarning(true);
    RewardResponseData noData;
    noData.code = "2000";
    const struct {
        const char* name;
        std::optional<RewardResponseData> reply;
    } cases[] = {{"NoReply", std::nullopt}, {"NoData", noData}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIRBGainRedBag* popup = OpenPopup(Reward("20", "0.2", "t"));
        Frames(70);
        ads->Then({true, 5, 1, c.reply});
        ClickNamed(popup, "btnAd");
        Frames(10);
        // The first grant stands as it was. Without data there is no doubleSwitch to read either,
        // so the offer is withdrawn.
        EXPECT_EQ(popup->totalCoin, 20);
        EXPECT_EQ(popup->txtMoney->text, "≈BRL 0.2");
        EXPECT_EQ(popup->uISwitchChild->index(), 0);  // nothing more to double
        ClickNamed(popup, "btnGain");
        Frames(130);
    }
}

TEST_F(CashLayerTest, TheGainPopupsRowsComeLateAndItsCollectFliesTheCoins) {
    LoadWithEarning(true);
    UIRBGainRedBag* popup = OpenPopup(Reward("20", "0.2", "t"));
    EXPECT_FALSE(Shown(popup->trsGoBottom));
    EXPECT_FALSE(Shown(popup->closeBtn));
    // About one second after opening, the bottom row is there and the close button is not. The
    // next 90 frames bring the total to about 2.5 s, by when the close button has come too.
    Frames(60);
    EXPECT_TRUE(Shown(popup->trsGoBottom));
    EXPECT_FALSE(Shown(popup->closeBtn));
    Frames(90);  // 2.5 s
    EXPECT_TRUE(Shown(popup->closeBtn));
    // Reset at this point so that only the flight started by the close button is counted; closing
    // collects just as "btnGain" does.
    gRealMoney = 0;
    ClickNamed(popup, "closeBtn");
    Frames(150);
    EXPECT_GE(gRealMoney, 5);
    EXPECT_LE(gRealMoney, 7);
    EXPECT_TRUE(Ctr().isSceneTransition);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());

    // Without a readable grant nothing flies; with earning off the red-bag part and close stay hidden.
    popup = OpenPopup(Reward("x", "0.2", "t"));
    gRealMoney = 0;
    ClickNamed(popup, "btnGain");
    Frames(150);
    EXPECT_EQ(gRealMoney, 0);
    // Turned off after the scene has loaded, so the popup has to go by the session's switch at the
    // time it opens.
    OSGameManager::I()->earningSwitch = false;
    popup = OpenPopup(Reward("20", "0.2", "t"));
    // 160 frames are longer than the close button took with earning on, so hidden here means
    // withheld and not merely late.
    Frames(160);
    EXPECT_FALSE(Shown(popup->trsGain));
    EXPECT_FALSE(Shown(popup->closeBtn));
}

TEST_F(CashLayerTest, TheDoubleVideoRunsOnceAndALateAnswerNeverReachesAnotherOpening) {
    OSGameManager& session = LoadWithEarning(true);
    UIRBGainRedBag* popup = OpenPopup(Reward("20", "0.2", "t"));
    Frames(10);  // the buttons answer 0.1 s after binding
    const int before = ads->shows;
    // A failed double clears the double flag and leaves the totals; the buttons are inert meanwhile.
    ads->Then({false, 30, 1, std::nullopt});
    ClickNamed(popup, "btnAd");
    EXPECT_TRUE(session.isDoubleBtnAd);
    Frames(10);
    ClickNamed(popup, "btnAd");
    Frames(10);
    ClickNamed(popup, "btnGain");
    Frames(12);
    EXPECT_EQ(ads->shows, before + 1);
    EXPECT_FALSE(session.isDoubleBtnAd);
    EXPECT_EQ(popup->totalCoin, 20);
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());

    // A show still running when the popup is collected and opened again adds nothing to the new opening.
    Frames(10);
    ads->Then({true, 30, 1, Reward("30", "0.3")});
    ClickNamed(popup, "btnAd");
    // Makes a new opening while the old show is still running. Its paid reply arrives within the
    // 31 frames below and has to be dropped with one warning; if it were added, the total would be
    // 35 instead of 5.
    popup->Open(1, 0, Reward("5", "0.05"));
    engine::log::Capture capture;
    Frames(31);
    EXPECT_EQ(popup->totalCoin, 5);
    EXPECT_EQ(popup->txtMoney->text, "≈BRL 0.05");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    // No video may count as running after the late answer, as the buttons are inert while one is.
    EXPECT_FALSE(popup->VideoInFlight());
}

TEST_F(CashLayerTest, TheBoxPathIsTheAnchorsLineWhenEveryRandomIsZero) {
    // The five zeros are the random terms. Without them the points split the line evenly: 1200
    // units in four steps of 300.
    const auto points = TopRoot::PathPoints({-600, 0, 0}, {600, 0, 0}, {0, 0, 0, 0, 0});
    const float xs[] = {-600, -300, 0, 300, 600};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(i)].x, xs[i]);
        EXPECT_FLOAT_EQ(points[static_cast<std::size_t>(i)].y, 0);
    }
    EXPECT_FLOAT_EQ(TopRoot::PathLength(points), 1200);
    // A quotient of 10 fixes kSpeed at 120 units a second, so a straight crossing takes 10 s.
    EXPECT_FLOAT_EQ(TopRoot::PathLength(points) / TopRoot::kSpeed, 10);
}

TEST_F(CashLayerTest, TheFlyingBoxComesEveryThirtySecondsAndATapEndsItsFlight) {
    StoreEarning(true);
    LoadWithEarning(true);
    TopRoot* top = Find<TopRoot>();
    ASSERT_NE(top, nullptr);
    GameObject* box = top->FlyRBNode->gameObject();
    EXPECT_FALSE(box->ActiveSelf());
    // Ten frames short of the 30 s wait the box must still be away; the 12 frames after that take
    // it two past.
    Frames(30 * 60 - 10);
    EXPECT_FALSE(box->ActiveSelf());
    Frames(12);
    ASSERT_TRUE(box->ActiveSelf());
    const engine::Vec3 start = box->transform()->LocalPosition();
    Frames(60);  // within the 1.5 s pause
    EXPECT_FLOAT_EQ(box->transform()->LocalPosition().x, start.x);
    // Together with the 60 above this makes 180 frames, or 3 s. The pause takes the first 1.5 s,
    // so the box has been moving for about as long, towards larger x.
    Frames(120);
    EXPECT_GT(box->transform()->LocalPosition().x, start.x);  // in flight

    // A tap: a video (paid: the gain popup opens), the box goes, the next one comes 30 s later.
    ads->Then({true, 5, 1, Reward("10", "0.1")});
    ClickNamed(top, "flyRbBtn");
    // Checked without running a frame: the click itself starts the video, hides the box and sets
    // isBuyPop.
    EXPECT_EQ(ads->shows, 1);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_TRUE(Ctr().isBuyPop);
    Frames(10);
    EXPECT_TRUE(Host().IsWindowOpen<UIRBGainRedBag>());
    EXPECT_EQ(Host().GetWindow<UIRBGainRedBag>(true)->totalCoin, 10);
    // Counted from the tap, 10 + 1780 = 1790 frames are ten short of the 1800 in 30 s, and the
    // next 20 carry the wait past its end.
    Frames(30 * 60 - 20);
    EXPECT_FALSE(box->ActiveSelf());
    Frames(20);
    EXPECT_TRUE(box->ActiveSelf());

    // Earning off when the next wait would be armed: the cycle ends.
    StoreEarning(false);
    ClickNamed(top, "flyRbBtn");
    EXPECT_FALSE(top->Waiting());
    // 31 s, longer than a full wait, so a wait armed in spite of the switch would have brought the
    // box out.
    Frames(31 * 60);
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(CashLayerTest, TheBoxsWaitDiesWithItsComponent) {
    StoreEarning(true);
    LoadWithEarning(true);
    TopRoot* top = Find<TopRoot>();
    ASSERT_NE(top, nullptr);
    // The wait is a tween filed under the component's address. The address is kept as a bare key,
    // so that it can still be looked up once the component is gone; it is not followed.
    const void* id = top;
    Frames(10 * 60);
    ASSERT_TRUE(top->Waiting());
    EXPECT_TRUE(engine::Tweens::IsTweening(id));
    engine::Destroy(top->gameObject());
    Frames(1);
    EXPECT_FALSE(engine::Tweens::IsTweening(id));
    EXPECT_FALSE(engine::Tweens::IsTweening(TopRoot::kTweenId));
    // 10 s of the wait had passed, and 25 more reach 35. A callback left behind would act on the
    // destroyed box during these frames, so running them is itself the check.
    Frames(25 * 60);  // past the moment the wait would have launched the box
}

TEST_F(CashLayerTest, TheAdBoxPaysThroughTheGainPopupOrDeclines) {
    StoreEarning(true);
    LoadWithEarning(true);
    // The count of declined ads is static state, so it starts from a known zero.
    PassLvAdManager::SetNotShowAdCount(0);
    UIPopBoxAd* box = Host().OpenWindow<UIPopBoxAd>(true);
    box->Open();
    Frames(1);
    EXPECT_FALSE(Shown(box->goClose));
    // With the frame above this makes 119, just under 2 s. Four more make 123, just over, and the
    // close button has to appear in between.
    Frames(118);
    EXPECT_FALSE(Shown(box->goClose));
    Frames(4);
    EXPECT_TRUE(Shown(box->goClose));

    // A failed video leaves the box open; a second tap during a show is inert, and so is "btnNo".
    ads->Then({false, 30, 1, std::nullopt});
    // The 30-frame show spans the clicks at frames 10 and 20, and the last wait ends at 32, after
    // the failure has come back.
    const int before = ads->shows;
    ClickNamed(box, "btnAd");
    Frames(10);
    ClickNamed(box, "btnAd");
    Frames(10);
    ClickNamed(box, "btnNo");
    Frames(12);
    EXPECT_EQ(ads->shows, before + 1);
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 0);  // "btnNo" was not counted
    EXPECT_TRUE(box->gameObject()->ActiveSelf());

    // Set to 1 so that the zero checked below shows that the paid video cleared the count, not
    // that it had stayed untouched.
    PassLvAdManager::SetNotShowAdCount(1);
    ads->Then({true, 5, 1, Reward("7", "0.07")});
    Frames(10);
    ClickNamed(box, "btnAd");
    Frames(60);
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 0);
    EXPECT_FALSE(box->gameObject()->ActiveSelf());
    ASSERT_TRUE(Host().IsWindowOpen<UIRBGainRedBag>());
    EXPECT_EQ(Host().GetWindow<UIRBGainRedBag>(true)->totalCoin, 7);

    // The paid video left the count at 0, so the 1 at the end comes from this single "btnNo".
    box = Host().OpenWindow<UIPopBoxAd>(true);
    box->Open();
    Frames(10);
    ClickNamed(box, "btnNo");
    Frames(60);
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 1);
    EXPECT_FALSE(box->gameObject()->ActiveSelf());
}

// The title also serves as the key of the icon in the session's proList. The icon host lies in the
// reserved "invalid" domain, which does not resolve, so an icon can only come from that cache.
ProductReferralData Product(const std::string& title, std::string url = "https://play.example/app") {
    ProductReferralData p;
    p.title = title;
    p.desc = title + " description";
    p.iconUrl = "https://icons.invalid/" + title + ".png";
    p.downloadUrl = std::move(url);
    return p;
}

// A small sprite made in memory. The picture does not matter, the object does: the tests compare
// pointers to see that the cached sprite itself reaches the bar.
std::shared_ptr<const engine::Sprite> Icon(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = engine::Texture::Create(8, 8, engine::Colour::White(), name);
    sprite->rect = {0, 0, 8, 8};
    return sprite;
}

TEST_F(CashLayerTest, TheReferralPopupFeaturesTheFirstProductAndKeepsItsFirstList) {
    OSGameManager& session = LoadWithEarning(true);
    // The first product goes to the big bar and the rest become lines, so four products give P0 on
    // top and P1 to P3 below, and a single product leaves the list empty.
    const struct {
        const char* name;
        int count;
        int lines;
    } cases[] = {{"Four", 4, 3}, {"One", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProductReferralListData list;
        for (int i = 0; i < c.count; ++i) list.products.push_back(Product("P" + std::to_string(i)));
        session.productDataList = list;
        session.proList.clear();
        for (const auto& p : list.products) session.proList[*p.title] = Icon(*p.title);  // all cached
        // A fresh popup each time: a popup keeps the first list it got.
        if (UIPopProductReferral* old = Host().GetWindow<UIPopProductReferral>(false)) {
            // Destroyed at once and not at the end of the frame, or OpenWindow just below could
            // hand back the old popup with its old list.
            engine::DestroyImmediate(old->gameObject());
        }
        UIPopProductReferral* popup = Host().OpenWindow<UIPopProductReferral>(true);
        // Until a product's icon comes, its place stays empty rather than a blank white square.
        EXPECT_FALSE(popup->bigBar->icon->Enabled());
        // Init is asynchronous and is not awaited here. Two frames are enough because the icons
        // are already in the cache.
        popup->Init().Forget();
        Frames(2);
        EXPECT_TRUE(popup->bigBar->icon->Enabled());
        EXPECT_EQ(popup->bigBar->name->text, "P0");
        ASSERT_EQ(popup->content->ChildCount(), c.lines);
        for (int i = 0; i < c.lines; ++i) {
            auto* bar = popup->content->GetChild(i)->gameObject()->GetComponent<CellReferralBar>();
            EXPECT_EQ(bar->name->text, "P" + std::to_string(i + 1));
            EXPECT_EQ(bar->icon->sprite, session.proList["P" + std::to_string(i + 1)]);  // at once
            EXPECT_TRUE(bar->icon->Enabled());
        }
        EXPECT_EQ(popup->bigBar->icon->sprite, session.proList["P0"]);
    }
    // A later start-up list does not replace the popup's own.
    UIPopProductReferral* popup = Host().GetWindow<UIPopProductReferral>(true);
    // The popup left from the last case holds the one-product list. Had it taken this new one, it
    // would show X0 and one line instead of P0 and none.
    ProductReferralListData other;
    other.products = {Product("X0"), Product("X1")};
    session.productDataList = other;
    popup->Init().Forget();
    Frames(2);
    EXPECT_EQ(popup->bigBar->name->text, "P0");
    EXPECT_EQ(popup->content->ChildCount(), 0);
}

TEST_F(CashLayerTest, AReferralLineOpensOnlyWebAndStoreAddresses) {
    OSGameManager& session = LoadWithEarning(true);
    engine::Platform::SetHeadless(true);
    // Web and store schemes are let through, but a right scheme alone is not enough: a space or a
    // control character further on refuses the address. In the last case the escape ends after 01,
    // since x is not a hex digit, so a control character is followed by a plain x.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.zeph.x", true},
        {"http://example.com/app", true},
        {"market://details?id=com.zeph.x", true},
        {"file:///data/data/com.zeph/secret", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"https://example.com/a b", false},
        {"https://example.com/\x01x", false},
    };
    ProductReferralListData list;
    list.products = {Product("Only")};
    session.productDataList = list;
    UIPopProductReferral* popup = Host().OpenWindow<UIPopProductReferral>(true);
    popup->Init().Forget();
    Frames(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The address is exchanged in the bar's own data, which is read at the click, so one popup
        // serves all the cases.
        popup->bigBar->data->downloadUrl = std::string(c.url);
        // The list of opened addresses grows from case to case, so only its change counts: one
        // more for an accepted address, none and a warning for a refused one.
        const std::size_t before = engine::Platform::OpenedUrls().size();
        engine::log::Capture capture;
        popup->bigBar->OnButtonClick();
        EXPECT_EQ(engine::Platform::OpenedUrls().size(), before + (c.opens ? 1 : 0));
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.opens ? 0u : 1u);
    }
}

}  // namespace
}  // namespace zeph::testing
