// The turn through the player loop on the game scene: the level's rise, the supply, a shot's flight
// and landing, the removals on their delays, the falls into the pots, the end of the turn; the props,
// the exchange, the aim's operations, and the faults mended on the way.

#include "GameSceneFixture.h"

#include "QelUtils/MyRandom.h"
#include "audio_fx/EffectManager.h"
#include "board/Pot.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/RenderSystem.h"
#include "tests/support/OutputDir.h"

#include <functional>
#include <set>

namespace zeph {
namespace {

using testing::GameSceneTest;

class ShotCycleTest : public GameSceneTest {
  protected:
    static GameStatus Status() { return GameManager::GetGameStatus(); }
    // Frames until `done` holds; false when it did not within `limit` frames.
    static bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static bool Settled() {
        const GameStatus s = Status();
        return s == GameStatus::idle || s == GameStatus::win || s == GameStatus::gameover;
    }
    // Starts a level from its string and waits for the first ball in the launcher.
    void Start(const std::string& map) {
        MyRandom::SetSeed(7);
        ConfigManager::UseFixtureMap(map);
        LoadGame();
        ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }));
    }
    static engine::Vec3 Node(const std::string& key) {
        return Board().ballPosDic[static_cast<std::size_t>(*BoardGrid::Parse(key))]->Position();
    }
    // A straight shot of the launcher ball, made `kind` first, at the centre of cell `key`.
    static void Shoot(const std::string& key, BallColor kind = BallColor::other) {
        Chess* ball = Board().curBall.Get();
        ASSERT_NE(ball, nullptr);
        if (kind != BallColor::other) ball->color(kind);
        Board().DoShotAni(Node(key), {Node(key)});
    }
    static Chess* At(const std::string& key) { return Board().BallAt(*BoardGrid::Parse(key)); }
};

TEST_F(ShotCycleTest, ALevelRisesIntoPlaceInOneSecondAtMostAndDealsTwoBalls) {
    MyRandom::SetSeed(7);
    ConfigManager::UseFixtureMap("aabbccddeea");
    LoadGame();
    EXPECT_EQ(Status(), GameStatus::start);
    // From y -18 the board is over 20 rows from its place: the rise takes the 1 s cap.
    Frames(58);
    EXPECT_EQ(Status(), GameStatus::start);
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 30));
    EXPECT_NEAR(Board().Meshes->Position().y, Board().GetMeshesTarget().y, 1e-4f);
    ASSERT_NE(Board().curBall.Get(), nullptr);
    ASSERT_NE(Board().nextBall.Get(), nullptr);
    EXPECT_TRUE(Board().curBall->IsColorBall());
    EXPECT_EQ(Board().nextShotColor, Board().nextBall->color());
    EXPECT_TRUE(Board().exchangeBg->gameObject()->ActiveSelf());
}

TEST_F(ShotCycleTest, AShotFliesLandsAndItsGroupFallsIntoThePots) {
    Start(std::string("aa0bbccddee") + "0000000000" + "0" + "00000000000");
    const int balls = GameData::I().ballNum();
    Shoot("1_3", BallColor::red);
    EXPECT_EQ(Status(), GameStatus::ballmove);
    EXPECT_EQ(GameData::I().ballNum(), balls - 1);
    Chess* shot = Board().FlyingBall();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Status, ChessStatus::move);
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    // The three reds left the board at once and fall; each scored 10 on landing.
    EXPECT_EQ(Board().RemanentBallNum(), 8);
    EXPECT_EQ(Board().thisScore, 30);
    EXPECT_EQ(GameData::I().ballScoreCount, 1);
    EXPECT_EQ(Board().awaitDestroyDic.size(), 3u);
    for (const auto& ball : Board().awaitDestroyDic) EXPECT_EQ(ball->Status, ChessStatus::fall);
    // Every falling ball ends in a pot: 100 to 500 each.
    ASSERT_TRUE(RunUntil([] { return Board().awaitDestroyDic.empty(); }, 1200));
    EXPECT_GE(GameData::I().score(), 3 * 100);
    EXPECT_LE(GameData::I().score(), 3 * 500);
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(Status(), GameStatus::idle);
}

