#pragma once
// GameData: the counters of the level in play (level index, balls left and shot, score and combo, star
// progress, ad refills, the armed prop, the red-packet interval) and the save of a won level. One
// instance for the process, GameData::I(); the level screen follows it through the events it raises.

#include "board/PropType.h"

#include <array>

namespace zeph {

class GameData {
  public:
    [[nodiscard]] static GameData& I();
    // A fresh instance (tests).
    static void ResetForTests();

    static constexpr int adv_addpropnum = 3;        // props granted by one ad in the add-prop window
    static constexpr int adv_addballnum_count = 3;  // ad refills per level
    static constexpr int addBallNum = 5;            // balls added by one refill

    int mLv = 0;  // the 0-based level index in play
    int ballScoreCount = 0;
    int ballBaseScore = 10;
    int stageIndex = 0;
    PropType usePropType = PropType::Bomb;  // the constructor's 0; Init sets Other
    int mBadv_addball_num = 0;
    int mBallNum = 0;
    int mScore = 0;
    int mRedPacketBallInterval = 0;
    int mUseBallNum = 0;
    int mAllBallNum = 0;
    float mStarProgress = 0;
    std::array<float, 3> StarProgressStage{0.3f, 0.7f, 1.0f};
    float MaxStarProgress = 0.85f;

    [[nodiscard]] int lv() const { return mLv; }
    void lv(int value) { mLv = value; }
    [[nodiscard]] int ballScore() const { return ballScoreCount * ballBaseScore; }
    [[nodiscard]] int Badv_addball_num() const { return mBadv_addball_num; }
    [[nodiscard]] int ballNum() const { return mBallNum; }
    [[nodiscard]] int score() const { return mScore; }
    [[nodiscard]] int RedPacketBallInterval() const { return mRedPacketBallInterval; }
    [[nodiscard]] int UseBallNum() const { return mUseBallNum; }
    [[nodiscard]] int allBallNum() const { return mAllBallNum; }
    [[nodiscard]] float starProgress() const { return mStarProgress; }
    [[nodiscard]] bool IsUseProp() const { return usePropType != PropType::Other; }

    // Resets the counters for the level in play (its balls and ball total come from the level table).
    void Init();
    void UseBall();
    // One watched ad's refill: 5 balls, one offer used, then the level goes on.
    void AddBall();
    void AddBall(int num);
    void AddBallScoreCount() { ++ballScoreCount; }
    void CleanBallScoreCount() { ballScoreCount = 0; }
    void ScoreDirty(bool fallball = false, int scoreNum = 0);
    // Star progress from the balls left on the board; raises "Data_StarProgress_Dirty" with the stage
    // newly reached or -1.
    void StarProgressDirty(int remanentBallNum);
    [[nodiscard]] int GetStarNum() const;
    void SaveData(bool IsAdd = true);
    [[nodiscard]] bool CheckRedPacketBall() const;
    // A first-game player gets one of each prop they have none of.
    void ResetPropData();
};

}  // namespace zeph
