// A level tried out from the editor and back, headless with injected clicks: a level pasted into the
// entry field, try-play through the loading scene, the game scene building that board, shots whose
// turns always go on (an emptied board neither wins nor ends), and "ShowEditor" back to the editor.

#include "EditorFixture.h"

#include "QelUtils/MyRandom.h"
#include "board/BallCode.h"
#include "screens/AsyLoadingScene.h"

#include <cstdint>
#include <functional>

namespace zeph {
namespace {

using testing::EditorTest;

// Plain colours and specials on three rows (no random kinds, so the board is the string's own).
const std::string kLevel = std::string("aabbccddeea") + "bbf0ccddaa" + "0" + "CCdd0aaeemn";

class TryPlayLoopTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        RegisterAsyLoadingScene();
        MyRandom::SetSeed(7);
    }
    static std::string Active() { return engine::SceneManager::ActiveScene().Name(); }
    static GameStatus Status() { return GameManager::GetGameStatus(); }
    static bool RunUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    static bool InPlay() {
        return Active() == "Game" && BoardManager::Instance() && Status() == GameStatus::idle;
    }
    // What a board holds, cell by cell, folded into one number.
    static std::uint64_t Fold(const std::string& cells) {
        std::uint64_t h = 1469598103934665603ull;
        for (const char c : cells) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }
    static std::string Describe(int cell, BallColor colour, bool cloud) {
        return std::to_string(cell) + ":" + std::to_string(static_cast<int>(colour)) + (cloud ? "c;" : ";");
    }
    static std::string BoardCells() {
        std::string out;
        for (int i = 0; i < BoardGrid::kCellCount; ++i)
            if (Chess* ball = Board().BallAt(static_cast<CellIndex>(i)))
                out += Describe(i, ball->color(), ball->IsCloud());
        return out;
    }
    static std::string LevelCells(const std::string& map) {
        std::string out;
        for (const LevelCell& c : LevelString::Cells(map))
            out += Describe(c.cell, BallCode::ToColor(c.code), BallCode::IsCloud(c.code));
        return out;
    }
    static void Shoot(const std::string& key, BallColor kind) {
        Chess* ball = Board().curBall.Get();
        ASSERT_NE(ball, nullptr);
        ball->color(kind);
        const engine::Vec3 at =
            Board().ballPosDic[static_cast<std::size_t>(*BoardGrid::Parse(key))]->Position();
        Board().DoShotAni(at, {at});
        ASSERT_TRUE(RunUntil([] { return Status() != GameStatus::idle; }, 10));
        ASSERT_TRUE(RunUntil(InPlay)) << "the turn did not end";
    }
    static void TryPlay(const std::string& level) {
        engine::Clipboard::SetText(level + "\n");
        Click("EditorCanvas/UIlevel/PasteBtn");
        ASSERT_EQ(Field().text(), level);
        Click("EditorCanvas/UIlevel/TryPlayBtn");
        ASSERT_EQ(Active(), "AsyLoading");
        ASSERT_TRUE(RunUntil(InPlay)) << Active();
    }
};

TEST_F(TryPlayLoopTest, FromTheEditorIntoTheGameAndBack) {
    LoadEditor();
    TryPlay(kLevel);
    EXPECT_TRUE(UIlevel::TryPlayFlag);
    EXPECT_EQ(UIlevel::LastEditBoard, kLevel);
    EXPECT_EQ(UIlevel::LoadSceneName, "Game");
    EXPECT_EQ(Fold(BoardCells()), Fold(LevelCells(kLevel))) << BoardCells() << "\n" << LevelCells(kLevel);

    const int before = Board().RemanentBallNum();
    Shoot("4_1", BallColor::yellow);  // under the green clouds: it stays
    EXPECT_EQ(Board().RemanentBallNum(), before + 1);
    Shoot("3_5", BallColor::blue);  // beside two blues: three go
    EXPECT_LE(Board().RemanentBallNum(), before - 1);
    Shoot("4_6", BallColor::red);  // under two reds
    EXPECT_LE(Board().RemanentBallNum(), before - 3);
    EXPECT_EQ(Windows().Opened("UIGameWin"), 0);
    EXPECT_EQ(Windows().Opened("UIGameFail"), 0);
    EXPECT_EQ(Windows().Opened("UIGameAddBall"), 0);

    // The stand-in's button raises "ShowEditor": the board resets and the editor comes back through the
    // loading scene.
    const std::string button = "UI Canvas/UIGameMain/EditorBtn";
    ASSERT_NE(Find(button), nullptr);
    ASSERT_TRUE(Find(button)->gameObject()->ActiveInHierarchy());
    Click(button);
    EXPECT_EQ(UIlevel::LoadSceneName, "Editor");
    ASSERT_TRUE(RunUntil([] { return Active() == "Editor"; }, 400)) << Active();
    Frames(2);
    EXPECT_TRUE(Entry().gameObject()->ActiveSelf());
    // Nothing clears the try-play state.
    EXPECT_TRUE(UIlevel::TryPlayFlag);
    EXPECT_EQ(UIlevel::LastEditBoard, kLevel);
}

TEST_F(TryPlayLoopTest, AnEmptiedBoardNeitherWinsNorEnds) {
    LoadEditor();
    TryPlay("aa");
    ASSERT_EQ(Board().RemanentBallNum(), 2);
    Shoot("1_3", BallColor::red);
    EXPECT_EQ(Board().RemanentBallNum(), 0);
    Frames(120);
    EXPECT_EQ(Status(), GameStatus::idle);
    EXPECT_NE(Board().curBall.Get(), nullptr);  // the next ball is up
    EXPECT_EQ(Windows().Opened("UIGameWin"), 0);
    EXPECT_EQ(Windows().Opened("UIGameFail"), 0);
}

}  // namespace
}  // namespace zeph
