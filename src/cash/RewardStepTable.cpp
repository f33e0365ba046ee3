/*
 * Stores step rows in the order added and refuses a key it already holds.
 */
#include "cash/RewardStepTable.h"

#include "engine/core/Log.h"

namespace zeph {

void RewardStepTable::Add(const RewardStepRow& row) {
    if (byKey_.contains(row.key)) {
        engine::log::Warn("already contain key : " + row.key);
        return;
    }
    // Taken before the push, the size is the new row's index.
    byKey_.emplace(row.key, rows_.size());
    rows_.push_back(row);
}

void RewardStepTable::Clear() {
    rows_.clear();
    byKey_.clear();
    dirty_ = false;
}

}  // namespace zeph
