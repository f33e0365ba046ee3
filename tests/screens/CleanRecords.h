#pragma once
// Sign-in and daily-task records that answer as clean stored records do: today signed (so no sign-in
// window opens) and no task progress to write, so that a frame measured with these shows what the
// screens and the game cost, not the records' saving.

#include "board/ProgressServices.h"

namespace zeph::testing {

class CleanSignIn final : public ISignInRecord {
  public:
    void Init() override {}
    void CheckSave() override {}
    [[nodiscard]] bool IsSignedToday() const override { return true; }
    [[nodiscard]] bool IsFirstLoginToday() const override { return false; }
};

class CleanTasks final : public IDailyTasks {
  public:
    void Load() override {}
    void Reset() override {}
    void Tick(float deltaTime) override { onlineSeconds += deltaTime; }
    void AddProgress(TaskType) override {}
    float onlineSeconds = 0;
};

}  // namespace zeph::testing
