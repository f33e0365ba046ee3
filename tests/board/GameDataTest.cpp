// The level play state: star progress, the save of a won level, balls and the red-packet interval.
#include "board/GameData.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/GameServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeph {
namespace {

// GameData::I() is one shared object, so it is reset before each test; otherwise levels, balls and
// scores would carry over from the test before. The two listeners record what GameData announces,
// which lets a test check events as well as values.
class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameData::ResetForTests();
        standIns_ = GameServices::UseStandIns();
        GlobalEvent::AddListener(GameEvents::Data_StarProgress_Dirty, this, &GameDataTest::OnStage);
        GlobalEvent::AddListener(GameEvents::Refresh_BallNum, this, &GameDataTest::OnBalls);
    }
    void TearDown() override {
        GlobalEvent::RemoveAll();
        GameServices::UseStandIns();
    }
    void OnStage(int stage) { stages.push_back(stage); }
    void OnBalls() { ++ballEvents; }

    InMemoryDataSave& Save() { return standIns_.progress->dataSave; }

    GameServices::StandIns standIns_;
    std::vector<int> stages;
    int ballEvents = 0;
};

TEST_F(GameDataTest, StarProgressAndStages) {
    struct Case {
        int placed, left, refillsLeft;
        float progress;
        int stage, stars;
    };
    for (const Case c : {
             Case{40, 10, 3, 0.6375f, 0, 1},
             Case{40, 0, 3, 1.0f, 2, 3},
             Case{40, 0, 2, 0.7f, 1, 2},  // cleared with a refill: two stars
             Case{40, 39, 3, 0.02125f, -1, 0},
             Case{40, 52, 3, -0.255f, -1, 0},  // shots added balls: negative, no star
             Case{0, 0, 2, 1.0f, 2, 3},        // placed nothing, left nothing
             Case{0, 5, 3, 0.0f, -1, 0},       // placed nothing, shots left balls: 0, not -infinity
             Case{20, 2, 3, 0.765f, 1, 2},
         }) {
        GameData& data = GameData::I();
        // A repeated stage is announced as -1, so a stage kept from the previous case could change
        // what this case hears.
        data.stageIndex = -1;
        data.mAllBallNum = c.placed;
        data.mBadv_addball_num = c.refillsLeft;
        stages.clear();
        data.StarProgressDirty(c.left);
        EXPECT_FLOAT_EQ(data.starProgress(), c.progress) << c.placed << "/" << c.left;
        EXPECT_EQ(data.GetStarNum(), c.stars) << c.placed << "/" << c.left;
        EXPECT_EQ(stages, std::vector<int>{c.stage}) << c.placed << "/" << c.left;
        data.StarProgressDirty(c.left);  // the same stage again is announced as -1
        EXPECT_EQ(stages.back(), -1);
    }
}

// The star key is the level after the save, less one: 5 advances to 6 and writes star_5, while 6
// without an advance also writes star_5. The saved level and the passLevel task move only when the
// new level passes the saved one, and 1009 does not advance further.
TEST_F(GameDataTest, WinningSavesTheNextLevelOnlyWhenItIsFurther) {
    struct Case {
        int lv, saved;
        bool add;
        int lvAfter, savedAfter, passed;
        std::string starKey;
    };
    for (const Case& c : {
             Case{5, 5, true, 6, 6, 1, "star_5"},
             Case{3, 9, true, 4, 9, 0, "star_3"},  // replaying an earlier level
             Case{1008, 1008, true, 1009, 1009, 1, "star_1008"},
             Case{1009, 1009, true, 1009, 1009, 0, "star_1008"},
             Case{6, 6, false, 6, 6, 0, "star_5"},  // the win window's second save
         }) {
        // star_5 and star_1008 each occur in two cases, so the cases need separate stores. Save()
        // reads through standIns_, which is why the assignment comes before the saved level is
        // set.
        standIns_ = GameServices::UseStandIns();
        Save().lv = c.saved;
        GameData& data = GameData::I();
        data.mLv = c.lv;
        data.mStarProgress = 0.75f;
        data.SaveData(c.add);
        EXPECT_EQ(data.mLv, c.lvAfter) << c.lv;
        EXPECT_EQ(Save().lv, c.savedAfter) << c.lv;
        EXPECT_EQ(standIns_.progress->tasks.progress[TaskType::passLevel], c.passed) << c.lv;
        EXPECT_EQ(Save().stars[c.starKey], 2) << c.lv;
    }
}

// Level 4 saved without an advance writes star_3 twice, first with three stars and then with a
// lower progress. The second write must not replace the first.
TEST_F(GameDataTest, StarsKeepTheBest) {
    GameData& data = GameData::I();
    data.mLv = 4;
    data.mStarProgress = 1.0f;
    data.SaveData(false);
    data.mStarProgress = 0.3f;
    data.SaveData(false);
    EXPECT_EQ(Save().stars["star_3"], 3);
}

TEST_F(GameDataTest, BallsShotAddedAndRefilled) {
    GameData& data = GameData::I();
    data.mBallNum = 1;
    data.UseBall();
    data.UseBall();  // none left: nothing changes
    EXPECT_EQ(data.ballNum(), 0);
    // Only the shot that found a ball is counted, not the second call.
    EXPECT_EQ(data.UseBallNum(), 1);
    data.mBadv_addball_num = 0;
    data.AddBall();
    EXPECT_EQ(data.ballNum(), 5);
    EXPECT_EQ(data.Badv_addball_num(), 0);
    data.AddBall(3);
    EXPECT_EQ(data.ballNum(), 8);
    // Three of the four calls change the ball count, yet the event comes twice, so a listener
    // cannot rely on one event per change.
    EXPECT_EQ(ballEvents, 2);
}

TEST_F(GameDataTest, ScoreFollowsTheComboOrThePot) {
    GameData& data = GameData::I();
    data.ScoreDirty(false);  // combo 0 adds 0
    EXPECT_EQ(data.score(), 0);
    data.AddBallScoreCount();
    data.AddBallScoreCount();
    data.ScoreDirty(false);
    // The pot brings its own 300; the other 20 of the expected 320 come from the two combo steps
    // before it.
    data.ScoreDirty(true, 300);
    EXPECT_EQ(data.score(), 320);
    data.CleanBallScoreCount();
    EXPECT_EQ(data.ballScore(), 0);
}

// The shot count is set directly, without UseBall. With an interval of 2, shots 2, 4 and 6 are
// due; 0 is a multiple of 2 as well but must not be due, since nothing has been shot.
TEST_F(GameDataTest, RedPacketBallsComeEveryIntervalShots) {
    GameData& data = GameData::I();
    data.mRedPacketBallInterval = 2;
    std::vector<bool> due;
    for (int shot = 0; shot <= 6; ++shot) {
        data.mUseBallNum = shot;
        due.push_back(data.CheckRedPacketBall());
    }
    EXPECT_EQ(due, (std::vector<bool>{false, false, true, false, true, false, true}));
}

TEST_F(GameDataTest, AFirstGameGetsOnlyTheMissingProps) {
    Save().props["prop_Laser"] = 4;
    GameData::I().ResetPropData();
    EXPECT_EQ(Save().props["prop_Bomb"], 1);
    EXPECT_EQ(Save().props["prop_Laser"], 4);
    EXPECT_EQ(Save().props["prop_Colouring"], 1);
    EXPECT_EQ(Save().props["prop_Flash"], 1);
}

}  // namespace
}  // namespace zeph
