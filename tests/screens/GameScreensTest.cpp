// The game screens in scene "Game": the display's prop rule, stars, hints and box button, the win, fail,
// add-balls and add-prop windows with their videos, and the anchors the display hands to the board.

#include "GameScreensFixture.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "ads/PassLvAdManager.h"
#include "board/Chess.h"
#include "board/GameFlowControl.h"
#include "board/GameSceneRefs.h"
#include "board/UsePropGuide.h"
#include "cash/OSRpCtr.h"
#include "cash/UIRBMsgTip.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "i18n/I18N.h"
#include "online/OSGameManager.h"
#include "online/SessionWindows.h"
#include "screens/UIGameAddBall.h"
#include "screens/UIGameAddProp.h"
#include "screens/UIGameFail.h"
#include "screens/UIGameMain.h"
#include "screens/UIGameWin.h"
#include "screens/ZephUIGameMain.h"

namespace zeph::testing {
namespace {

using engine::GameObject;

// Takes the expected title from the translations, so no wording is written out in the tests.
// `shown` counts from 1 while mLv counts from 0, so the level at mLv 4 is checked against
// LevelTitle(5).
std::string LevelTitle(int shown) {
    return I18N::Instance().GetValue("level_key", {std::to_string(shown)}, "");
}

// Shared steps for the tests below. They rely on LoadGame() having run first: Hud() and
// SetStatus() dereference what they get without a null check.
class GameScreensTest : public GameScreensFixture {
  protected:
    UIGameMain& Hud() { return *Host().GetWindow<UIGameMain>(true); }
    static void SetStatus(GameStatus status) { GameManager::Instance()->SetGameStatus(status); }
    // Reads the display's own prop store, DataSaveManager. The prop button in the last test fills
    // PropSaveManager instead, which this count does not see.
    static int Count(PropType type) { return DataSaveManager::Instance().GetPropCount(type); }
    // Plays the level at `lv` from the display, as "Game_Start" does, until the first ball waits in
    // the launcher.
    void StartLevel(int lv) {
        // The level index has to be in place before the event, because Game_Start plays whatever
        // level mLv names at that moment.
        GameData::I().mLv = lv;
        GlobalEvent::Dispatcher(GameEvents::Game_Start);
        // Waits at most 600 frames, ten seconds at 60 frames a second, and stops at the first idle
        // frame. The status is checked before each step, so no frame runs if it is idle already.
        for (int i = 0; i < 600 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        // A failed ASSERT leaves this helper but not the test that called it, so the level is put
        // in the message to explain the failures that may follow.
        ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle)
            << "level " << lv << " never became playable";
    }
    // Opens a window as the game does; its buttons are wired when it starts, on the next frame.
    template <class W>
    W* Opened() {
        // Tests also use this after UseProp has already opened the offer: they get the window's
        // pointer, and the frame that wires the buttons passes before ClickNamed invokes one.
        W* w = Host().GetWindow<W>(true);
        Frames(1);
        return w;
    }
};

TEST_F(GameScreensTest, TheDisplayHandsItsMarkersToTheBoardBeforeTheFirstLevel) {
    LoadGame();
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    for (const engine::Vec3 p : {refs.topBorderPos, refs.viewTopPos, refs.nextBallPos, refs.exchangePos1,
                                 refs.exchangePos2, refs.removePos}) {
        // A marker still at the origin counts as not handed over. One coordinate may be zero, so a
        // marker centred on one axis passes.
        EXPECT_FALSE(p.x == 0 && p.y == 0) << p.x << ", " << p.y;
    }
    ASSERT_TRUE(refs.launcherTrans);
    EXPECT_TRUE(Host().IsWindowOpen<UIGameMain>());
    EXPECT_EQ(Hud().LvText->text, LevelTitle(GameData::I().mLv + 1));
}

// Scene "Game" starts its level twice in the first frame (the game manager's "Game_Start" and the outer
// frame's start); the second build replaces the first, so the board holds one level's balls, as many
// as a single later start of the same level leaves.
TEST_F(GameScreensTest, TheSceneStartsItsLevelTwiceAndKeepsOneBoard) {
    // Counts the balls on active objects under every root of the scene, wherever they hang, so
    // leftovers of a replaced build would show here even if the board no longer counted them.
    const auto activeBalls = [] {
        int n = 0;
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
            for (Chess* chess : root->GetComponentsInChildren<Chess>(false)) n += chess != nullptr;
        return n;
    };
    LoadGame();
    const int afterLoad = activeBalls();
    const int onBoard = Board().RemanentBallNum();
    // Without this, an empty board would make the comparisons below pass as 0 against 0.
    ASSERT_GT(onBoard, 0);
    GlobalEvent::Dispatcher(GameEvents::Game_Start);
    Frames(2);
    EXPECT_EQ(Board().RemanentBallNum(), onBoard);
    EXPECT_EQ(activeBalls(), afterLoad);
}

TEST_F(GameScreensTest, PropPressesFollowStatusCountArmAndTheFreeLevel) {
    LoadGame();
    struct Case {
        const char* what;
        int level;
        GameStatus status;
        int owned;
        bool armed;
        // What follows: the offer opens, the prop is armed, or it is disarmed; a click plays or not.
        bool offer;
        PropType armedAfter;
        bool click;
    };
    // Each row changes one condition around the plain "owned arms" row. PropType::Other stands for
    // no prop armed, and level 2 is the free one, where a count of 0 still arms.
    const Case cases[] = {
        {"not idle", 5, GameStatus::ballmove, 2, false, false, PropType::Other, false},
        {"none left opens the offer", 5, GameStatus::idle, 0, false, true, PropType::Other, true},
        {"owned arms", 5, GameStatus::idle, 2, false, false, PropType::Colouring, true},
        {"armed again cancels", 5, GameStatus::idle, 2, true, false, PropType::Other, true},
        {"free level arms with none", 2, GameStatus::idle, 0, false, false, PropType::Colouring, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartLevel(c.level);
        // Passing through idle gives each row the same starting status; the first row then moves
        // from idle to ballmove.
        SetStatus(GameStatus::idle);
        SetStatus(c.status);
        // AddProp takes a difference, not a total. With 2 owned and 0 wanted it is given -2, so
        // every row starts from its exact count whatever the row before left.
        DataSaveManager::Instance().AddProp(PropType::Colouring, c.owned - Count(PropType::Colouring), false);
        GameData::I().usePropType = c.armed ? PropType::Colouring : PropType::Other;
        // Closes the offer that an earlier row opened; otherwise the "owned arms" row would find
        // the window of "none left" still open.
        Host().GetWindow<UIGameAddProp>(false);
        // The recording keeps growing across rows, so the click is measured as a difference from
        // here.
        const int clicks = Played("Click");
        Hud().UseProp(PropType::Colouring);
        EXPECT_EQ(Host().IsWindowOpen<UIGameAddProp>(), c.offer);
        EXPECT_EQ(GameData::I().usePropType, c.armedAfter);
        EXPECT_EQ(Played("Click") - clicks, c.click ? 1 : 0);
    }
}

TEST_F(GameScreensTest, FreeLevelShowsEveryPropAsUnlimited) {
    LoadGame();
    StartLevel(2);
    // On the free level the number gives way to the infinity sign, and each prop's switch stands
    // at index 1, whatever the store holds.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Hud().txtPropArr[i]->text, "\u221e");
        EXPECT_EQ(Hud().childPropArr[i]->index(), 1);
    }
    StartLevel(5);
    // Tops the count up to exactly 4: with 1 owned it adds 3. Slot 1 of the display's array
    // belongs to the laser, and on level 5 it shows the real number again.
    DataSaveManager::Instance().AddProp(PropType::Laser, 4 - Count(PropType::Laser), true);
    EXPECT_EQ(Hud().txtPropArr[1]->text, "4");
}

TEST_F(GameScreensTest, StarEventsMoveTheBarAndLightStarsUpToTheIndex) {
    LoadGame();
    UIGameMain& hud = Hud();
    // Each star under starRoot has its lit picture as first child, so that child being active is
    // what "lit" means here.
    auto lit = [&](int i) { return hud.starRoot->GetChild(i)->GetChild(0)->gameObject()->ActiveSelf(); };
    GameData::I().mStarProgress = 0.5f;
    // The argument is the index of the star reached. With -1 the bar moves to mStarProgress but no
    // star lights and no star sound plays.
    GlobalEvent::Dispatcher<int>(GameEvents::Data_StarProgress_Dirty, -1);
    // The bar glides to its value rather than jumping; 31 frames, just over half a second, are
    // enough for it to arrive.
    Frames(31);
    EXPECT_NEAR(hud.imgStarPg->fillAmount(), 0.5f, 1e-3);
    EXPECT_FALSE(lit(0));
    EXPECT_EQ(Played("game_star_show0") + Played("game_star_show1") + Played("game_star_show2"), 0);
    GlobalEvent::Dispatcher<int>(GameEvents::Data_StarProgress_Dirty, 0);
    // Going from index 0 straight to 2 must light star 1 as well. Star 0 is already lit, so its
    // sound stays at one play.
    GlobalEvent::Dispatcher<int>(GameEvents::Data_StarProgress_Dirty, 2);
    EXPECT_TRUE(lit(0) && lit(1) && lit(2));
    EXPECT_EQ(Played("game_star_show2"), 1);
    EXPECT_EQ(Played("game_star_show0"), 1);
}

TEST_F(GameScreensTest, IdleHintShowsAfterEightSecondsOnTheFirstLevelAndNeverInTryPlay) {
    for (const bool tryPlay : {false, true}) {
        SCOPED_TRACE(tryPlay);
        LoadGame();
        // The flag is set before the level starts, so the whole level runs as try-play in the
        // second pass.
        UIlevel::TryPlayFlag = tryPlay;
        StartLevel(0);
        Hud().ShowGuidePanel(false);  // the first end of turn shows it; the idle count shows it again
        // The idle count is static and has been running since the level began, so it is set back
        // to zero to make the frames below count from here.
        UIGameMain::LastShowGuideTime = 0;
        Frames(470);  // 7.8 s
        EXPECT_FALSE(Hud().m_ShootBallGuide->ActiveSelf());
        // 470 and 20 frames make 490, about 8.2 seconds, so the two checks stand on either side of
        // the eight-second mark.
        Frames(20);
        EXPECT_EQ(Hud().m_ShootBallGuide->ActiveSelf(), !tryPlay);
        // The flag is static and outlives the scene, so it is cleared before the player loop shuts
        // down and the next pass loads the game afresh.
        UIlevel::TryPlayFlag = false;
        engine::PlayerLoop::Shutdown();
    }
}

// Level 2's hint (shown by the level's first end of turn) lifts the prop panel into itself, where it stays
// in place; the next press anywhere closes the hint and puts the panel back, and so does the start of a
// level without the hint.
TEST_F(GameScreensTest, TheLevelTwoHintLiftsThePropPanelUntilAPress) {
    LoadGame();
    StartLevel(2);
    UIGameMain& hud = Hud();
    engine::Transform* panel = hud.PropBtnTrans.Get();
    ASSERT_NE(panel, nullptr);
    // The home is named directly instead of being read from panel->Parent(), because the hint may
    // already hold the panel after StartLevel(2).
    engine::Transform* home = hud.transform();
    const engine::Vec3 at = panel->Position();
    // The press comes first because the other way of closing starts level 5, after which the level
    // 2 hint could not be raised again without another start.
    for (const bool byPress : {true, false}) {
        SCOPED_TRACE(byPress);
        hud.ShowGuidePanel(true);
        ASSERT_TRUE(hud.m_UsePropGuide->ActiveSelf());
        EXPECT_EQ(panel->Parent(), hud.m_UsePropGuide->transform());
        // Its words show and breathe while it is open.
        auto* guide = hud.m_UsePropGuide->GetComponent<UsePropGuide>();
        ASSERT_TRUE(guide && guide->propTexttween);
        EXPECT_TRUE(guide->propTexttween->Enabled());
        const auto* words = hud.m_UsePropGuide->GetComponentInChildren<engine::Text>();
        ASSERT_NE(words, nullptr);
        EXPECT_FALSE(words->text.empty());
        // The parent has changed but the place on screen must not, so the world position is
        // compared with the one taken before.
        EXPECT_NEAR(panel->Position().x, at.x, 1e-3f);
        EXPECT_NEAR(panel->Position().y, at.y, 1e-3f);
        if (byPress) {
            // The press goes in through the input system, not through a button's listener, since
            // the hint has to close on a press anywhere. Press and release each get a frame of
            // their own.
            engine::Input::InjectPress(0, {540, 1200});
            Frames(1);
            engine::Input::InjectRelease(0);
            Frames(1);
        } else {
            StartLevel(5);
        }
        EXPECT_FALSE(hud.m_UsePropGuide->ActiveSelf());
        EXPECT_EQ(panel->Parent(), home);
        EXPECT_FALSE(guide->propTexttween->Enabled());
    }
}

TEST_F(GameScreensTest, BoxButtonFollowsTheBoxSwitch) {
    LoadGame();
    // Zeph::UIGameMain is a different class from the UIGameMain that Hud() returns. It is looked
    // up in the scene's objects, hidden ones included, rather than asked of the window host.
    auto* frame = Find<Zeph::UIGameMain>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->box->ActiveSelf());
    GlobalEvent::Dispatcher<bool>(GameEvents::OnRefreshProp_Box, true);
    EXPECT_TRUE(frame->box->ActiveSelf());
}

// ---- the win window

TEST_F(GameScreensTest, WinsWithTwoAndNoStarsRevealThemOneByOne) {
    struct Case {
        float progress;
        int stars;
    };
    // The two progress values are chosen for the stars they give: 0.75 makes two and 0.1 makes
    // none. The ASSERT on GetStarNum() below confirms this before the window is looked at.
    for (const Case c : {Case{0.75f, 2}, Case{0.1f, 0}}) {
        SCOPED_TRACE(c.stars);
        LoadGame();
        StartLevel(4);
        SetStatus(GameStatus::idle);
        GameData::I().mStarProgress = c.progress;
        ASSERT_EQ(GameData::I().GetStarNum(), c.stars);
        // Taken before the status turns to win, because winning raises the saved level by one.
        const int levelsWon = DataSaveManager::Instance().GetLevel();
        SetStatus(GameStatus::win);
        Frames(61);  // the window opens 1 s later
        UIGameWin* win = Host().GetWindow<UIGameWin>(true);
        ASSERT_TRUE(Host().IsWindowOpen<UIGameWin>());
        EXPECT_EQ(win->LvText->text, LevelTitle(5));
        EXPECT_EQ(DataSaveManager::Instance().GetLevel(), levelsWon + 1);
        EXPECT_EQ(win->ScoreText->text, " " + std::to_string(GameData::I().mScore));
        // The stars appear after a delay: at 28 frames the first is still hidden even in the
        // two-star case, and 120 frames later every earned star is out.
        Frames(28);
        EXPECT_FALSE(win->starRoot->GetChild(0)->gameObject()->ActiveSelf());
        Frames(120);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(win->starRoot->GetChild(i)->gameObject()->ActiveSelf(), i < c.stars) << i;
        EXPECT_EQ(Played("clearing_star_show0"), c.stars > 0 ? 1 : 0);
        EXPECT_EQ(Played("clearing_star_show1"), c.stars > 1 ? 1 : 0);
        EXPECT_EQ(Played("clearing_star_show2"), 0);
        EXPECT_EQ(Played("win_emg"), 1);
        engine::PlayerLoop::Shutdown();
        // The sound checks above compare whole counts, not differences, so the audio system is
        // restarted to give the second pass an empty recording.
        engine::AudioSystem::Shutdown();
        engine::AudioSystem::Init(true);
    }
}

TEST_F(GameScreensTest, WinVideoPaysOnlyAWholeCoinCountAndOnlyOnce) {
    LoadGame();
    StartLevel(4);
    SetStatus(GameStatus::idle);
    SetStatus(GameStatus::win);
    Frames(61);
    UIGameWin* win = Host().GetWindow<UIGameWin>(true);
    // The coin count comes from the session's reward reply, so the session object must exist
    // before a reply can be stored in it.
    OSGameManager::EnsureSessionObject();
    OSGameManager* session = OSGameManager::I();
    ASSERT_NE(session, nullptr);
    struct Case {
        const char* coins;
        int won;
        int switchIndex;
    };
    // "12x" starts with digits but is not a whole number, so it pays 0 and leaves the switch at 0.
    // The button then still works, and "120" pays 120 and turns the switch to 1.
    for (const Case c : {Case{"12x", 0, 0}, Case{"120", 120, 1}}) {
        SCOPED_TRACE(c.coins);
        RewardResponseData reply;
        reply.data.emplace();
        reply.data->rewardCoin = std::string(c.coins);
        session->SetRewardResponseData(reply);
        // The scripted answer reads: watched to the end, after 10 frames, given once. The 12
        // frames below carry the test past it.
        ads->Then({true, 10, 1, std::nullopt});
        ClickNamed(win, "rewardBtn");
        ClickNamed(win, "rewardBtn");  // during the show: ignored
        Frames(12);
        EXPECT_EQ(win->coinsWon, c.won);
        EXPECT_EQ(win->uISwitchChild->index(), c.switchIndex);
    }
    // Four clicks made two shows, one for each reply, so the second click of each pair started
    // nothing.
    EXPECT_EQ(ads->shows, 2);
    EXPECT_EQ(win->coinNumText->text, "120");
    OSRpCtr::ResetForTests();
    ClickNamed(win, "nextBtn");
    EXPECT_EQ(OSRpCtr::Flights(), 1);
    EXPECT_EQ(PassLvAdManager::GetNotShowAdCount(), 1);
}

// ---- fail, add balls, add prop

TEST_F(GameScreensTest, GivingUpTheExtraBallsOpensTheFailWindowASecondLater) {
    LoadGame();
    StartLevel(9);
    SetStatus(GameStatus::idle);
    // One extra-balls video is left. Init() is called after this is set, and the "surplus" text
    // must show that 1.
    GameData::I().mBadv_addball_num = 1;
    UIGameAddBall* add = Opened<UIGameAddBall>();
    add->Init();
    EXPECT_EQ(add->advText_2->text, I18N::Instance().GetValue("surplus", {"1"}, ""));
    EXPECT_EQ(add->rewardNumTxt->text, "+5");
    ClickNamed(add, "closeBtn");
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::gameover);
    // Giving up sets gameover at once, but the window follows later: 59 frames are just short of a
    // second, and two more make 61, just past it.
    Frames(59);
    EXPECT_FALSE(Host().IsWindowOpen<UIGameFail>());
    Frames(2);
    ASSERT_TRUE(Host().IsWindowOpen<UIGameFail>());
    EXPECT_EQ(Host().GetWindow<UIGameFail>(true)->LvText->text, LevelTitle(10));
}