TEST_F(ShotCycleTest, RemovalsPlayOnTheirDelaysAndTheFallCheckWaitsForTheLongest) {
    // A green shot touches the bomb at 1_2; its ring takes the flash at 1_3, whose row goes 0.01 s
    // after it; the row's animation keeps the fall check waiting.
    Start("0fi0aabbccd");
    Shoot("1_1", BallColor::green);
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    EXPECT_NEAR(Board().maxRemoveDelay, 0.13f + 0.583f, 1e-5f);
    EXPECT_TRUE(Board().IsInvoking("CheckFallBallInChessDic"));
    Chess* flash = nullptr;
    for (const auto& ball : Board().awaitDestroyDic)
        if (ball->color() == BallColor::flash) flash = ball.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(flash->RemoveAwaitTime(), 0.12f, 1e-6f);
    EXPECT_EQ(flash->Status, ChessStatus::awaitani);
    Frames(8);  // 0.133 s: the bomb's ring is gone, the flash's row plays its removal
    EXPECT_EQ(Board().awaitDestroyDic.size(), 7u);
    for (const auto& ball : Board().awaitDestroyDic) EXPECT_EQ(ball->Status, ChessStatus::ani);
    Frames(10);  // their 0.15 s scaling is over
    EXPECT_TRUE(Board().awaitDestroyDic.empty());
    EXPECT_TRUE(Board().GameWin());
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(Status(), GameStatus::win);
}

TEST_F(ShotCycleTest, AGoldenScoreAndComboTraceOverScriptedShots) {
    Start(std::string("aabbccddeea") + "aabbccddee" + "0" + "aabbccddeea");
    struct Step {
        const char* key;
        BallColor kind;
    };
    const Step steps[] = {{"4_1", BallColor::red},   {"4_3", BallColor::violet}, {"4_5", BallColor::blue},
                          {"4_7", BallColor::green}, {"4_9", BallColor::yellow}, {"4_10", BallColor::red}};
    std::vector<std::string> trace;
    for (const Step& s : steps) {
        if (Status() != GameStatus::idle) break;
        Shoot(s.key, s.kind);
        ASSERT_TRUE(RunUntil(Settled));
        ASSERT_TRUE(RunUntil([] { return Board().awaitDestroyDic.empty(); }, 1200));
        // combo / the shot's removal score / the level's score after the pots / balls left
        trace.push_back(std::to_string(GameData::I().ballScoreCount) + "/" +
                        std::to_string(Board().thisScore) + "/" + std::to_string(GameData::I().score()) +
                        "/" + std::to_string(Board().RemanentBallNum()));
    }
    const std::vector<std::string> golden{"1/70/800/26", "2/140/2500/20", "0/0/2500/21",
                                          "0/0/2500/22", "1/70/3700/15",  "1/0/3800/15"};
    EXPECT_EQ(trace, golden);
}

TEST_F(ShotCycleTest, AShotAboveTheViewIsLostAndTheTurnEnds) {
    Start("aabbccddeea");
    const int balls = GameData::I().ballNum();
    Chess* ball = Board().curBall.Get();
    const engine::Vec3 high{0, GameSceneRefs::Instance().viewTopPos.y + 3.0f, 0};
    Board().DoShotAni(high, {high});
    ASSERT_TRUE(RunUntil(Settled, 240));
    EXPECT_EQ(Status(), GameStatus::idle);
    EXPECT_EQ(GameData::I().ballNum(), balls - 1);  // the shot counts as used
    EXPECT_FALSE(ball->gameObject()->ActiveSelf() && ball->Status == ChessStatus::move);
    EXPECT_EQ(Board().RemanentBallNum(), 11);
}

TEST_F(ShotCycleTest, APotScoresABallOnceEvenWhenTwoContactsComeInOneStep) {
    Start("aabbccddeea");
    Chess* ball = At("1_11");
    ASSERT_NE(ball, nullptr);
    Board().RemoveChessByDic("1_11");
    Board().AddChessToAwaitDestroyDic("1_11", ball);
    ball->FallBall({}, false);
    Pot* left = Board().Pots[2]->gameObject()->GetComponent<Pot>();
    Pot* middle = Board().Pots[3]->gameObject()->GetComponent<Pot>();
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->score, 500);
    const int before = GameData::I().score();
    // Both contacts of one step, delivered after it: the first scores and returns the ball to the pool.
    const engine::Collision2D contact(ball->Circle2D.Get(), nullptr, 1, {});
    middle->OnCollisionEnter2D(contact);
    left->OnCollisionEnter2D(contact);
    EXPECT_EQ(ball->Status, ChessStatus::die);
    EXPECT_EQ(GameData::I().score(), before + 500);
    EXPECT_TRUE(Board().awaitDestroyDic.empty());
    // Something that is not a ball scores nothing.
    engine::GameObject* spark = engine::GameObject::Create("spark");
    const engine::Collision2D other(spark->AddComponent<engine::CircleCollider2D>(), nullptr, 1, {});
    middle->OnCollisionEnter2D(other);
    EXPECT_EQ(GameData::I().score(), before + 500);
}

