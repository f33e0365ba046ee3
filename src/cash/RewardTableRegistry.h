#pragma once
// RewardTableRegistry: the process's one growth table and one step table, and the tables text they were
// last loaded from. No tables text ships with the game, so the tables start empty and the practice
// account adds its stages from the stage configuration.

#include "QelUtils/Singleton.h"
#include "cash/RewardGrowthTable.h"
#include "cash/RewardStepTable.h"
#include "cash/RewardTablesData.h"

#include <string>
#include <string_view>

namespace zeph {

class RewardTableRegistry : public Singleton<RewardTableRegistry> {
  public:
    [[nodiscard]] static RewardGrowthTable& GrowthTable();
    [[nodiscard]] static RewardStepTable& StepTable();

    // Empty text gives fresh tables data; otherwise the text is read as RewardTablesData. Then every
    // step row and every stage is added to its table, in list order. A text that does not read is kept
    // aside (DamagedText) and fresh data is used.
    void Load(std::string_view text);
    // Clears both tables' dirty flags; the tables are not stored anywhere.
    void SaveIfDirty();

    [[nodiscard]] const RewardTablesData& Data() const { return data_; }
    [[nodiscard]] const std::string& DamagedText() const { return damagedText_; }

  private:
    RewardTablesData data_;
    std::string damagedText_;
};

}  // namespace zeph
