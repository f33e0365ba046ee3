#pragma once
// FRBAccountManager: the practice balance, a local whole number apart from the server's balance. It grows
// by grants sized along the stage curves of the reward tables and stops growing at a ceiling drawn anew
// from 8500 to 8999 at every grant. Creating it loads nothing: until SetUpPracticeAccount runs (nothing
// in the game calls it) the balance reads 0, grants come from the no-stage rule (5 to 9) and nothing is
// booked or saved.

#include "QelUtils/Singleton.h"
#include "cash/FRBAccountData.h"
#include "cash/RewardCurveCalculator.h"
#include "cash/RewardGrowthTable.h"
#include "cash/StageConfig.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zeph {

class FRBAccountManager : public Singleton<FRBAccountManager> {
  public:
    static constexpr std::string_view kSavePrefix = "FRBAccount";
    // Where an unreadable stored record is kept aside.
    static constexpr std::string_view kDamagedKey = "FRBAccountFRBAccountData.damaged";

    // The one set-up routine: the built-in stage configuration, the stored record, empty reward tables,
    // then Init.
    static void SetUpPracticeAccount();

    [[nodiscard]] int GetBalance() const { return accountData_ ? accountData_->balance : 0; }
    // Computes and remembers the next grant: 0 at or above the ceiling (the remembered grant is kept),
    // else the current stage's grant, else (no stage, or a grant of 0) a whole number from 5 to 9.
    [[nodiscard]] int GetValue(RewardAddType type);
    // Pays the remembered grant once and books it on the current stage (past the last stage: on the
    // fifth, or the last there is, with Small).
    void AddValue();
    void RefreshCurState();

    // Empty text: a fresh record, then the stored one; otherwise the text read as the record.
    void Load(std::string_view text);
    void LoadFromStore();
    void Save();
    void SaveIfDirty();
    // Builds one curve stage per configuration item, taking the growth table's stage of that name when
    // there is one.
    void Init();

    [[nodiscard]] int CurState() const { return curState_; }
    [[nodiscard]] int PendingValue() const { return pendingValue_; }
    [[nodiscard]] bool IsDirty() const { return dirty_; }
    [[nodiscard]] const std::vector<std::shared_ptr<FRBAccountStage>>& Stages() const { return stages_; }

    RewardAddType addType = RewardAddType::Normal;
    int lastShownValue = 0;  // the last grant the practice win window showed

  private:
    [[nodiscard]] bool IsStage(int index) const {
        return index >= 0 && index < static_cast<int>(stages_.size());
    }

    std::optional<FRBAccountData> accountData_;
    std::optional<StageConfig> stageConfig_;
    std::vector<std::shared_ptr<FRBAccountStage>> stages_;
    RewardGrowthTable* growthTable_ = nullptr;
    int curState_ = 0;
    bool dirty_ = false;
    int pendingValue_ = 0;
};

}  // namespace zeph