TEST_F(GameScreensTest, ExtraBallsVideoAddsOnceAndNotAfterTheLevelEnded) {
    LoadGame();
    StartLevel(5);
    SetStatus(GameStatus::idle);
    GameData::I().mBadv_addball_num = 3;
    const int balls = GameData::I().mBallNum;
    UIGameAddBall* add = Opened<UIGameAddBall>();
    add->Init();
    ads->Then({true, 5, 2, std::nullopt});  // answers twice
    ClickNamed(add, "advBtn");
    ClickNamed(add, "advBtn");
    // Both answers are in by now, yet the balls rise by 5 once and the videos left drop from 3 to
    // 2 once.
    Frames(8);
    EXPECT_EQ(GameData::I().mBallNum, balls + 5);
    EXPECT_EQ(GameData::I().mBadv_addball_num, 2);
    EXPECT_EQ(ads->shows, 1);
    // A video that ends after the player gave up adds nothing.
    add->Init();
    ads->Then({true, 30, 1, std::nullopt});
    ClickNamed(add, "advBtn");
    // The level ends while the 30-frame video is still running, so its answer arrives in a level
    // that is already over.
    SetStatus(GameStatus::gameover);
    // The capture is set up before the frames in which the video ends, so that the "no balls
    // added" line falls inside it.
    engine::log::Capture log;
    Frames(32);
    EXPECT_EQ(GameData::I().mBallNum, balls + 5);
    EXPECT_TRUE(log.HasPart("no balls added"));
}