TEST_F(ShotCycleTest, ContinueWithABallWaitingOrNoLevelDealsNothing) {
    Start("aabbccddeea");
    Chess* cur = Board().curBall.Get();
    Chess* next = Board().nextBall.Get();
    Board().ContinueGame();  // a second grant of balls
    EXPECT_EQ(Board().curBall.Get(), cur);
    EXPECT_EQ(Board().nextBall.Get(), next);
    EXPECT_EQ(Status(), GameStatus::idle);
    GlobalEvent::Dispatcher(GameEvents::Game_Map);  // home: no level in play
    Board().curBall = {};
    Board().ContinueGame();
    EXPECT_EQ(Board().curBall.Get(), nullptr);
}

TEST_F(ShotCycleTest, LeavingTheLevelReturnsEveryFallingBallAndStopsTheScroll) {
    Start(std::string("aa0bbccddee") + "0000000000" + "0" + "00000000000");
    Shoot("1_3", BallColor::red);
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    ASSERT_EQ(Board().awaitDestroyDic.size(), 3u);
    std::vector<Chess*> falling;
    for (const auto& b : Board().awaitDestroyDic) falling.push_back(b.Get());
    Board().ResetGame();
    EXPECT_TRUE(Board().awaitDestroyDic.empty());
    for (Chess* b : falling) EXPECT_FALSE(b->gameObject()->ActiveSelf());
    EXPECT_FALSE(Board().IsInvoking("CheckFallBallInChessDic"));
    const int score = GameData::I().score();
    Frames(240);
    EXPECT_EQ(GameData::I().score(), score);  // none of them scores in the next level
}

TEST_F(ShotCycleTest, TheAimTargetsAFreeCellAndHighlightsTheGroup) {
    Start(std::string("aa0bbccddee") + "0000000000" + "0" + "00000000000");
    Board().curBall->color(BallColor::red);
    EXPECT_EQ(Board().GetBallPointerSpriteIndex(), 1);
    Board().InitBallPosFromLineEnd();
    const engine::Vec3 at = Board().BallPosFromLineEnd(Node("1_3") + engine::Vec3(0.1f, 0, 0));
    EXPECT_NEAR(at.x, Node("1_3").x, 1e-5f);
    EXPECT_EQ(Board().lastTargetKey, "1_3");
    EXPECT_TRUE(At("1_2")->selectBg->ActiveSelf());
    EXPECT_TRUE(At("1_1")->selectBg->ActiveSelf());
    EXPECT_FALSE(At("1_4")->selectBg->ActiveSelf());
    Board().CancelPropResultBall();
    EXPECT_FALSE(At("1_2")->selectBg->ActiveSelf());
    // Aiming at a taken cell gives the free neighbour nearest the point.
    const engine::Vec3 beside = Board().BallPosFromLineEnd(Node("1_2") + engine::Vec3(0.2f, -0.3f, 0));
    const GridCell cell = Board().CellAt(beside);
    EXPECT_FALSE(Board().chessDic.Contains(cell.index));
    // The laser list keeps the balls in view, without repeats.
    Board().InitkeyList_Laser();
    Board().KeyListAddItem_Laser("1_4");
    Board().KeyListAddItem_Laser("1_4");
    Board().KeyListAddItem_Laser("9_1");
    Board().ShowLaserPropResultBallSelectBg();
    EXPECT_EQ(Board().keyList_Laser, std::vector<std::string>{"1_4"});
    EXPECT_TRUE(At("1_4")->selectBg->ActiveSelf());
    Board().curBall->color(BallColor::bomb);
    EXPECT_EQ(Board().GetBallPointerSpriteIndex(), 0);
}

