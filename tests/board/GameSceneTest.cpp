// The game scene run through the player loop: start-up, the level start, the status and its windows,
// the save ticks, the level builder on every code, the anchors and the camera shake.
#include "GameSceneFixture.h"

namespace zeph {
namespace {

using testing::AddEffectPool;
using testing::GameSceneTest;

// Follows one start from the saved level to the board at rest, then loads the scene a second time
// to separate what happens once per run from what happens once per load.
TEST_F(GameSceneTest, TheFirstFrameStartsTheSavedLevel) {
    LoadGame();
    ASSERT_NE(BoardManager::Instance(), nullptr);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::start);
    EXPECT_EQ(Windows().opened, std::vector<std::string>{"UIGameMain"});
    const std::string map = ConfigManager::map();
    ASSERT_FALSE(map.empty());
    const auto cells = LevelString::Cells(map);
    // The board is compared with the cells that get a ball, while allBallNum is compared with
    // BallCount, which works on the characters of the string. The two counts come from different
    // rules and need not agree for every map.
    EXPECT_EQ(Board().RemanentBallNum(), static_cast<int>(cells.size()));
    EXPECT_EQ(GameData::I().allBallNum(), LevelString::BallCount(map));
    EXPECT_EQ(GameData::I().ballNum(), ConfigManager::ballNum());
    // Every ball sits at its node, named after its cell.
    for (const LevelCell& c : cells) {
        Chess* ball = Board().BallAt(c.cell);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->DicKey, BoardGrid::Key(c.cell));
        EXPECT_EQ(ball->Status, ChessStatus::map);
        EXPECT_EQ(ball->gameObject()->Name(), "item" + std::to_string(BoardGrid::Row(c.cell)) + "," +
                                                  std::to_string(BoardGrid::Col(c.cell)));
        // ballPosDic is indexed by the cell number itself, so a ball and its node are matched
        // without going through the key.
        const engine::Vec3 node = Board().ballPosDic[static_cast<std::size_t>(c.cell)]->Position();
        EXPECT_NEAR(ball->transform()->Position().x, node.x, 1e-4f);
        EXPECT_NEAR(ball->transform()->Position().y, node.y, 1e-4f);
    }
    // The board rises from below into its resting place (at most 1 s).
    EXPECT_LT(Board().Meshes->Position().y, Board().RestingMeshesPos().y);
    // A frame is 1/60 s, so 61 frames run just past the one second the rise may take.
    Frames(61);
    EXPECT_NEAR(Board().Meshes->Position().y, Board().RestingMeshesPos().y, 1e-4f);
    // The start-up sequence ran once, in order, with the first game's props.
    const auto& calls = Progress().calls;
    // Gives the position of a call's first occurrence, so the comparisons below check order and
    // not mere presence.
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    EXPECT_LT(at("DataSave.Init"), at("TimeRecord.Init"));
    EXPECT_LT(at("TimeRecord.Init"), at("TaskManager.Load"));
    EXPECT_LT(at("TaskManager.Load"), at("DataSave.AddProp Bomb 1"));
    EXPECT_LT(at("DataSave.AddProp Flash 1"), at("DataSave.ClearFirstGame"));
    // Loading the scene again does not run the start-up again.
    engine::SceneManager::LoadScene("Game");
    Frames(2);
    // calls is a reference to the live log, so this count covers the second load too. The level
    // window, in contrast, opens once per load.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DataSave.Init"), 1);
    EXPECT_EQ(Windows().Opened("UIGameMain"), 2);
}

