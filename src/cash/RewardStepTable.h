#pragma once
// RewardStepTable: the step rows of the reward tables by key. They are loaded with the tables and kept,
// though nothing reads them yet.

#include "cash/RewardTablesData.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zeph {

class RewardStepTable {
  public:
    // Adds by key; a key already present keeps its first row (logged).
    void Add(const RewardStepRow& row);
    [[nodiscard]] const std::vector<RewardStepRow>& Rows() const { return rows_; }
    [[nodiscard]] bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    void Clear();

  private:
    std::vector<RewardStepRow> rows_;
    std::unordered_map<std::string, std::size_t> byKey_;
    bool dirty_ = false;
};

}  // namespace zeph
