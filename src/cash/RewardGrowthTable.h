#pragma once
// RewardGrowthTable: the practice balance's curve stages by name, and the grants computed and booked on
// them. A stage is shared with the account that holds it, so a booked grant moves both.

#include "cash/RewardCurveCalculator.h"
#include "cash/RewardTablesData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zeph {

class RewardGrowthTable {
  public:
    // Adds by name; a name already present keeps its first record (logged).
    void Add(std::shared_ptr<FRBAccountStage> stage);
    // The stage of that name, or nothing (logged).
    [[nodiscard]] std::shared_ptr<FRBAccountStage> Find(const std::string& name) const;
    // The next grant of the named stage; 0 for a name not in the table (logged).
    [[nodiscard]] int GetGrant(const std::string& name, RewardAddType type);
    // Books a paid grant on the named stage and moves its curve by the type's step.
    void AddGrant(const std::string& name, int value, RewardAddType type);

    [[nodiscard]] const std::vector<std::shared_ptr<FRBAccountStage>>& Stages() const { return stages_; }
    [[nodiscard]] const RewardCurveCalculator& Calculator() const { return calculator_; }
    [[nodiscard]] bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    void Clear();

  private:
    [[nodiscard]] FRBAccountStage* Lookup(const std::string& name) const;

    std::vector<std::shared_ptr<FRBAccountStage>> stages_;
    std::unordered_map<std::string, std::shared_ptr<FRBAccountStage>> byName_;
    RewardCurveCalculator calculator_;
    bool dirty_ = false;
};

}  // namespace zeph