// Every part a ball finds by name is in the ball template, and is the copy's own.
TEST_F(GameSceneTest, BallsFindTheirOwnParts) {
    LoadGame();
    // Cell 0 is the first cell of row 1, so the saved level must have a ball there.
    Chess* ball = Board().BallAt(0);
    ASSERT_NE(ball, nullptr);
    const bool all = ball->nodeTrans && ball->arrowsTrans && ball->effectTrans && ball->selectBg &&
                     ball->icon && ball->cloudBg && ball->img_qp && ball->img_rp && ball->doublePic &&
                     ball->addballPic && ball->arrowsPic && ball->Circle2D && ball->IconSpriteIndex &&
                     ball->ballRoot && ball->doubleColor && ball->addBallText;
    EXPECT_TRUE(all);
    // A part that still belonged to the template would have a parent outside this ball, which the
    // checks for null alone would not show.
    EXPECT_EQ(ball->icon->gameObject()->transform()->Parent(), ball->nodeTrans.Get());
    EXPECT_EQ(ball->nodeTrans->Parent(), ball->transform());
}

// From `other` the setter takes `start` but refuses idle, win and gameover. This keeps a late win
// or fail from reaching a player who has already left the level.
TEST_F(GameSceneTest, StatusSetterRules) {
    LoadGame();
    GameManager& m = Manager();
    m.SetGameStatus(GameStatus::other);
    for (const GameStatus refused : {GameStatus::idle, GameStatus::win, GameStatus::gameover}) {
        m.SetGameStatus(refused);
        EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::other);
    }
    // Windows open one second after their status, so 90 frames, or 1.5 s, would bring up one that
    // a refused status had wrongly scheduled.
    Frames(90);
    EXPECT_EQ(Windows().Opened("UIGameWin") + Windows().Opened("UIGameFail"), 0);
    m.SetGameStatus(GameStatus::start);
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::start);
    m.SetGameStatus(GameStatus::idle);
    EXPECT_TRUE(GameManager::CanOperate());
}

TEST_F(GameSceneTest, AWinSavesAtOnceAndOpensItsWindowASecondLaterOnce) {
    LoadGame();
    const int lv = GameData::I().mLv;
    Manager().SetGameStatus(GameStatus::win);
    // The second win must change nothing: the level goes up by one, not two, and no second window
    // is scheduled.
    Manager().SetGameStatus(GameStatus::win);
    EXPECT_EQ(GameData::I().mLv, lv + 1);
    EXPECT_EQ(Progress().dataSave.lv, lv + 1);
    // 55 frames are about 0.92 s, just short of the delay; the 10 that follow bring the total to
    // 65, about 1.08 s.
    Frames(55);
    EXPECT_EQ(Windows().Opened("UIGameWin"), 0);
    Frames(10);
    EXPECT_EQ(Windows().Opened("UIGameWin"), 1);
    // Long enough for a window scheduled by the repeated win to appear, if there were one.
    Frames(90);
    EXPECT_EQ(Windows().Opened("UIGameWin"), 1);
}

// The fail is followed by the home event after half a second. At 90 frames in all the delay has
// passed, and the fail window must stay closed because the status is no longer gameover.
TEST_F(GameSceneTest, LeavingWithinASecondOfAFailOpensNoWindow) {
    LoadGame();
    Manager().SetGameStatus(GameStatus::idle);
    Manager().SetGameStatus(GameStatus::gameover);
    Frames(30);
    GlobalEvent::Dispatcher(GameEvents::Game_Map);  // the home screen sets `other`
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::other);
    // Going home also clears the board, so no balls of the abandoned level are left behind.
    EXPECT_EQ(Board().RemanentBallNum(), 0);
    Frames(60);
    EXPECT_EQ(Windows().Opened("UIGameFail"), 0);
    EXPECT_EQ(Windows().Opened("UIMain"), 1);
}

TEST_F(GameSceneTest, TheAddBallsOfferEndsInMoreBallsOrTheFail) {
    LoadGame();
    Manager().SetGameStatus(GameStatus::idle);
    // The offer belongs to a player without balls, so the 5 expected after accepting are all from
    // the refill.
    GameData::I().mBallNum = 0;
    EXPECT_FALSE(Windows().AcceptAddBall());  // not open
    Windows().OpenAddBall();
    EXPECT_TRUE(Windows().AcceptAddBall());
    EXPECT_EQ(GameData::I().ballNum(), 5);
    // Accepting uses up one of the 3 refills; the star progress later depends on how many are
    // left.
    EXPECT_EQ(GameData::I().Badv_addball_num(), 2);
    Windows().OpenAddBall();
    EXPECT_TRUE(Windows().RefuseAddBall());
    // Refusing ends the level through the same status as any other fail, so its window also comes
    // a second later, within the 70 frames below.
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::gameover);
    Frames(70);
    EXPECT_EQ(Windows().Opened("UIGameFail"), 1);
}

