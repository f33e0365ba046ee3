/*
 * Runs the day's tasks over an in-memory store: AddProgress() and Tick() raise counters, claims go
 * into lists, and the whole is kept as one JSON record. SetUp() loads from an empty store, so a
 * test that needs other stored text must destroy the holder, store the text and call Load() again.
 * Changes mark the record dirty and Tick() writes it, which makes Tick(0) a save without time
 * passing. Restart() saves, drops and reloads the holder to play a new process.
 */
#include "progress/TaskManager.h"

#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "QelUtils/records/JsonRecord.h"
#include "engine/core/Log.h"
#include "progress/RecordFlushRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zeph {
namespace {

constexpr float kFrame = 1.0f / 60;

class TaskManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_shared<MemoryPrefsStore>();
        PrefsJsonStore::Instance().SetStore(store);
        TaskManager::Destroy();
        RecordFlushRegistry::Clear();
        M().Load();
    }
    void TearDown() override {
        TaskManager::Destroy();
        RecordFlushRegistry::Clear();
        PrefsJsonStore::Instance().SetStore(nullptr);
    }
    static TaskManager& M() { return TaskManager::Instance(); }
    // A new process: the previous one wrote its record on its last frame.
    static void Restart() {
        M().SaveIfDirty();
        TaskManager::Destroy();
        M().Load();
    }
    static void Play(int frames) {
        for (int i = 0; i < frames; ++i) M().Tick(kFrame);
    }
    static void Gather(int balls) {
        for (int i = 0; i < balls; ++i) M().AddProgress(TaskType::gatherBall);
    }
    // Ids start at 1 and the table at 0. Id 0 would wrap to a huge index, which at() answers with
    // an exception.
    static const TaskInfo& Task(int id) {
        return TaskManager::TaskTable().at(static_cast<std::size_t>(id - 1));
    }
    std::string Stored() const { return store->GetString("TaskManagerTaskData"); }

    std::shared_ptr<MemoryPrefsStore> store;
};

TEST_F(TaskManagerTest, TheHundredthBallCompletesTheFirstTask) {
    Gather(99);
    EXPECT_EQ(M().GetTaskState(Task(1)), TaskManager::kRunning);
    EXPECT_EQ(M().CountCompleted(), 0);
    Gather(1);
    EXPECT_EQ(M().GetTaskState(Task(1)), TaskManager::kClaimable);
    // The tasks read the same ball counter and need different totals; the second asks for 200.
    EXPECT_EQ(M().GetTaskState(Task(2)), TaskManager::kRunning);
    EXPECT_EQ(M().CountCompleted(), 1);
    M().ClaimTask(1);
    EXPECT_EQ(M().GetTaskState(Task(1)), TaskManager::kClaimed);
    EXPECT_EQ(M().CountCompleted(), 1);  // claimed tasks still count
}

TEST_F(TaskManagerTest, ClaimingTwiceChangesNothingTheSecondTime) {
    // Enough for task 2, which needs 200 and can be claimed while task 1 is still unclaimed.
    Gather(200);
    M().ClaimTask(2);
    M().ClaimBox(0);
    M().Tick(0);
    ASSERT_FALSE(M().IsDirty());
    const std::string written = Stored();
    M().ClaimTask(2);
    M().ClaimBox(0);
    EXPECT_FALSE(M().IsDirty());
    EXPECT_EQ(M().Data().receiveTeskAwardList, std::vector<int>{2});
    EXPECT_EQ(M().Data().receiveTaskBoxList, std::vector<int>{0});
    M().Tick(0);
    EXPECT_EQ(Stored(), written);
}

TEST_F(TaskManagerTest, OnlineMinutesStopAtFifteenAndAPartialMinuteIsLost) {
    // 90,000 frames at 60 a second are 25 minutes, well past the limit.
    Play(25 * 60 * 60);
    EXPECT_EQ(M().Data().onLineTime, TaskManager::MaxOnlineMinutes);

    TaskManager::Destroy();  // a new day on a fresh device
    store->DeleteKey("TaskManagerTaskData");
    M().Load();
    Play(3594);  // 59.9 s
    EXPECT_EQ(M().Data().onLineTime, 0);
    // The record holds whole minutes, so the seconds counted so far go with the holder.
    Restart();
    Play(60);  // one more second after the restart: the 59.9 s were not kept
    // Had the 59.9 s been kept, the minute would have filled after about six of these frames.
    EXPECT_EQ(M().Data().onLineTime, 0);
    // Sixty float additions of 1/60 need not sum to exactly 1.
    EXPECT_NEAR(M().OnlineSeconds(), 1.0f, 1e-4f);
}

TEST_F(TaskManagerTest, AMinuteDropsTheExcessSecondsAndIsWrittenOnTheSameTick) {
    M().Tick(59.5f);
    // Neither a fresh day nor passing seconds give the tick anything to write.
    EXPECT_EQ(Stored(), "");
    M().Tick(10);  // 69.5 s: one minute, the 9.5 s over it dropped
    EXPECT_EQ(M().Data().onLineTime, 1);
    EXPECT_EQ(M().OnlineSeconds(), 0);
    EXPECT_EQ(Stored(), R"({"logIn":1,"passLevelNum":0,"onLineTime":1,"gatherBallNum":0,"advAwardNum":0,)"
                        R"("receiveTeskAwardList":[],"receiveTaskBoxList":[]})");
}

