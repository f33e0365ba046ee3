/*
 * Turns the day's counters into task and box states. The tables are constant and one TaskData
 * record holds the counters and claims, so a state is computed on demand and not stored. Load
 * comes first, as it replaces the record; afterwards play and claims change it in memory and mark
 * it dirty, and Tick or the flush registry writes it. Paying a reward is left to the caller.
 */
#include "progress/TaskManager.h"

#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/core/Log.h"
#include "progress/RecordFlushRegistry.h"

#include <algorithm>

namespace zeph {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::vector<TaskInfo>& TaskManager::TaskTable() {
    using T = TaskType;
    using P = PropType;
    // Built on the first call. All eight tasks read the same ball counter, so 450 balls complete
    // tasks 1, 2 and 3 together. The ids are what the saved claim list holds, so renumbering them
    // would attach old claims to other tasks.
    static const std::vector<TaskInfo> table{
        {1, T::gatherBall, 100, 1, P::Bomb},   {2, T::gatherBall, 200, 1, P::Colouring},
        {3, T::gatherBall, 400, 1, P::Flash},  {4, T::gatherBall, 600, 1, P::Laser},
        {5, T::gatherBall, 800, 1, P::Bomb},   {6, T::gatherBall, 1000, 1, P::Colouring},
        {7, T::gatherBall, 1200, 1, P::Flash}, {8, T::gatherBall, 1400, 1, P::Laser}};
    return table;
}

const std::array<std::vector<ItemData>, 4>& TaskManager::BoxRewards() {
    using P = PropType;
    // Indexed like BoxThresholds, so both tables must keep the same order and length.
    static const std::array<std::vector<ItemData>, 4> rewards{
        std::vector<ItemData>{{P::Flash, 2}, {P::Bomb, 2}},
        std::vector<ItemData>{{P::Bomb, 2}, {P::Laser, 2}},
        std::vector<ItemData>{{P::Laser, 2}, {P::Colouring, 2}},
        std::vector<ItemData>{{P::Colouring, 2}, {P::Bomb, 2}, {P::Flash, 2}, {P::Laser, 2}}};
    return rewards;
}

void TaskManager::Load() {
    // Registered before the read, so the record is flushed even when the stored text turns out to
    // be unreadable.
    RecordFlushRegistry::Register("TaskManager", [] { TaskManager::Instance().SaveIfDirty(); });
    try {
        PrefsJsonStore::Instance().Load(kSaveKey, data_);
    } catch (const JsonRecordError& e) {
        // An unreadable record must not keep the game from starting: the text is kept aside and the day's
        // tasks start afresh, written by the next tick.
        engine::log::Error("TaskManager: the stored {} cannot be read ({}); kept under {}, starting afresh",
                           e.Key(), e.what(), kDamagedKey);
        // The text has to be set aside before the next save writes the fresh record under the
        // normal key.
        if (const auto& store = PrefsJsonStore::Instance().Store()) store->SetString(kDamagedKey, e.Text());
        data_ = TaskData{};
        dirty_ = true;
    }
}

void TaskManager::Reset() {
    data_ = TaskData{};
    dirty_ = true;
}

void TaskManager::Tick(float deltaTime) {
    AddOnlineTime(deltaTime);
    SaveIfDirty();
}

void TaskManager::SaveIfDirty() {
    if (!dirty_) return;
    // Several changes in one frame cost a single write, and a flush between ticks leaves the next
    // tick nothing to do.
    dirty_ = false;
    PrefsJsonStore::Instance().Save(kSaveKey, data_);
}

void TaskManager::AddOnlineTime(float seconds) {
    if (data_.onLineTime >= MaxOnlineMinutes) return;
    onlineSeconds_ += seconds;
    if (onlineSeconds_ < kSecondsPerMinute) return;
    // Starts again from zero instead of subtracting 60: 59.9 s plus a 0.5 s frame gives one minute
    // and 0 s left, and a single 130 s frame also counts as one minute.
    onlineSeconds_ = 0;
    ++data_.onLineTime;
    dirty_ = true;
}

void TaskManager::AddProgress(TaskType type) {
    switch (type) {
        case TaskType::passLevel:
            ++data_.passLevelNum;
            break;
        case TaskType::onLine:
            ++data_.onLineTime;
            break;
        case TaskType::gatherBall:
            ++data_.gatherBallNum;
            break;
        case TaskType::advAward:
            ++data_.advAwardNum;
            break;
        case TaskType::other:
        case TaskType::logIn:
            break;
    }
    dirty_ = true;
}

void TaskManager::ClaimTask(int taskId) {
    // Keeps the list free of repeats. Whether the task is complete is not checked here.
    if (IsTaskClaimed(taskId)) return;
    data_.receiveTeskAwardList.push_back(taskId);
    dirty_ = true;
}

void TaskManager::ClaimBox(int boxIndex) {
    if (IsBoxClaimed(boxIndex)) return;
    data_.receiveTaskBoxList.push_back(boxIndex);
    dirty_ = true;
}

bool TaskManager::IsTaskClaimed(int taskId) const {
    return Contains(data_.receiveTeskAwardList, taskId);
}

bool TaskManager::IsBoxClaimed(int boxIndex) const {
    return Contains(data_.receiveTaskBoxList, boxIndex);
}

int TaskManager::CounterOf(TaskType type) const {
    switch (type) {
        case TaskType::logIn:
            return data_.logIn;
        case TaskType::passLevel:
            return data_.passLevelNum;
        case TaskType::onLine:
            return data_.onLineTime;
        case TaskType::gatherBall:
            return data_.gatherBallNum;
        case TaskType::other:
        case TaskType::advAward:
            break;
    }
    // With a counter of 0, a task of these kinds and a positive need stays running.
    return 0;
}

int TaskManager::GetTaskState(const TaskInfo& task) const {
    // Progress is tested before the claim, so a claimed id whose counter is below its need reads
    // as running. With 250 balls, task 2 (200) is claimable or claimed and task 3 (400) is
    // running.
    if (CounterOf(task.m_taskType) < task.m_needNum) return kRunning;
    return IsTaskClaimed(task.m_taskId) ? kClaimed : kClaimable;
}

int TaskManager::CountCompleted() const {
    const auto& table = TaskTable();
    return static_cast<int>(std::count_if(table.begin(), table.end(), [this](const TaskInfo& task) {
        // Claims are ignored, so claiming a task never takes progress away from the boxes. 450
        // balls give 3, enough for the first box (2) but not the second (4).
        return CounterOf(task.m_taskType) >= task.m_needNum;
    }));
}

}  // namespace zeph