TEST_F(GameSceneTest, EveryFrameRunsTheSaveTicksInOrder) {
    LoadGame();
    // Drops the calls made while loading, so the comparison below sees the two frames alone.
    Progress().calls.clear();
    const int saves = Progress().dataSave.saves;
    const float online = Progress().tasks.onlineSeconds;
    Progress().dataSave.dirty = true;
    // Both stores are marked dirty once. The save tick runs in both frames, but the flag is
    // cleared by the first, so the number of saves goes up by one.
    OSDataManager::Instance().isDirty = true;
    Frames(2);
    const std::vector<std::string> ticks{"DataSave.SaveIfDirty", "TimeRecord.CheckSave", "TaskManager.Tick"};
    std::vector<std::string> expected = ticks;
    // Copies from ticks and not from expected itself, since inserting a vector's own range into it
    // is undefined.
    expected.insert(expected.end(), ticks.begin(), ticks.end());
    EXPECT_EQ(Progress().calls, expected);
    EXPECT_EQ(Progress().dataSave.saves, saves + 1);
    EXPECT_FALSE(Progress().dataSave.dirty);
    EXPECT_FALSE(OSDataManager::Instance().isDirty);
    EXPECT_NEAR(Progress().tasks.onlineSeconds - online, 2.0f / 60.0f, 1e-4f);
}

// The table skips level 5 and the save points at it. The player gets one tip and the home window
// instead of a board, and the status ends as `other`.
TEST_F(GameSceneTest, ALevelWithoutARowIsNotBuilt) {
    std::string table = "level,ballNum,map\nlevel,balls,board\n";
    for (int i = 0; i < 180; ++i)
        if (i != 5) table += std::to_string(i) + ",10,aaaaaaaaaaa\n";
    // Must come before LoadGame, because the level is built during the load.
    CSVManager::Register(ConfigManager::kLevelTable, table);
    Progress().dataSave.lv = 5;
    LoadGame();
    EXPECT_EQ(Board().RemanentBallNum(), 0);
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::other);
    EXPECT_EQ(Windows().tips.size(), 1u);
    EXPECT_EQ(Windows().Opened("UIMain"), 1);
    // An empty board does not win: the status stays `other`, which takes nothing but `start`.
    Manager().SetGameStatus(GameStatus::win);
    EXPECT_EQ(Progress().dataSave.lv, 5);
}

// Level 0 has a row whose map field is empty. Unlike a missing row this is a valid level: it
// starts, shows no tip and counts as won because no ball is left to clear.
TEST_F(GameSceneTest, ARowWithAnEmptyMapBuildsAnEmptyBoard) {
    std::string table = "level,ballNum,map\nlevel,balls,board\n0,10,\n";
    for (int i = 1; i < 180; ++i) table += std::to_string(i) + ",10,aaaaaaaaaaa\n";
    CSVManager::Register(ConfigManager::kLevelTable, table);
    LoadGame();
    EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::start);
    EXPECT_TRUE(Board().GameWin());
    EXPECT_TRUE(Windows().tips.empty());
}

// One cell of the built board, named by its row_column key, with what the builder must have put
// there.
struct Expected {
    const char* key;
    BallColor color;  // random: any colour
    bool cloud;
};

