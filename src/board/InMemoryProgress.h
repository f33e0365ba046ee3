#pragma once
// InMemoryProgress: the stand-in for the saved progress, the sign-in record and the daily tasks until
// the progress subsystem is wired in. It keeps everything in memory, has exactly the effects the board
// relies on, and records the calls it gets, in order, so tests can follow the game flow.

#include "board/ProgressServices.h"

#include <map>
#include <string>
#include <vector>

namespace zeph {

using CallLog = std::vector<std::string>;

// Keeps the latest calls only, so that a long run does not grow the log for ever.
inline void Record(CallLog& log, std::string call) {
    if (log.size() >= 4096) log.erase(log.begin(), log.begin() + 2048);
    log.push_back(std::move(call));
}

class InMemoryDataSave : public IDataSave {
  public:
    explicit InMemoryDataSave(CallLog& calls) : calls_(calls) {}
    void Init() override { Record(calls_, "DataSave.Init"); }
    void SaveIfDirty() override;
    [[nodiscard]] int GetLv() const override { return lv; }
    void SetLv(int level) override;
    void SetLevelStars(int level, int stars) override;
    int GetPropCount(PropType prop) override;
    void AddProp(PropType prop, int count, bool notify) override;
    [[nodiscard]] bool HasProp(PropType prop) override;
    [[nodiscard]] bool IsFirstGame() const override { return firstGame; }
    void ClearFirstGame() override;

    int lv = 0;
    bool firstGame = true;  // a new record's mark
    bool dirty = false;
    int saves = 0;
    std::map<std::string, int> stars;  // "star_" + level index
    std::map<std::string, int> props;  // "prop_" + prop name

  private:
    CallLog& calls_;
};

class InMemorySignIn : public ISignInRecord {
  public:
    explicit InMemorySignIn(CallLog& calls) : calls_(calls) {}
    void Init() override { Record(calls_, "TimeRecord.Init"); }
    void CheckSave() override { Record(calls_, "TimeRecord.CheckSave"); }
    [[nodiscard]] bool IsSignedToday() const override { return signedToday; }
    [[nodiscard]] bool IsFirstLoginToday() const override { return firstLoginToday; }

    bool signedToday = false;
    bool firstLoginToday = false;

  private:
    CallLog& calls_;
};

class InMemoryTasks : public IDailyTasks {
  public:
    explicit InMemoryTasks(CallLog& calls) : calls_(calls) {}
    void Load() override { Record(calls_, "TaskManager.Load"); }
    void Reset() override;
    void Tick(float deltaTime) override;
    void AddProgress(TaskType type) override;

    std::map<TaskType, int> progress;
    float onlineSeconds = 0;
    bool dirty = false;

  private:
    CallLog& calls_;
};

struct InMemoryProgress {
    CallLog calls;
    InMemoryDataSave dataSave{calls};
    InMemorySignIn signIn{calls};
    InMemoryTasks tasks{calls};
};

}  // namespace zeph