TEST_F(GameScreensTest, AddPropVideoGrantsThreeAndArmsAtOnce) {
    LoadGame();
    StartLevel(5);
    SetStatus(GameStatus::idle);
    // Empties the store, because UseProp opens the offer when none are left; with any owned it
    // would arm the prop directly.
    DataSaveManager::Instance().AddProp(PropType::Colouring, -Count(PropType::Colouring), false);
    ads->Then({true, 3, 1, std::nullopt});
    Hud().UseProp(PropType::Colouring);
    UIGameAddProp* offer = Opened<UIGameAddProp>();
    EXPECT_EQ(offer->propState->index(), 2);
    EXPECT_EQ(offer->advText_1->text, I18N::Instance().GetValue("acquire_2", {"3"}, ""));
    ClickNamed(offer, "advBtn");
    // The answer is due after 3 frames. Its grant fills the store to 3 and arms the prop without a
    // second press on the display.
    Frames(5);
    EXPECT_EQ(Count(PropType::Colouring), 3);
    EXPECT_EQ(GameData::I().usePropType, PropType::Colouring);
}

TEST_F(GameScreensTest, AddPropVideoEndingAfterTheCloseGrantsWithoutArming) {
    LoadGame();
    StartLevel(5);
    SetStatus(GameStatus::idle);
    DataSaveManager::Instance().AddProp(PropType::Bomb, -Count(PropType::Bomb), false);
    ads->Then({true, 20, 1, std::nullopt});
    Hud().UseProp(PropType::Bomb);
    UIGameAddProp* offer = Opened<UIGameAddProp>();
    ClickNamed(offer, "advBtn");
    // The window closes while its 20-frame video is still running. The three props are paid all
    // the same, but nothing is armed for a player who has left the offer.
    ClickNamed(offer, "closeBtn");
    Frames(22);
    EXPECT_EQ(Count(PropType::Bomb), 3);
    EXPECT_EQ(GameData::I().usePropType, PropType::Other);
}

