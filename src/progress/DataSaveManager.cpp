/*
 * Holds a single DataSave in memory and moves it to and from PrefsJsonStore. Setters change the
 * record and raise a flag, and the write waits for SaveIfDirty. dirty_ asks for the record to be
 * stored, while commit_ also asks the store itself to save. Reads through Record() work before a
 * record exists, whereas Mutable() creates one on demand.
 */
#include "progress/DataSaveManager.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/core/Log.h"
#include "progress/RecordFlushRegistry.h"

#include <algorithm>
#include <vector>

namespace zeph {

namespace log = engine::log;

// Safe to repeat: an existing record is kept for Load to replace, and registering the same name
// swaps the callback. The callback looks the singleton up at flush time, so it holds no pointer to
// this object.
void DataSaveManager::Init() {
    if (!record_) record_.emplace();
    Load();
    RecordFlushRegistry::Register("DataSaveManager", [] { DataSaveManager::Instance().SaveIfDirty(); });
}

void DataSaveManager::Load() {
    DataSave& record = Mutable();
    try {
        PrefsJsonStore::Instance().Load(kPrefix, record);
    } catch (const JsonRecordError& e) {
        // A record that cannot be read must not keep the game from starting: the text is kept aside for
        // a later look and the player starts from a fresh record, which the next tick writes.
        log::Error("DataSaveManager: the stored {} cannot be read ({}); kept under {}, starting afresh",
                   e.Key(), e.what(), kDamagedKey);
        if (const auto& store = PrefsJsonStore::Instance().Store()) store->SetString(kDamagedKey, e.Text());
        // Assigns through the reference, so the held record itself is reset.
        record = DataSave{};
        MarkDirty();
        return;
    }
    if (Clamp(record)) MarkDirty();
}

// A damaged record may hold a level without a level table row or an impossible star count.
bool DataSaveManager::Clamp(DataSave& record) {
    bool changed = false;
    // The upper bound is allowed, since lv equal to kLevelCount means every level is done: 1009
    // stays, 1200 becomes 1009 and -3 becomes 0.
    const int lv = std::clamp(record.lv, 0, kLevelCount);
    if (lv != record.lv) {
        log::Warn("DataSaveManager: stored lv {} is out of range; set to {}", record.lv, lv);
        record.lv = lv;
        changed = true;
    }
    // Corrections are gathered first and applied after the loop, so the dictionary is not written
    // while it is being walked.
    std::vector<std::pair<std::string, int>> fixes;
    for (const auto& [key, stars] : record.levelStarRecord) {
        const int clamped = std::clamp(stars, 0, kMaxStars);
        if (clamped != stars) fixes.emplace_back(key, clamped);
    }
    for (const auto& [key, stars] : fixes) {
        log::Warn("DataSaveManager: stored {} is {}; set to {}", key, record.levelStarRecord[key], stars);
        record.levelStarRecord[key] = stars;
        changed = true;
    }
    return changed;
}

void DataSaveManager::Save() {
    PrefsJsonStore::Instance().Save(kPrefix, Record());
}

void DataSaveManager::SaveIfDirty() {
    if (!dirty_) return;
    // Cleared before the write, so a change marked during it is picked up by the next call.
    dirty_ = false;
    Save();
    if (commit_) {
        commit_ = false;
        if (const auto& store = PrefsJsonStore::Instance().Store()) {
            if (!store->Save()) log::Error("DataSaveManager: the preference store did not commit the record");
        }
    }
}

void DataSaveManager::AddProp(PropType type, int count, bool notify) {
    if (type == PropType::Other) return;
    // Only uses are free: on such a level -1 is dropped, while +2 is still added.
    if (count < 0 && IsFreePropLevel()) return;
    Mutable().propData[PropKey(type)] += count;
    MarkDirty();
    if (notify) GlobalEvent::Dispatcher(GameEvents::PropData_Dirty);
}

int DataSaveManager::GetPropCount(PropType type) {
    DataSave& record = Mutable();
    const std::string key = PropKey(type);
    if (const auto count = record.propData.TryGetValue(key)) return *count;
    record.propData.Add(key, 0);
    MarkDirty();
    return 0;
}

bool DataSaveManager::HasProp(PropType type) {
    // Answers before the count is read, so no zero entry is created on a free-prop level.
    if (IsFreePropLevel()) return true;
    return GetPropCount(type) > 0;
}

int DataSaveManager::GetLevelStars(int level) const {
    return Record().levelStarRecord.TryGetValue(StarKey(level)).value_or(0);
}

void DataSaveManager::SetLevelStars(int level, int stars) {
    DataSave& record = Mutable();
    const std::string key = StarKey(level);
    // With 2 stored, 1 or 2 returns unmarked and 3 is kept. A level without an entry gets one even
    // for 0 stars.
    if (const auto stored = record.levelStarRecord.TryGetValue(key); stored && *stored >= stars) return;
    record.levelStarRecord[key] = stars;
    MarkCommit();
}

void DataSaveManager::SetLv(int lv) {
    Mutable().lv = lv;
    MarkCommit();
}

void DataSaveManager::SetLevel(int level) {
    Mutable().level = level;
    MarkDirty();
}

void DataSaveManager::SetPreLv(int preLv) {
    Mutable().preLv = preLv;
    MarkDirty();
}

void DataSaveManager::ClearFirstGame() {
    Mutable().isFirstGame = false;
    MarkDirty();
}

const DataSave& DataSaveManager::Record() const {
    // Static, so the returned reference stays valid after the call.
    static const DataSave empty{};
    return record_ ? *record_ : empty;
}

DataSave& DataSaveManager::Mutable() {
    if (!record_) record_.emplace();
    return *record_;
}

std::string DataSaveManager::PropKey(PropType type) {
    return "prop_" + std::string(PropTypeName(type));
}

std::string DataSaveManager::StarKey(int level) {
    return "star_" + std::to_string(level);
}

}  // namespace zeph