TEST_F(ShotCycleTest, APropSwapsInAndBackKeepingTheFirstParkedKind) {
    Start("aabbccddeea");
    Chess* cur = Board().curBall.Get();
    cur->color(BallColor::violet);
    Board().UseProp(PropType::Bomb);
    EXPECT_EQ(Status(), GameStatus::ballexchangeprop);
    Frames(6);  // 0.1 s: shrinking
    EXPECT_LT(cur->nodeTrans->LocalScale().x, 1.0f);
    EXPECT_EQ(cur->color(), BallColor::violet);
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 60));
    EXPECT_EQ(cur->color(), BallColor::bombprop);
    EXPECT_EQ(Board().parkedColor, BallColor::violet);
    Board().UseProp(PropType::Flash);
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 60));
    EXPECT_EQ(cur->color(), BallColor::flashprop);
    EXPECT_EQ(Board().parkedColor, BallColor::violet);
    Board().CancelUseProp();
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 60));
    EXPECT_EQ(cur->color(), BallColor::violet);
    EXPECT_EQ(GameData::I().usePropType, PropType::Other);
}

TEST_F(ShotCycleTest, TheExchangeSwapsTheBallsOnTwoCurves) {
    Start("aabbccddeea");
    Chess* cur = Board().curBall.Get();
    Chess* next = Board().nextBall.Get();
    Board().ClickExchangeBtn();
    EXPECT_EQ(Status(), GameStatus::ballexchangepos);
    Board().ClickExchangeBtn();  // ignored while the swap runs
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 30));
    EXPECT_EQ(Board().curBall.Get(), next);
    EXPECT_EQ(Board().nextBall.Get(), cur);
    EXPECT_EQ(Board().nextShotColor, cur->color());
}

}  // namespace
}  // namespace zeph

