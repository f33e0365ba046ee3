#pragma once
// IPrefsStore: the key-value preference store as the JSON records need it (text values only), so the
// foundation library does not depend on the engine's store (MemoryPrefsStore is the one in memory).

#include <map>
#include <string>
#include <string_view>

namespace zeph {

class IPrefsStore {
  public:
    virtual ~IPrefsStore() = default;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view def = "") const = 0;
    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes the store through to its medium; false when that failed.
    virtual bool Save() = 0;
};

}  // namespace zeph
