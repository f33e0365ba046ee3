#pragma once
// EnginePrefsStore: the JSON records' preference store (IPrefsStore) over the engine's own store
// (zeph::engine::Prefs). The program attaches it once at start-up with UseEnginePrefs(); tests keep
// their in-memory store.

#include "QelUtils/prefs/IPrefsStore.h"

namespace zeph {

class EnginePrefsStore final : public IPrefsStore {
  public:
    void SetString(std::string_view key, std::string_view value) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = "") const override;
    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;
};

// Makes PrefsJsonStore save to and load from the engine's preference store.
void UseEnginePrefs();

}  // namespace zeph
