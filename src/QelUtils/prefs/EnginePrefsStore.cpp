/*
 * Forwards each preference call unchanged to the engine's static Prefs functions and holds no
 * state of its own.
 */
#include "QelUtils/prefs/EnginePrefsStore.h"

#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/prefs/Prefs.h"

#include <memory>

namespace zeph {

void EnginePrefsStore::SetString(std::string_view key, std::string_view value) {
    engine::Prefs::SetString(key, value);
}

std::string EnginePrefsStore::GetString(std::string_view key, std::string_view def) const {
    return engine::Prefs::GetString(key, def);
}

bool EnginePrefsStore::HasKey(std::string_view key) const {
    return engine::Prefs::HasKey(key);
}

void EnginePrefsStore::DeleteKey(std::string_view key) {
    engine::Prefs::DeleteKey(key);
}

bool EnginePrefsStore::Save() {
    return engine::Prefs::Save();
}

// Replaces whatever store was set before; records already loaded are not read again. The JSON
// store's shared pointer keeps the adapter alive.
void UseEnginePrefs() {
    PrefsJsonStore::Instance().SetStore(std::make_shared<EnginePrefsStore>());
}

}  // namespace zeph