TEST_F(GameSceneTest, TheBuilderReadsEveryCode) {
    // Row 1 colours and clouds, row 2 specials with an 11th character that stands for no cell, row 3 the
    // rest, row 4 a colour and a character outside the codes.
    ConfigManager::UseFixtureMap(std::string("aAbBcCdDeEf") + "FgGhHiIjJk" + "z" + "KlLmMnNyYZz" + "bx");
    // The string holds 35 characters in rows of eleven: its 22nd, the z after FgGhHiIjJk, falls on
    // the eleventh place of row 2, so KlLmMnNyYZz starts at 3_1 and not one cell later.
    LoadGame();
    for (const Expected& e : {
             Expected{"1_1", BallColor::red, false},        Expected{"1_2", BallColor::red, true},
             Expected{"1_3", BallColor::violet, false},     Expected{"1_6", BallColor::green, true},
             Expected{"1_8", BallColor::blue, true},        Expected{"1_9", BallColor::yellow, false},
             Expected{"1_11", BallColor::bomb, false},      Expected{"2_1", BallColor::bomb, true},
             Expected{"2_2", BallColor::laser, false},      Expected{"2_5", BallColor::colouring, true},
             Expected{"2_7", BallColor::flash, true},       Expected{"2_8", BallColor::figure, false},
             Expected{"2_9", BallColor::figure, true},      Expected{"2_10", BallColor::colourful, false},
             Expected{"3_1", BallColor::colourful, true},   Expected{"3_3", BallColor::arrows, true},
             Expected{"3_4", BallColor::stone, false},      Expected{"3_7", BallColor::ice, true},
             Expected{"3_8", BallColor::random, false},     Expected{"3_9", BallColor::random, true},
             Expected{"3_10", BallColor::doubleball, true}, Expected{"3_11", BallColor::doubleball, false},
             Expected{"4_1", BallColor::violet, false},     Expected{"4_2", BallColor::red, false},
         }) {
        Chess* ball = Board().BallAt(*BoardGrid::Parse(e.key));
        ASSERT_NE(ball, nullptr) << e.key;
        // A random code is turned into a real colour when the ball is built, so the exact colour
        // cannot be named here, only that it is one.
        if (e.color == BallColor::random)
            EXPECT_TRUE(ball->IsColorBall()) << e.key;
        else
            EXPECT_EQ(ball->color(), e.color) << e.key;
        EXPECT_EQ(ball->IsCloud(), e.cloud) << e.key;
    }
    // 34 balls from 35 characters: the one at the end of row 2 is dropped, while the unknown x at
    // 4_2 is kept and reads as red.
    EXPECT_EQ(Board().RemanentBallNum(), 11 + 10 + 11 + 2);
    Chess* twin = Board().BallAt(*BoardGrid::Parse("3_11"));
    EXPECT_TRUE(ball_kind::IsColor(twin->doubleColor_1));
    EXPECT_TRUE(ball_kind::IsColor(twin->doubleColor_2));
    // Colours are taken from the whole map, so with several to choose from the two halves must
    // differ.
    EXPECT_NE(twin->doubleColor_1, twin->doubleColor_2);  // five colours on the board
    Chess* figure = Board().BallAt(*BoardGrid::Parse("2_8"));
    // The number on a figure ball is drawn at random, so the range is checked and not a value.
    EXPECT_GE(figure->figureBallNum, 3);
    EXPECT_LE(figure->figureBallNum, 8);
}

TEST_F(GameSceneTest, ShortAndOneColourStrings) {
    // The 12th character is cell 2_1; a one-colour level's double takes that colour first ("0" would
    // read as red, but is an empty cell).
    ConfigManager::UseFixtureMap("0c000000000z");
    LoadGame();
    // The two balls are c at 1_2 and z at 2_1; the zeros place nothing.
    ASSERT_EQ(Board().RemanentBallNum(), 2);
    Chess* twin = Board().BallAt(*BoardGrid::Parse("2_1"));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->color(), BallColor::doubleball);
    EXPECT_EQ(twin->doubleColor_1, BallColor::green);
    // The map offers no second colour, so the test asks only that the other half is some colour,
    // not which one.
    EXPECT_TRUE(ball_kind::IsColor(twin->doubleColor_2));
}

