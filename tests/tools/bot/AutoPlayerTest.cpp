// The bot on the game scene through the player loop: it wins a level by the player's road, its aim
// query and its scoring touch neither the scene nor the game's random source, it declines the
// add-balls offer, and a level replays the same with the same seed, by script and by bot.

#include "tests/board/GameSceneFixture.h"

#include "QelUtils/MyRandom.h"
#include "board/DrawLine.h"
#include "tools/bot/AutoPlayer.h"

namespace zeph {
namespace {

using testing::GameSceneTest;

class AutoPlayerTest : public GameSceneTest {
  protected:
    // Plays level 0 from `map` with the bot; the results of the run.
    std::vector<AutoplayResult> Play(const std::string& map, std::uint64_t seed, int balls = -1) {
        ConfigManager::UseFixtureMap(map);
        AutoplayRun run(0, 0, seed, {});
        run.Begin();
        bool dealt = balls < 0;
        for (int i = 0; i < 40000 && !run.Done(); ++i) {
            Frames(1);
            if (!dealt && GameManager::GetGameStatus() == GameStatus::idle) {
                GameData::I().mBallNum = balls;
                GameData::I().mBadv_addball_num = 1;
                dealt = true;
            }
            run.OnFrame();
        }
        EXPECT_TRUE(run.Done());
        return run.Results();
    }
};

TEST_F(AutoPlayerTest, TheBotWinsASmallLevelShootingByThePointer) {
    const std::vector<AutoplayResult> results = Play("aaaabbbbaaa" + std::string("aaabbbbaaa"), 5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, "win");
    EXPECT_GE(results[0].shots, 1);
    EXPECT_GT(results[0].score, 0);
    EXPECT_GT(results[0].frames, 0);
    EXPECT_EQ(results[0].Json().find("{\"level\":0,\"result\":\"win\",\"shots\":"), 0u);
}

TEST_F(AutoPlayerTest, ChoosingAShotTouchesNeitherTheSceneNorTheGamesDraws) {
    struct Case {
        const char* name;
        std::string map;
    };
    const Case cases[] = {
        {"plain colours", std::string("abcdeabcdea") + "bcdeabcdea" + "0" + "cdeabcdeabc"},
        // A landing beside the bomb sets it off, and its blast fires the colourful ball beside it with no
        // colour to take: the colourful draws one of the colours in view, from the bot's source.
        {"a bomb beside a colourful ball", std::string("abcdeabcdea") + "bcdeabcdea" + "0" + "cdefkcdeabc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerLoop::Shutdown();
        engine::Physics2D::Reset();
        ConfigManager::UseFixtureMap(c.map);
        MyRandom::SetSeed(3);
        LoadGame();
        for (int i = 0; i < 200 && GameManager::GetGameStatus() != GameStatus::idle; ++i) Frames(1);
        ASSERT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
        DrawLine& aim = *DrawLine::Instance();
        const std::vector<engine::Vec3> shotPath = aim.shotPath;
        const engine::Vec3 marker = aim.lineEndPoint->Position();
        const std::string target = Board().lastTargetKey;
        const std::string hash = AutoplayRun::BoardHash();
        const int balls = Board().RemanentBallNum();

        AutoPlayer bot(9);
        MyRandom::SetSeed(44);
        const std::optional<AutoPlayer::Shot> shot = bot.ChooseShot();
        const int drawn = MyRandom::Range(0, 1 << 30);
        MyRandom::SetSeed(44);
        EXPECT_EQ(drawn, MyRandom::Range(0, 1 << 30));
        ASSERT_TRUE(shot.has_value());
        EXPECT_NE(shot->cell, kNoCell);
        EXPECT_EQ(aim.shotPath, shotPath);
        EXPECT_EQ(aim.lineEndPoint->Position(), marker);
        EXPECT_EQ(Board().lastTargetKey, target);
        EXPECT_EQ(AutoplayRun::BoardHash(), hash);
        EXPECT_EQ(Board().RemanentBallNum(), balls);
        EXPECT_EQ(GameManager::GetGameStatus(), GameStatus::idle);
    }
}

TEST_F(AutoPlayerTest, OutOfBallsTheBotDeclinesTheAddBallsOfferAndTheLevelFails) {
    const std::vector<AutoplayResult> results =
        Play(std::string("abcdeabcdea") + "bcdeabcdea" + "0" + "cdeabcdeabc", 2, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, "fail");
    EXPECT_EQ(results[0].shots, 1);
}

TEST_F(AutoPlayerTest, ALevelReplaysTheSameWithTheSameSeedByBotAndByScript) {
    const std::string map = std::string("aabbccddeea") + "bbccddeeaa" + "0" + "ccddeeaabbc";
    const std::vector<AutoplayResult> a = Play(map, 77);
    engine::PlayerLoop::Shutdown();
    const std::vector<AutoplayResult> b = Play(map, 77);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].hash, b[0].hash);
    EXPECT_EQ(a[0].score, b[0].score);
    EXPECT_EQ(a[0].frames, b[0].frames);
    EXPECT_EQ(a[0].shots, b[0].shots);

    // The same scripted presses twice from the same seed: the same board, score and frame count.
    auto scripted = [&] {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::Physics2D::Reset();
        ConfigManager::UseFixtureMap(map);
        MyRandom::SetSeed(12);
        engine::Random::Seed(12);
        LoadGame();
        engine::InputScript script;
        for (int shot = 0; shot < 4; ++shot) {
            const int at = 120 + shot * 240;
            script.Press(at, {300.0f + 150.0f * static_cast<float>(shot), 1200.0f}).Release(at + 2);
        }
        engine::Input::Play(script);
        Frames(120);
        const int balls = GameData::I().ballNum();
        Frames(4 * 240 + 200);
        EXPECT_LT(GameData::I().ballNum(), balls);  // the presses shot
        return std::make_tuple(AutoplayRun::BoardHash(), GameData::I().score(), Board().RemanentBallNum());
    };
    const auto first = scripted();
    const auto second = scripted();
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace zeph