namespace zeph {
namespace {

// Pictures of the turn for a person to look at: a bomb's blast between its rings, balls falling into the
// pots, a prop swap half-way.
// The active copies named `name` directly under `parent`, and how many particles they show.
struct Shown {
    int copies = 0;
    int particles = 0;
};
Shown ShownUnder(engine::Transform* parent, std::string_view name) {
    Shown shown;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        engine::GameObject* go = parent->GetChild(i)->gameObject();
        if (!go->ActiveSelf() || go->Name() != name) continue;
        ++shown.copies;
        if (auto* particles = go->GetComponent<engine::ParticleSystem>())
            shown.particles += particles->particleCount();
    }
    return shown;
}
// The effect manager's active copies of `name` (its pools hand them out under themselves).
Shown ManagerShown(std::string_view name) {
    EffectManager* effects = EffectManager::Instance();
    BhvEasyPool* pool = effects ? effects->Pools()->GetPool(std::string(name)) : nullptr;
    return ShownUnder(pool ? pool->transform() : nullptr, name);
}

TEST_F(ShotCycleTest, ABlastAndAFlashShowTheirEffectsFromTheScenesPoolsAndGiveThemBack) {
    // The green shot at 1_1 touches the bomb at 1_2; its ring takes the flash at 1_3, whose row goes too.
    Start("0fi0aabbccd");
    Shoot("1_1", BallColor::green);
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    Frames(10);  // the ring and the flash's row are gone
    engine::Transform* root = Manager().GameMainEffectRoot.Get();
    const Shown boom = ShownUnder(root, "EffectBoom");
    const Shown flash = ShownUnder(root, "EffectFlash");
    EXPECT_GE(boom.copies, 2);  // the bomb's own and one per ball its ring caught
    EXPECT_GT(boom.particles, 0);
    EXPECT_EQ(flash.copies, 1);
    EXPECT_GT(flash.particles, 0);
    auto debris = [] {
        Shown all;
        for (const char* colour : {"red", "violet", "green", "blue", "yellow"}) {
            const Shown one = ManagerShown(std::string("sfx_") + colour + "_debris");
            all.copies += one.copies;
            all.particles += one.particles;
        }
        return all;
    };
    EXPECT_GT(debris().particles, 0);
    // Each copy goes back to its pool once it has played.
    ASSERT_TRUE(RunUntil(
        [root] {
            return ShownUnder(root, "EffectBoom").copies + ShownUnder(root, "EffectFlash").copies == 0;
        },
        120));
    EXPECT_GE(EasyPoolMgr::I()->GetPool("EffectBoom")->IdleCount(), static_cast<std::size_t>(boom.copies));
    EXPECT_EQ(EasyPoolMgr::I()->GetPool("EffectFlash")->IdleCount(), 1u);
    ASSERT_TRUE(RunUntil([&debris] { return debris().copies == 0; }, 120));
}

// The random button deals the launcher ball a colour of the view, double balls' colours counted, and only
// when the player may act and no prop is in use.
TEST_F(ShotCycleTest, TheRandomButtonDealsAColourOfTheViewOnlyWhenIdleWithoutAProp) {
    const struct {
        const char* name;
        PropType prop;
        GameStatus status;
        bool deals;
    } cases[] = {
        {"idle", PropType::Other, GameStatus::idle, true},
        {"a prop in use", PropType::Bomb, GameStatus::idle, false},
        {"a ball in flight", PropType::Other, GameStatus::ballmove, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start("zzzzzzzzzzz");  // double balls only: no plain colour in view
        Board().chessDic.ForEach([](CellIndex, const engine::Handle<Chess>& ball) {
            ball->doubleColor_1 = BallColor::red;
            ball->doubleColor_2 = BallColor::green;
        });
        Chess* launcher = Board().curBall.Get();
        ASSERT_NE(launcher, nullptr);
        GameData::I().usePropType = c.prop;
        Manager().SetGameStatus(c.status);
        std::set<BallColor> dealt;
        for (int i = 0; i < 40; ++i) {
            launcher->color(BallColor::yellow);
            Board().ClickRandomBtn();
            dealt.insert(launcher->color());
        }
        const std::set<BallColor> expected = c.deals ? std::set<BallColor>{BallColor::red, BallColor::green}
                                                     : std::set<BallColor>{BallColor::yellow};
        EXPECT_EQ(dealt, expected);
        GameData::I().usePropType = PropType::Other;
    }
}

class ShotPictures : public ShotCycleTest {
  protected:
    void SetUp() override {
        ShotCycleTest::SetUp();
        engine::RenderSystem::Shutdown();
        ASSERT_TRUE(engine::RenderSystem::Init({.headless = true, .width = 1080, .height = 2400}));
        engine::PlayerLoop::AddHook(engine::LoopPhase::Render, engine::RenderSystem::RenderFrame);
    }
    void TearDown() override {
        ShotCycleTest::TearDown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
    }
    static void Save(const std::string& name) {
        const std::string path = (testsupport::OutputDir() / name).string();
        EXPECT_TRUE(engine::RenderSystem::SaveScreenshot(path)) << path;
    }
};

TEST_F(ShotPictures, ABlastFallingBallsAndAPropSwap) {
    Start(std::string("aabbccddeea") + "bbf0ccddaa" + "0" + "ccddaaeebbc" + "ddaabbeecc" + "0" +
          "eeaabbccdde");
    Shoot("2_4", BallColor::green);  // touches the bomb at 2_3
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    Frames(4);  // the bomb has gone off; its ring waits 0.11 s more
    Save("board_bomb_ring.png");
    Frames(24);
    Save("board_falling.png");
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }));
    Board().UseProp(PropType::Bomb);
    Frames(8);
    Save("board_prop_swap.png");
}

TEST_F(ShotPictures, ABlastAndAFlashMidPlay) {
    Start(std::string("aabbccddeea") + "bb0ficcdda" + "0" + "ccddaaeebbc" + "ddaabbeecc" + "0" +
          "eeaabbccdde");
    Shoot("2_3", BallColor::green);  // touches the bomb at 2_4, whose ring takes the flash at 2_5
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    Frames(3);
    Save("board_blast.png");
    Frames(6);  // the flash clears its row
    Save("board_flash.png");
}

}  // namespace
}  // namespace zeph