TEST_F(GameScreensTest, AnotherScreensVideoDoesNotAnswerAWaitingWindow) {
    LoadGame();
    StartLevel(5);
    DataSaveManager::Instance().AddProp(PropType::Laser, -Count(PropType::Laser), false);
    Hud().UseProp(PropType::Laser);
    UIGameAddProp* offer = Opened<UIGameAddProp>();
    ads->Then({true, 30, 1, std::nullopt});  // the offer's video
    // Scripted answers are used up in order of the shows, so the offer's button must be pressed
    // before WatchRewardAd() for each video to get its own answer.
    ads->Then({false, 0, 1, std::nullopt});  // the display's box video, refused at once
    ClickNamed(offer, "advBtn");
    Hud().WatchRewardAd();
    // The box video's refusal has come, but the offer's own video has not ended. The offer must
    // stay open and unpaid until its answer arrives, within the 30 frames further down.
    Frames(5);
    EXPECT_EQ(Count(PropType::Laser), 0);
    EXPECT_TRUE(Host().IsWindowOpen<UIGameAddProp>());
    Frames(30);
    EXPECT_EQ(Count(PropType::Laser), 3);
    EXPECT_EQ(ads->shows, 2);
}

TEST_F(GameScreensTest, AFailedVideoGrantsNothingAndKeepsTheWindowOpen) {
    LoadGame();
    StartLevel(5);
    SetStatus(GameStatus::idle);
    DataSaveManager::Instance().AddProp(PropType::Flash, -Count(PropType::Flash), false);
    ads->Then({false, 0, 1, std::nullopt});
    Hud().UseProp(PropType::Flash);
    UIGameAddProp* offer = Opened<UIGameAddProp>();
    ClickNamed(offer, "advBtn");
    // The refusal comes without delay; the 40 frames leave room for a late grant or a late closing
    // to show up.
    Frames(40);
    EXPECT_EQ(Count(PropType::Flash), 0);
    EXPECT_TRUE(Host().IsWindowOpen<UIGameAddProp>());
}

