#pragma once
// The board's views of the daily records: the sign-in record (ISignInRecord over TimeRecord) and the
// daily tasks (IDailyTasks over TaskManager). They reach the singletons on every call, so a record made
// again (a test's fresh start) is the one served.

#include "board/ProgressServices.h"
#include "progress/TaskManager.h"
#include "progress/TimeRecord.h"

namespace zeph {

class SignInService final : public ISignInRecord {
  public:
    void Init() override { TimeRecord::Instance().Init(); }
    void CheckSave() override { TimeRecord::Instance().CheckSave(); }
    [[nodiscard]] bool IsSignedToday() const override { return TimeRecord::Instance().IsSignedToday(); }
    [[nodiscard]] bool IsFirstLoginToday() const override {
        return TimeRecord::Instance().IsFirstLoginToday();
    }
};

class DailyTaskService final : public IDailyTasks {
  public:
    void Load() override { TaskManager::Instance().Load(); }
    void Reset() override { TaskManager::Instance().Reset(); }
    void Tick(float deltaTime) override { TaskManager::Instance().Tick(deltaTime); }
    void AddProgress(TaskType type) override { TaskManager::Instance().AddProgress(type); }
};

}  // namespace zeph