namespace zeph {
namespace {

using testing::AddEffectPool;

TEST_F(ShotCycleTest, TheLaserPropLandsAtOnceAndItsEffectGoesBackAfterItsPass) {
    Start(std::string("aabbccddeea") + "aabbccddee");
    // The laser effect's animation: one pass of 0.75 s.
    AddEffectPool<engine::Animator>("EffectLaser", [](engine::Animator& a) {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState pass;
        pass.name = "laser";
        pass.length = 0.75f;
        controller->states.push_back(pass);
        a.SetController(controller);
    });
    Board().UseProp(PropType::Laser);
    ASSERT_TRUE(RunUntil([] { return Status() == GameStatus::idle; }, 60));
    Board().InitkeyList_Laser();
    Board().KeyListAddItem_Laser("1_1");
    Board().KeyListAddItem_Laser("2_1");
    const engine::Vec3 up = Node("1_1");
    Board().DoShotAni(up, {up});
    // No flight: both balls left the board at once, and the prop is spent.
    EXPECT_EQ(Board().RemanentBallNum(), 19);
    EXPECT_EQ(Board().FlyingBall(), nullptr);
    EXPECT_EQ(GameData::I().usePropType, PropType::Other);
    engine::Transform* effect = Board().paokouPos->Find("EffectLaser");
    ASSERT_NE(effect, nullptr);
    Frames(40);
    EXPECT_TRUE(effect->gameObject()->ActiveSelf());
    Frames(10);  // past 0.75 s
    EXPECT_FALSE(effect->gameObject()->ActiveSelf());
}

TEST_F(ShotCycleTest, AnEffectThatDoesNotPlayLetsItsBallGoAtOnce) {
    Start(std::string("aabbccddeea") + "0g");
    AddEffectPool<engine::Animator>("EffectLaser");  // no state: nothing to wait for
    Chess* laser = At("2_2");
    ASSERT_NE(laser, nullptr);
    Board().RemoveChessByDic("2_2");
    Board().AddChessToAwaitDestroyDic("2_2", laser);
    engine::log::Capture capture;
    EXPECT_TRUE(laser->ShowSpecialEffect());
    Frames(1);
    EXPECT_FALSE(laser->gameObject()->ActiveSelf());
    EXPECT_TRUE(Board().awaitDestroyDic.empty());
    int warnings = 0;
    for (const auto& line : capture.Lines()) warnings += line.text.find("EffectLaser") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace zeph

namespace zeph {
namespace {

TEST_F(ShotCycleTest, RedPacketsAreDealtEverySecondCountedShotWhileMoreThanFiveBallsAreLeft) {
    Start("aabbccddeea");
    GameData& data = GameData::I();
    data.mRedPacketBallInterval = 2;
    struct Case {
        int used, left;
        bool redPacket;
    };
    for (const Case c : {Case{0, 20, false}, Case{1, 20, false}, Case{2, 20, true}, Case{3, 20, false},
                         Case{4, 20, true}, Case{6, 6, true}, Case{6, 5, false}}) {
        data.mUseBallNum = c.used;
        data.mBallNum = c.left;
        Chess* dealt = Board().CreateSetOutBall();
        ASSERT_NE(dealt, nullptr);
        EXPECT_EQ(dealt->isRedPacket(), c.redPacket) << c.used << " used, " << c.left << " left";
        EXPECT_EQ(dealt->color() == BallColor::redPacket, c.redPacket);
        EXPECT_EQ(engine::Tweens::IsTweening(dealt->transform()), c.redPacket);  // its wobble loops for ever
        dealt->ResetTweenAndIncokeAndPutPool();
        EXPECT_FALSE(engine::Tweens::IsTweening(dealt->transform()));
    }
}

TEST_F(ShotCycleTest, ARedPacketShotOpensTheBoxAdAndIsNotCounted) {
    Start("aabbccddeea");
    const int left = GameData::I().ballNum();
    const int used = GameData::I().UseBallNum();
    Board().curBall->color(BallColor::redPacket);
    Board().DoShotAni(Node("2_1"), {Node("2_1")});
    ASSERT_TRUE(RunUntil([] { return Board().FlyingBall() == nullptr; }, 120));
    EXPECT_EQ(Windows().Opened("UIPopBoxAd"), 1);
    EXPECT_EQ(Board().RemanentBallNum(), 11);  // it took no cell
    EXPECT_EQ(GameData::I().ballNum(), left);
    EXPECT_EQ(GameData::I().UseBallNum(), used);
    ASSERT_TRUE(RunUntil(Settled));
    EXPECT_EQ(Status(), GameStatus::idle);
}

}  // namespace
}  // namespace zeph
