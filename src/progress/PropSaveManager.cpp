/*
 * Counts props in a record separate from DataSaveManager's, though both build keys with the same
 * PropKey. Changes mark it dirty, and SaveIfDirty hands it to PrefsJsonStore.
 */
#include "progress/PropSaveManager.h"

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "progress/DataSaveManager.h"
#include "progress/RecordFlushRegistry.h"

namespace zeph {

PropSaveManager::PropSaveManager() {
    // Instance() runs only when the callback is flushed, not here, where it would re-enter the
    // singleton still under construction.
    RecordFlushRegistry::Register("PropSaveManager", [] { PropSaveManager::Instance().SaveIfDirty(); });
}

int PropSaveManager::GetCount(PropType type) {
    const std::string key = DataSaveManager::PropKey(type);
    if (const auto count = record_.propData.TryGetValue(key)) return *count;
    record_.propData.Add(key, 0);
    dirty_ = true;
    return 0;
}

void PropSaveManager::Add(PropType type, int count, bool notify) {
    if (type == PropType::Other) return;
    record_.propData[DataSaveManager::PropKey(type)] += count;
    dirty_ = true;
    if (notify) GlobalEvent::Dispatcher(GameEvents::PropData_Dirty);
}

void PropSaveManager::SaveIfDirty() {
    if (!dirty_) return;
    dirty_ = false;
    PrefsJsonStore::Instance().Save(kPrefix, record_);
}

}  // namespace zeph
