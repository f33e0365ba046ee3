/*
 * Keeps the stages under their names and moves them along their curves as grants are booked.
 * GetGrant only sizes an amount and leaves the stage as it was; AddGrant then raises the granted
 * sum and the step that the next GetGrant starts from. The list and the map share the same
 * records.
 */
#include "cash/RewardGrowthTable.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zeph {

void RewardGrowthTable::Add(std::shared_ptr<FRBAccountStage> stage) {
    if (!stage) return;
    if (byName_.contains(stage->name)) {
        engine::log::Warn("already contain key : " + stage->name);
        return;
    }
    // The map takes its copy of the pointer first, since the push below empties `stage`.
    byName_.emplace(stage->name, stage);
    stages_.push_back(std::move(stage));
}

std::shared_ptr<FRBAccountStage> RewardGrowthTable::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) {
        engine::log::Warn("do not contain key : " + name);
        return nullptr;
    }
    return it->second;
}

FRBAccountStage* RewardGrowthTable::Lookup(const std::string& name) const {
    return Find(name).get();  // the table keeps it alive
}

int RewardGrowthTable::GetGrant(const std::string& name, RewardAddType type) {
    const FRBAccountStage* stage = Lookup(name);
    return stage ? calculator_.GetGrant(*stage, type) : 0;
}

void RewardGrowthTable::AddGrant(const std::string& name, int value, RewardAddType type) {
    FRBAccountStage* stage = Lookup(name);
    if (!stage) return;
    // Added in 64 bits and clamped: 2147483600 plus 100 stays at 2147483647 instead of
    // overflowing.
    stage->grantedSum = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{stage->grantedSum} + value,
                                                                  std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max()));
    switch (type) {
        case RewardAddType::Big:
            stage->curStep += stage->bigStep;
            break;
        case RewardAddType::Normal:
            stage->curStep += 1.0f;
            break;
        case RewardAddType::Small:
            stage->curStep += stage->smallStep;
            break;
        case RewardAddType::Custom:
            // Custom has no step size, so the step is read back from the sum updated above: on a
            // linear stage paying 1000 over 10 steps, a total of 250 gives step 2.5.
            stage->curStep = calculator_.InverseCurve(
                *stage, static_cast<float>(std::int64_t{stage->grantedSum} + stage->extraSum));
            break;
    }
    dirty_ = true;
}

void RewardGrowthTable::Clear() {
    stages_.clear();
    byName_.clear();
    // This also forgets the last raw amount, so a Custom grant is 0 until another type has been
    // computed.
    calculator_ = {};
    dirty_ = false;
}

}  // namespace zeph
