/*
 * Keeps the running totals of one level and turns them into score, star progress and saved
 * results. Init must run before each level, since the shot, score and star counters carry on from
 * whatever they held. Changes to balls, score and progress are announced through global events
 * after the fields are updated, so listeners read the new values.
 */
#include "board/GameData.h"

#include "QelUtils/MyRandom.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "board/BoardManager.h"
#include "board/ConfigManager.h"
#include "board/GameServices.h"

#include <cmath>
#include <memory>

namespace zeph {
namespace {
std::unique_ptr<GameData>& Slot() {
    static std::unique_ptr<GameData> instance;
    return instance;
}
}  // namespace

GameData& GameData::I() {
    if (!Slot()) Slot() = std::make_unique<GameData>();
    return *Slot();
}

void GameData::ResetForTests() {
    // Destroys the previous instance, so a reference taken from I() before this call dangles.
    Slot() = std::make_unique<GameData>();
}

void GameData::Init() {
    mScore = 0;
    stageIndex = -1;
    mBallNum = ConfigManager::ballNum();
    mAllBallNum = ConfigManager::allBallNum();
    mUseBallNum = 0;
    ballScoreCount = 0;
    usePropType = PropType::Other;
    mBadv_addball_num = adv_addballnum_count;
    mRedPacketBallInterval = MyRandom::Range(2, 4);
}

void GameData::UseBall() {
    // With no balls left neither counter moves, so mUseBallNum counts real shots only.
    if (mBallNum <= 0) return;
    --mBallNum;
    ++mUseBallNum;
}

void GameData::AddBall() {
    mBallNum += addBallNum;
    // Falling below the starting count also marks the level as refilled, which StarProgressDirty
    // reads. The overload with a number leaves this counter alone.
    if (mBadv_addball_num > 0) --mBadv_addball_num;
    GlobalEvent::Dispatcher(GameEvents::Refresh_BallNum);
    if (BoardManager* board = BoardManager::Instance()) board->ContinueGame();
}

void GameData::AddBall(int num) {
    mBallNum += num;
    GlobalEvent::Dispatcher(GameEvents::Refresh_BallNum);
}

void GameData::ScoreDirty(bool fallball, int scoreNum) {
    // A falling ball brings its own score; otherwise scoreNum is ignored and the combo counts, so
    // a ballScoreCount of 3 at base 10 adds 30.
    mScore += fallball ? scoreNum : ballScore();
    GlobalEvent::Dispatcher(GameEvents::Data_Score_Dirty);
}

void GameData::StarProgressDirty(int remanentBallNum) {
    float p = 0;
    if (remanentBallNum != 0) {
        // A board that placed no ball but holds some now (shots add balls) has no share to show: 0, and
        // no stage, rather than dividing by zero.
        p = mAllBallNum == 0 ? 0.0f
                             : MaxStarProgress * static_cast<float>(mAllBallNum - remanentBallNum) /
                                   static_cast<float>(mAllBallNum);
    } else {
        // Clearing the board gives full progress only without an ad refill; after one it gives
        // 0.7, which caps the level at two stars. While balls remain the 0.85 factor keeps
        // progress under 1: 50 left of 100 gives 0.425.
        p = mAllBallNum == 0 || mBadv_addball_num == adv_addballnum_count ? 1.0f : StarProgressStage[1];
    }
    mStarProgress = p;
    int stage = -1;
    // The thresholds ascend, so each one passed raises the stage by one: 0.75 passes 0.3 and 0.7
    // and ends at stage 1.
    for (const float t : StarProgressStage)
        if (t <= p) ++stage;
    if (stage == stageIndex) {
        GlobalEvent::Dispatcher<int>(GameEvents::Data_StarProgress_Dirty, -1);
    } else {
        stageIndex = stage;
        GlobalEvent::Dispatcher<int>(GameEvents::Data_StarProgress_Dirty, stage);
    }
}

int GameData::GetStarNum() const {
    if (mStarProgress >= 1.0f) return 3;
    if (mStarProgress >= 0.7f) return 2;
    if (mStarProgress >= 0.3f) return 1;
    return 0;
}

void GameData::SaveData(bool IsAdd) {
    if (IsAdd && mLv + 1 <= ConfigManager::LevelCount) ++mLv;
    IDataSave& save = GameServices::DataSave();
    // Replaying an earlier level neither lowers the saved level nor counts towards the task.
    if (save.GetLv() < mLv) {
        GameServices::Tasks().AddProgress(TaskType::passLevel);
        save.SetLv(mLv);
    }
    // After the step up, mLv - 1 is the level just won: winning index 4 leaves mLv at 5 and files
    // the stars under 4.
    save.SetLevelStars(mLv - 1, GetStarNum());
}

bool GameData::CheckRedPacketBall() const {
    // Without the first test, 0 shots would pass, as 0 % n is 0; the second prevents a division by
    // zero. An interval of 3 gives true at shots 3, 6 and 9.
    return mUseBallNum >= 1 && mRedPacketBallInterval > 0 && mUseBallNum % mRedPacketBallInterval == 0;
}

void GameData::ResetPropData() {
    IDataSave& save = GameServices::DataSave();
    for (const PropType prop : kAllProps)
        if (save.GetPropCount(prop) <= 0) save.AddProp(prop, 1, true);
}

}  // namespace zeph
