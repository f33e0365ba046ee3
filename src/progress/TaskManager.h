#pragma once
// TaskManager: the daily tasks. It counts what the player does in a day (levels newly reached, minutes
// played, balls gathered into the pots, an ad-reward count), keeps which tasks and boxes are claimed and
// saves it all in one TaskData record, written on the frame after each change. The task and box tables
// are fixed; the counters start again at the first start-up of a new day.

#include "QelUtils/Singleton.h"
#include "board/ProgressServices.h"
#include "progress/ItemData.h"
#include "progress/TaskData.h"
#include "progress/TaskInfo.h"

#include <array>
#include <string_view>
#include <vector>

namespace zeph {

class TaskManager : public Singleton<TaskManager> {
  public:
    static constexpr std::string_view kSaveKey = "TaskManager";
    // Where an unreadable stored record is kept aside, as it was, before starting from a fresh one.
    static constexpr std::string_view kDamagedKey = "TaskManagerTaskData.damaged";
    static constexpr int MaxOnlineMinutes = 15;
    static constexpr float kSecondsPerMinute = 60;

    // Per-task states of GetTaskState.
    static constexpr int kRunning = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = -1;

    static const std::vector<TaskInfo>& TaskTable();
    // Completed tasks each box needs, and what it pays, by box index.
    static constexpr std::array<int, 4> BoxThresholds{2, 4, 6, 8};
    static const std::array<std::vector<ItemData>, 4>& BoxRewards();

    // The stored record replaces the current one; nothing stored keeps it. Unreadable text is logged,
    // kept under kDamagedKey and replaced by a fresh record. Registers the record with the flush registry.
    void Load();
    // A fresh record (a new day), dirty.
    void Reset();
    // Once a frame: the frame's seconds of play, then the record is written when dirty.
    void Tick(float deltaTime);
    void SaveIfDirty();
    // A whole minute of play each time 60 s have gathered (the excess is dropped), up to 15 a day. The
    // partial minute is not saved.
    void AddOnlineTime(float seconds);
    // One more of the kind's counter; `other` and `logIn` change none. Dirty either way.
    void AddProgress(TaskType type);
    // Dirty only when newly claimed.
    void ClaimTask(int taskId);
    void ClaimBox(int boxIndex);
    [[nodiscard]] bool IsTaskClaimed(int taskId) const;
    [[nodiscard]] bool IsBoxClaimed(int boxIndex) const;
    // 0 not complete, 1 complete and unclaimed, -1 claimed.
    [[nodiscard]] int GetTaskState(const TaskInfo& task) const;
    // Tasks of the table whose counter reached their need, claimed or not.
    [[nodiscard]] int CountCompleted() const;
    // The counter a task of this kind reads; the ad-reward kind reads none (0).
    [[nodiscard]] int CounterOf(TaskType type) const;

    [[nodiscard]] const TaskData& Data() const { return data_; }
    [[nodiscard]] bool IsDirty() const { return dirty_; }
    [[nodiscard]] float OnlineSeconds() const { return onlineSeconds_; }

  private:
    TaskData data_;
    bool dirty_ = false;
    float onlineSeconds_ = 0;
};

}  // namespace zeph