// The launcher and the board are placed from markers on the level screen, converted to world
// positions. Comparing with the markers, not with fixed numbers, keeps the test valid when the
// layout moves.
TEST_F(GameSceneTest, AnchorsFollowTheLevelScreenMarkers) {
    LoadGame();
    const GameSceneRefs& refs = GameSceneRefs::Instance();
    ASSERT_TRUE(refs.camera);
    const engine::Vec3 camera = refs.camera->transform()->Position();
    EXPECT_FLOAT_EQ(camera.x, 0);
    EXPECT_FLOAT_EQ(camera.z, -10);
    const engine::Vec3 launcher = GameFlowControl::UIToWorld(refs.launcherTrans.Get());
    EXPECT_NEAR(refs.launcher->Position().x, launcher.x, 1e-4f);
    EXPECT_NEAR(refs.launcher->Position().y, launcher.y, 1e-4f);
    EXPECT_LT(launcher.y, refs.viewTopPos.y);
    EXPECT_GT(refs.topBorderPos.y, refs.viewTopPos.y);
    // A missing marker gives a zero x instead of a crash.
    EXPECT_FLOAT_EQ(GameFlowControl::UIToWorld(nullptr).x, 0);
    // The screen's middle is the camera's centre line.
    engine::GameObject* middle = engine::GameObject::Create("middle");
    middle->transform()->SetPosition({540, 1200, 0});
    const engine::Vec3 centre = GameFlowControl::UIToWorld(middle->transform());
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    // The converted point lies on the board's plane at z 0, not at the camera's -10.
    EXPECT_EQ(centre.z, 0);
    // The board hangs from the top-border marker.
    EXPECT_NEAR(Board().meshesBasePos.y - refs.meshesStartPos.y,
                refs.topBorderPos.y - refs.topBorderStartPos.y, 1e-4f);
}

TEST_F(GameSceneTest, ShakesNeverOverlapAndAShakeLostWithItsCameraFreesTheNext) {
    LoadGame();
    GameFlowControl& flow = GameFlowControl::Instance();
    flow.ShakeCamera();
    // Asked for while the first shake runs. After 70 frames, about 1.17 s, nothing is shaking, so
    // the second request did not start another shake after the first.
    flow.ShakeCamera();
    EXPECT_TRUE(flow.IsShaking());
    Frames(70);
    EXPECT_FALSE(flow.IsShaking());
    flow.ShakeCamera();
    EXPECT_TRUE(flow.IsShaking());
    engine::SceneManager::LoadScene("Game");  // the camera goes with its scene
    Frames(2);
    // The flow object outlives the scene, so its shaking state must not stay set after the camera
    // is gone; if it did, later requests would be turned away.
    EXPECT_FALSE(flow.IsShaking());
    flow.ShakeCamera();
    EXPECT_TRUE(flow.IsShaking());
}

TEST_F(GameSceneTest, TheLanguageChangesOnlyWhenTheChoiceDoes) {
    LoadGame();
    // Changes the text language behind the manager's back. If the setter below acted on an
    // unchanged choice, French would be replaced, which makes the early return visible.
    I18N::Instance().setLanguage(GameLanguage::FR);
    Manager().CurrLanguage(LanguageType::Chinese);  // already the value: nothing happens
    EXPECT_EQ(I18N::Instance().gameLang(), GameLanguage::FR);
    Manager().CurrLanguage(LanguageType::English);
    EXPECT_EQ(I18N::Instance().gameLang(), GameLanguage::EN);
    Manager().CurrLanguage(LanguageType::Other);
    // The manager stores Other, but no text language belongs to it, so English stays.
    EXPECT_EQ(Manager().CurrLanguage(), LanguageType::Other);
    EXPECT_EQ(I18N::Instance().gameLang(), GameLanguage::EN);
}

