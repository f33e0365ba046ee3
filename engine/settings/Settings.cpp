#include "engine/settings/Settings.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

namespace zeph::engine {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, Json, std::less<>>;

struct SettingsState {
    std::mutex mutex;
    Values values;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// Deeper than any settings file needs; a deeper file is refused whole rather than read at all.
constexpr int kMaxDepth = 32;

// Flattens without recursion: one prefix string grows and shrinks as the walk goes down and up, so a
// file holds no more than its depth in pending objects and never one prefix per level.
void Flatten(const std::string& root, const Json& value, Values& out) {
    if (!value.is_object()) {
        out[root] = value;
        return;
    }
    struct Level {
        Json::const_iterator next;
        Json::const_iterator end;
        std::size_t prefixLength;
    };
    std::string prefix = root;
    std::vector<Level> levels{{value.cbegin(), value.cend(), prefix.size()}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.end) {
            levels.pop_back();
            continue;
        }
        const auto item = level.next++;
        prefix.resize(level.prefixLength);
        if (!prefix.empty()) prefix += '.';
        prefix += item.key();
        if (item->is_object()) {
            levels.push_back({item->cbegin(), item->cend(), prefix.size()});
        } else {
            out[prefix] = *item;
        }
    }
}

// Reads and flattens one file; on failure fills `error` with why.
std::optional<Values> ReadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "file not found or unreadable";
        return std::nullopt;
    }
    std::ostringstream text;
    if (!(text << in.rdbuf())) {
        error = "file not readable";
        return std::nullopt;
    }
    // The parser keeps its own stack, but copying, printing and destroying a value recurse through it:
    // nothing deeper than the limit is kept.
    bool tooDeep = false;
    const Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth <= kMaxDepth) return true;
        tooDeep = true;
        return false;
    };
    Json json;
    try {
        json = Json::parse(text.str(), limit);
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "top level is not a JSON object";
        return std::nullopt;
    }
    Values values;
    Flatten("", json, values);
    return values;
}

// A value of another kind than the shipped one would make every getter fall back to its call-site
// default; an integer setting stays an integer, a number may be given without a fraction.
bool SameKind(const Json& shipped, const Json& given) {
    if (shipped.is_number_integer()) return given.is_number_integer();
    if (shipped.is_number()) return given.is_number();
    return shipped.type() == given.type();
}

std::optional<Json> Find(std::string_view key) {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    return it->second;
}

void WarnType(std::string_view key, const Json& value, std::string_view wanted) {
    log::Warn("Settings: '{}' is {} ({}), not {}; using the default", key, value.type_name(), value.dump(),
              wanted);
}

}  // namespace

bool Settings::Load(const std::filesystem::path& baseFile,
                    const std::vector<std::filesystem::path>& overlays) {
    Values merged;
    std::string error;
    bool baseLoaded = false;
    if (auto base = ReadFile(baseFile, error)) {
        merged = std::move(*base);
        baseLoaded = true;
    } else {
        log::Error("Settings: cannot load '{}': {}", baseFile.string(), error);
    }
    const Values shipped = merged;
    for (const auto& overlay : overlays) {
        error.clear();
        if (auto values = ReadFile(overlay, error)) {
            for (auto& [key, value] : *values) {
                auto base = shipped.find(key);
                if (base != shipped.end() && !SameKind(base->second, value)) {
                    log::Warn(
                        "Settings: overlay '{}' gives '{}' {}, not {} like the shipped value; keeping "
                        "the shipped value",
                        overlay.string(), key, value.type_name(), base->second.type_name());
                    continue;
                }
                merged[key] = std::move(value);
            }
        } else {
            log::Warn("Settings: overlay '{}' skipped: {}", overlay.string(), error);
        }
    }
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values = std::move(merged);
    return baseLoaded;
}

std::string Settings::CheckFile(const std::filesystem::path& file) {
    std::string error;
    if (!ReadFile(file, error)) return error;
    return {};
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
    auto value = Find(key);
    if (!value) return std::string(def);
    if (!value->is_string()) {
        WarnType(key, *value, "a string");
        return std::string(def);
    }
    return value->get<std::string>();
}

int Settings::GetInt(std::string_view key, int def) {
    auto value = Find(key);
    if (!value) return def;
    if (value->is_number_integer()) {
        // Both signed and unsigned JSON integers arrive here; anything past int's range is a wrong value,
        // not one to wrap.
        if (value->is_number_unsigned()) {
            auto u = value->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
        } else {
            auto i = value->get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
    }
    WarnType(key, *value, "an int");
    return def;
}

float Settings::GetFloat(std::string_view key, float def) {
    auto value = Find(key);
    if (!value) return def;
    if (!value->is_number()) {
        WarnType(key, *value, "a number");
        return def;
    }
    const double d = value->get<double>();
    if (!std::isfinite(static_cast<float>(d))) {
        WarnType(key, *value, "a float");
        return def;
    }
    return static_cast<float>(d);
}

bool Settings::GetBool(std::string_view key, bool def) {
    auto value = Find(key);
    if (!value) return def;
    if (!value->is_boolean()) {
        WarnType(key, *value, "a bool");
        return def;
    }
    return value->get<bool>();
}

bool Settings::Has(std::string_view key) {
    return Find(key).has_value();
}

void Settings::Set(std::string_view key, const nlohmann::json& value) {
    if (key.empty()) {
        log::Warn("Settings: Set with an empty key ignored");
        return;
    }
    Values flat;
    Flatten(std::string(key), value, flat);
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& [k, v] : flat) s.values[k] = std::move(v);
}

void Settings::Reset() {
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
}

}  // namespace zeph::engine