TEST_F(TaskManagerTest, EachKindCountsItsOwnCounterAndEveryCallIsWritten) {
    struct Case {
        TaskType type;
        int TaskData::*counter;  // null: no counter moves
    };
    const Case cases[] = {
        {TaskType::passLevel, &TaskData::passLevelNum},
        {TaskType::onLine, &TaskData::onLineTime},
        {TaskType::gatherBall, &TaskData::gatherBallNum},
        {TaskType::advAward, &TaskData::advAwardNum},
        {TaskType::logIn, nullptr},
        {TaskType::other, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Reset() leaves the record dirty, so the tick after it writes and gives the case a clean
        // start.
        M().Reset();
        M().Tick(0);
        ASSERT_FALSE(M().IsDirty());
        const std::string before = ToJson(M().Data());
        M().AddProgress(c.type);
        // Even logIn and other, which move no counter, mark the record dirty.
        EXPECT_TRUE(M().IsDirty());
        TaskData expected = TaskData{};
        if (c.counter) expected.*(c.counter) += 1;
        // Comparing whole records also catches a counter that moved by mistake.
        EXPECT_EQ(ToJson(M().Data()), ToJson(expected));
        M().Tick(0);
        EXPECT_EQ(Stored(), ToJson(expected));
    }
    // The ad-reward counter moves but completes no task: that kind reads no counter.
    EXPECT_EQ(M().CounterOf(TaskType::advAward), 0);
    EXPECT_EQ(M().CounterOf(TaskType::logIn), 1);
}

TEST_F(TaskManagerTest, TheTablesPayWhatTheyShould) {
    const auto& table = TaskManager::TaskTable();
    ASSERT_EQ(table.size(), 8u);
    const PropType pays[] = {PropType::Bomb, PropType::Colouring, PropType::Flash, PropType::Laser};
    const int needs[] = {100, 200, 400, 600, 800, 1000, 1200, 1400};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].m_taskId, static_cast<int>(i) + 1);
        EXPECT_EQ(table[i].m_taskType, TaskType::gatherBall);
        EXPECT_EQ(table[i].m_needNum, needs[i]);
        EXPECT_EQ(table[i].m_awardCount, 1);
        // The four rewards repeat in this order, so tasks 1 and 5 pay Bomb and tasks 4 and 8 pay
        // Laser.
        EXPECT_EQ(table[i].RewardType, pays[i % 4]);
    }
    EXPECT_EQ(TaskManager::BoxRewards()[3].size(), 4u);
    int paid = 0;
    for (const auto& box : TaskManager::BoxRewards())
        for (const ItemData& item : box) paid += item.m_num;
    // The total is 20. It covers the boxes together and does not show how they share it.
    EXPECT_EQ(paid, 2 * (2 + 2 + 2 + 4));
}

TEST_F(TaskManagerTest, ResetStartsTheDayAfreshAndARestartKeepsTheDay) {
    Gather(450);
    M().ClaimTask(1);
    M().ClaimBox(0);
    Restart();
    EXPECT_EQ(M().Data().gatherBallNum, 450);
    // 450 passes 100, 200 and 400 but not 600, and the claimed task 1 still counts.
    EXPECT_EQ(M().CountCompleted(), 3);
    EXPECT_TRUE(M().IsTaskClaimed(1));
    EXPECT_TRUE(M().IsBoxClaimed(0));
    M().Reset();
    EXPECT_EQ(ToJson(M().Data()), ToJson(TaskData{}));
    // A new record starts with logIn at 1, so Reset() does not take the day's login away.
    EXPECT_EQ(M().Data().logIn, 1);
    EXPECT_TRUE(M().IsDirty());
}

TEST_F(TaskManagerTest, UnreadableRecordIsKeptAsideAndTheDayStartsAfresh) {
    const char* damaged[] = {
        R"({"logIn":1,"gatherBallNum":)",     // not JSON
        R"({"receiveTeskAwardList":"1,2"})",  // wrong type
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        TaskManager::Destroy();
        store->SetString("TaskManagerTaskData", text);
        engine::log::Capture log;
        M().Load();  // must not throw
        EXPECT_TRUE(log.HasPart("TaskManagerTaskData cannot be read"));
        EXPECT_EQ(store->GetString("TaskManagerTaskData.damaged"), text);
        EXPECT_EQ(ToJson(M().Data()), ToJson(TaskData{}));
        // The flush hook writes the fresh record.
        EXPECT_TRUE(RecordFlushRegistry::Flush());
        // The fresh record replaces the damaged text, which lives on under the other key.
        EXPECT_EQ(Stored(), ToJson(TaskData{}));
    }
}

}  // namespace
}  // namespace zeph
