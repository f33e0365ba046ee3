#pragma once
// A preference store in memory; tests use it, and it stands in until the engine's store is wired in.

#include "QelUtils/prefs/IPrefsStore.h"

#include <map>
#include <string>
#include <string_view>

namespace zeph {

class MemoryPrefsStore final : public IPrefsStore {
  public:
    void SetString(std::string_view key, std::string_view value) override {
        values_.insert_or_assign(std::string(key), std::string(value));
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = "") const override {
        const auto it = values_.find(key);
        return it == values_.end() ? std::string(def) : it->second;
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override {
        return values_.find(key) != values_.end();
    }
    void DeleteKey(std::string_view key) override {
        const auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }
    bool Save() override { return true; }

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace zeph