TEST_F(GameSceneTest, EffectsGoBackToTheirPoolWhenDone) {
    LoadGame();
    // An animator without a playing state has no length to wait: back at once, not never.
    AddEffectPool<engine::Animator>("EffectStill");
    // A burst goes back after its duration: 0.5 s is 30 frames, so it is still active after 2 and
    // back in the pool after 32.
    AddEffectPool<engine::ParticleSystem>("EffectBurst",
                                          [](engine::ParticleSystem& p) { p.settings.duration = 0.5f; });
    engine::Transform* parent = Board().Cups.Get();
    engine::GameObject* still = Manager().ShowEffect("EffectStill", {1, 2, 0}, parent, true);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->transform()->Parent(), parent);
    // The position counts in the given parent's space, so the local y is the 2 that was passed in.
    EXPECT_NEAR(still->transform()->LocalPosition().y, 2.0f, 1e-5f);
    engine::GameObject* burst = Manager().ShowEffect("EffectBurst", {0, 0, 0});
    ASSERT_NE(burst, nullptr);
    // Without a parent the effect goes under the shared effect root.
    EXPECT_EQ(burst->transform()->Parent(), Manager().GameMainEffectRoot.Get());
    Frames(2);
    // Going back to the pool deactivates the object and does not destroy it, so the pointer can
    // still be read.
    EXPECT_FALSE(still->ActiveSelf());
    EXPECT_TRUE(burst->ActiveSelf());
    Frames(30);
    EXPECT_FALSE(burst->ActiveSelf());
    // An unknown pool name gives null, which callers have to expect.
    EXPECT_EQ(Manager().ShowEffect("NoSuchPool", {0, 0, 0}), nullptr);
}

TEST_F(GameSceneTest, ARemovalBurstTakesItsBallsColour) {
    LoadGame();
    AddEffectPool<engine::ParticleSystem>("EffectRemove",
                                          [](engine::ParticleSystem& p) { p.settings.duration = 0.25f; });
    // The material name, here blue_1, decides the burst's start colour, so one effect template can
    // serve the different ball colours.
    engine::GameObject* burst = Manager().ShowParticleEffect(
        "EffectRemove", {0, 0, 0}, nullptr, false, GameManager::GetBallMaterialName(BallColor::blue));
    ASSERT_NE(burst, nullptr);
    const auto colour = burst->GetComponent<engine::ParticleSystem>()->settings.startColor.color;
    EXPECT_NEAR(colour.b, 0.94f, 1e-5f);
    // 20 frames are about 0.33 s, past the burst's 0.25 s.
    Frames(20);
    EXPECT_FALSE(burst->ActiveSelf());
}

// These lookups are static and need no scene, so the test does without the fixture.
TEST(GameManagerCodesTest, MaterialsAndPropBalls) {
    struct Material {
        int color;
        const char* name;
    };
    // The five colours 1 to 5 have names ending in _1; codes outside them, including 0, -1 and
    // specials such as 6, fall back to plain red.
    for (const Material m : {Material{1, "red_1"}, Material{2, "violet_1"}, Material{3, "green_1"},
                             Material{4, "blue_1"}, Material{5, "yellow_1"}, Material{0, "red"},
                             Material{6, "red"}, Material{-1, "red"}, Material{15, "red"}})
        EXPECT_EQ(GameManager::GetBallMaterialName(m.color), m.name) << m.color;
    EXPECT_EQ(GameManager::PropTypeToBallColor(PropType::Bomb), BallColor::bombprop);
    EXPECT_EQ(GameManager::PropTypeToBallColor(PropType::Flash), BallColor::flashprop);
    EXPECT_EQ(GameManager::PropTypeToBallColor(PropType::Other), BallColor::other);
    // A value outside the named props must take the same fallback as Other.
    EXPECT_EQ(GameManager::PropTypeToBallColor(static_cast<PropType>(9)), BallColor::other);
    EXPECT_EQ(Chess::IconIndexOfKind(BallColor::ice), 13);
    EXPECT_EQ(Chess::IconIndexOfKind(BallColor::laserprop), 6);
    // Index 0 is also the answer for kinds without an icon index of their own, so 0 does not
    // identify a kind.
    EXPECT_EQ(Chess::IconIndexOfKind(BallColor::doubleball), 0);
    EXPECT_EQ(Chess::IconIndexOfKind(BallColor::redPacket), 0);
}

}  // namespace
}  // namespace zeph
