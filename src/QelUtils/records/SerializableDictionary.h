#pragma once
// SerializableDictionary<K, V>: a map that records use for keyed data (for example text-to-int counters).
// In JSON it is the two parallel arrays "keys" and "values", filled from the map just before writing and
// turned back into the map after reading. Iteration follows insertion order, so the arrays come out in
// the order the entries were added.

#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zeph {

// A read that cannot become a record: text that is not JSON, a member of the wrong type, or a dictionary
// with a repeated key. The record being read is left as it was.
class JsonRecordError : public std::runtime_error {
  public:
    explicit JsonRecordError(const std::string& what, std::string key = {}, std::string text = {})
        : std::runtime_error(what), key_(std::move(key)), text_(std::move(text)) {}
    // The preference key and the raw stored text (empty when the error did not come from the store), so
    // a holder can keep the text aside before starting from defaults.
    [[nodiscard]] const std::string& Key() const { return key_; }
    [[nodiscard]] const std::string& Text() const { return text_; }

  private:
    std::string key_;
    std::string text_;
};

template <class K, class V>
class SerializableDictionary {
  public:
    using Entry = std::pair<K, V>;

    // The serialised state: the map's content at the last serialisation or deserialisation.
    mutable std::vector<K> keys;
    mutable std::vector<V> values;

    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return Find(key) != entries_.end(); }
    // Adds or replaces.
    V& operator[](const K& key) {
        auto it = Find(key);
        if (it != entries_.end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // False (and nothing changed) when the key is present already.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        auto it = Find(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    [[nodiscard]] std::optional<V> TryGetValue(const K& key) const {
        auto it = Find(key);
        if (it == entries_.end()) return std::nullopt;
        return it->second;
    }
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void OnBeforeSerialize() const {
        keys.clear();
        values.clear();
        keys.reserve(entries_.size());
        values.reserve(entries_.size());
        for (const auto& [k, v] : entries_) {
            keys.push_back(k);
            values.push_back(v);
        }
    }

    // Pairs up to the shorter list's length; a repeated key aborts the read with JsonRecordError.
    void OnAfterDeserialize() {
        std::vector<Entry> rebuilt;
        const std::size_t n = std::min(keys.size(), values.size());
        rebuilt.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const bool repeated = std::any_of(rebuilt.begin(), rebuilt.end(),
                                              [&](const Entry& e) { return e.first == keys[i]; });
            if (repeated) throw JsonRecordError("SerializableDictionary: a key occurs twice in \"keys\"");
            rebuilt.emplace_back(keys[i], values[i]);
        }
        entries_ = std::move(rebuilt);
    }

    // A plain map of the lists. A repeated key keeps its first value; a "values" list shorter than
    // "keys" gives the pairs it has. Both are reported to the caller through `complete`.
    [[nodiscard]] std::unordered_map<K, V> ToDictionary(bool* complete = nullptr) const {
        std::unordered_map<K, V> map;
        bool ok = values.size() >= keys.size();
        const std::size_t n = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < n; ++i) ok = map.emplace(keys[i], values[i]).second && ok;
        if (!ok) engine::log::Warn("SerializableDictionary.ToDictionary: repeated keys or missing values");
        if (complete) *complete = ok;
        return map;
    }

    friend bool operator==(const SerializableDictionary& a, const SerializableDictionary& b) {
        return a.entries_ == b.entries_;
    }

  private:
    auto Find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }
    auto Find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};

}  // namespace zeph
