/*
 * Owns the two process-wide reward tables and fills them from one JSON text. Load does not clear
 * the tables, so on a second call names and keys already present keep their first record. The
 * tables get copies of the stages, so booked grants change the table and not Data().
 */
#include "cash/RewardTableRegistry.h"

#include "QelUtils/records/JsonRecord.h"
#include "engine/core/Log.h"

#include <memory>

namespace zeph {

RewardGrowthTable& RewardTableRegistry::GrowthTable() {
    static RewardGrowthTable table;
    return table;
}

RewardStepTable& RewardTableRegistry::StepTable() {
    static RewardStepTable table;
    return table;
}

void RewardTableRegistry::Load(std::string_view text) {
    RewardTablesData read;
    if (!text.empty()) {
        try {
            FromJson(text, read);
        } catch (const JsonRecordError& e) {
            engine::log::Error(
                "RewardTableRegistry: the tables text cannot be read ({}); starting from empty tables",
                e.what());
            damagedText_ = std::string(text);
            // A failed read may have filled part of the record, so it is replaced whole.
            read = RewardTablesData{};
        }
    }
    data_ = std::move(read);
    for (const RewardStepRow& row : data_.stepRows) StepTable().Add(row);
    for (const FRBAccountStage& stage : data_.stages)
        GrowthTable().Add(std::make_shared<FRBAccountStage>(stage));
}

void RewardTableRegistry::SaveIfDirty() {
    if (GrowthTable().IsDirty() || StepTable().IsDirty()) {
        GrowthTable().ClearDirty();
        StepTable().ClearDirty();
    }
}

}  // namespace zeph
