#pragma once
// The values an analytics event, a super property or a user property carries: text, a 32-bit int, a
// float, a double, a bool, a date-time, a nested map or a list. The kinds stay apart (a float is not a
// double) because the analytics service types its columns by the first value it sees.
// AnalyticsProperties is an ordered map: keys keep the order in which they were first set.

#include "engine/time/Clock.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zeph::platform {

enum class AnalyticsType { Text, Int, Float, Double, Bool, DateTime, Map, List };

[[nodiscard]] const char* AnalyticsTypeName(AnalyticsType type);

class AnalyticsProperties;

class AnalyticsValue {
  public:
    AnalyticsValue() : AnalyticsValue(std::string()) {}
    AnalyticsValue(std::string text) : value_(std::move(text)) {}
    AnalyticsValue(std::string_view text) : value_(std::string(text)) {}
    AnalyticsValue(const char* text) : value_(std::string(text ? text : "")) {}
    AnalyticsValue(int value) : value_(value) {}
    AnalyticsValue(float value) : value_(value) {}
    AnalyticsValue(double value) : value_(value) {}
    AnalyticsValue(bool value) : value_(value) {}
    AnalyticsValue(engine::DateTime value) : value_(value) {}
    AnalyticsValue(AnalyticsProperties map);
    AnalyticsValue(std::vector<AnalyticsValue> list);

    [[nodiscard]] AnalyticsType Type() const { return static_cast<AnalyticsType>(value_.index()); }

    // Null when the value is of another kind.
    [[nodiscard]] const std::string* Text() const { return std::get_if<std::string>(&value_); }
    [[nodiscard]] const int* Int() const { return std::get_if<int>(&value_); }
    [[nodiscard]] const float* Float() const { return std::get_if<float>(&value_); }
    [[nodiscard]] const double* Double() const { return std::get_if<double>(&value_); }
    [[nodiscard]] const bool* Bool() const { return std::get_if<bool>(&value_); }
    [[nodiscard]] const engine::DateTime* Date() const { return std::get_if<engine::DateTime>(&value_); }
    [[nodiscard]] const AnalyticsProperties* Map() const;
    [[nodiscard]] const std::vector<AnalyticsValue>* List() const;

    // As the service stores it: numbers as numbers (a float in its shortest decimal form), a date-time as
    // "yyyy-MM-dd HH:mm:ss.SSS" in its own wall-clock time, maps as objects, lists as arrays.
    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // For log lines: text as it is, everything else as its JSON text.
    [[nodiscard]] std::string ToText() const;

    friend bool operator==(const AnalyticsValue& a, const AnalyticsValue& b);

  private:
    // Maps and lists are shared and never changed after construction, so copies stay cheap.
    std::variant<std::string, int, float, double, bool, engine::DateTime,
                 std::shared_ptr<const AnalyticsProperties>,
                 std::shared_ptr<const std::vector<AnalyticsValue>>>
        value_;
};

class AnalyticsProperties {
  public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsProperties() = default;
    AnalyticsProperties(std::initializer_list<Entry> entries);

    // Replaces the value of a key already present (keeping its place), else appends the key.
    void Set(std::string_view key, AnalyticsValue value);
    // Sets every entry of `other`, in its order.
    void Merge(const AnalyticsProperties& other);
    [[nodiscard]] const AnalyticsValue* Find(std::string_view key) const;

    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t Size() const { return entries_.size(); }
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] auto begin() const { return entries_.begin(); }
    [[nodiscard]] auto end() const { return entries_.end(); }

    [[nodiscard]] nlohmann::ordered_json ToJson() const;
    // key ":" value, joined by ";".
    [[nodiscard]] std::string ToText() const;

    friend bool operator==(const AnalyticsProperties& a, const AnalyticsProperties& b) {
        return a.entries_ == b.entries_;
    }

  private:
    std::vector<Entry> entries_;
};

// "yyyy-MM-dd HH:mm:ss.SSS" of the date's own wall-clock fields.
[[nodiscard]] std::string FormatAnalyticsTime(const engine::DateTime& time);

}  // namespace zeph::platform