TEST_F(GameScreensTest, AToastIsDrawnOverTheWindowThatAskedForIt) {
    LoadGame();
    auto* add = Opened<UIGameAddBall>();
    ASSERT_NE(add, nullptr);
    SessionWindows::ShowMsg("no ad now");
    Frames(2);
    // One canvas draws the windows and the toasts, in the order of its hierarchy.
    auto* canvas = add->gameObject()->GetComponentInParent<engine::Canvas>(true);
    ASSERT_NE(canvas, nullptr);
    int window = -1, toast = -1, index = 0;
    for (engine::Graphic* g : canvas->gameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
        // Keeps the first graphic of the window. The walk follows the hierarchy, so a toast
        // outside the window that comes after this one comes after the window's other graphics
        // too.
        if (window < 0 && g->transform()->IsChildOf(add->transform())) window = index;
        if (auto* tip = g->GetComponentInParent<UIRBMsgTip>(); tip && g == tip->txtInfo.Get()) toast = index;
        ++index;
    }
    ASSERT_GE(window, 0);
    ASSERT_GE(toast, 0) << "no toast on screen";
    EXPECT_GT(toast, window);
}

// A prop button of its own on the display, as a scene would place one: it shows the second prop store's
// count and, with none left, offers a video whose completion grants one of its prop there.
TEST_F(GameScreensTest, ThePropButtonShowsItsStoresCountAndItsVideoGrantsOneOfItsProp) {
    LoadGame();
    StartLevel(5);
    engine::GameObject* go = engine::GameObject::Create("PropBtn", Hud().transform());
    // The object stays inactive while it is put together, so the button first runs with its prop
    // type, switch and text already set.
    go->SetActive(false);
    auto* missing = go->AddComponent<UISwitchChild>();
    // The order of creation matters: the switch picks children by index, so "owned" has to be 0
    // and "missing" 1.
    engine::GameObject::Create("owned", go->transform());
    engine::GameObject::Create("missing", go->transform());
    engine::GameObject* number = engine::GameObject::Create("propNum", go->transform());
    auto* button = go->AddComponent<PropBtn>();
    button->e_PropType = PropType::Laser;
    button->propSwitch = missing;
    button->propNum = number->AddComponent<engine::Text>();
    // The scene would wire this click in its layout; here it is done by hand. The captured pointer
    // stays good because both components live on the same object.
    go->AddComponent<engine::Button>()->onClick.AddListener([button] { button->PropClick(); });
    go->SetActive(true);
    Frames(1);
    const auto shown = [&] { return button->propNum->text; };
    EXPECT_EQ(shown(), "+");
    EXPECT_EQ(missing->index(), 1);
    const int dataLasers = Count(PropType::Laser);

    // The presses build on each other: the failed video leaves none, the completed one grants 1,
    // and the third press finds that 1 and starts no video.
    const struct {
        const char* name;
        bool watched;
        int shows;  // videos started by the press
        const char* after;
    } presses[] = {
        {"none left, the video fails", false, 1, "+"},
        {"none left, the video completes", true, 1, "1"},
        {"one left", true, 0, "1"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        ads->Then({p.watched, 3, 1, std::nullopt});
        const int shows = ads->shows;
        const int clicks = Played("Click");
        go->GetComponent<engine::Button>()->onClick.Invoke();
        // Checked before any frame passes, so the video has to start within the click itself.
        EXPECT_EQ(ads->shows - shows, p.shows);
        EXPECT_EQ(Played("Click") - clicks, 1);
        Frames(10);
        // The third press starts no video and leaves its answer unused; clearing the script keeps
        // such a leftover from answering a later show.
        ads->script.clear();
        EXPECT_EQ(shown(), p.after);
        EXPECT_EQ(missing->index(), std::string_view(p.after) == "+" ? 1 : 0);
    }
    EXPECT_EQ(PropSaveManager::Instance().GetCount(PropType::Laser), 1);
    EXPECT_EQ(PropSaveManager::Instance().GetCount(PropType::Bomb), 0);
    // The display's own store is not the one the button fills.
    EXPECT_EQ(Count(PropType::Laser), dataLasers);

    // A change of the store while the button shows is on it at once.
    PropSaveManager::Instance().Add(PropType::Laser, 2, true);
    // No frame runs between the change and this check: 1 held and 2 added must read 3 straight
    // away.
    EXPECT_EQ(shown(), "3");
}

}  // namespace
}  // namespace zeph::testing
