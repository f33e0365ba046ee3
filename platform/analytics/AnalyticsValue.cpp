#include "platform/analytics/AnalyticsValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zeph::platform {
namespace {

// The double whose shortest decimal form is the float's, so 0.1f is sent as 0.1 and not as the 17 digits
// of its binary value.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace

const char* AnalyticsTypeName(AnalyticsType type) {
    switch (type) {
        case AnalyticsType::Text:
            return "text";
        case AnalyticsType::Int:
            return "int";
        case AnalyticsType::Float:
            return "float";
        case AnalyticsType::Double:
            return "double";
        case AnalyticsType::Bool:
            return "bool";
        case AnalyticsType::DateTime:
            return "datetime";
        case AnalyticsType::Map:
            return "map";
        case AnalyticsType::List:
            return "list";
    }
    return "?";
}

std::string FormatAnalyticsTime(const engine::DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", time.year, time.month, time.day,
                       time.hour, time.minute, time.second, time.millisecond);
}

AnalyticsValue::AnalyticsValue(AnalyticsProperties map)
    : value_(std::make_shared<const AnalyticsProperties>(std::move(map))) {}

AnalyticsValue::AnalyticsValue(std::vector<AnalyticsValue> list)
    : value_(std::make_shared<const std::vector<AnalyticsValue>>(std::move(list))) {}

const AnalyticsProperties* AnalyticsValue::Map() const {
    const auto* map = std::get_if<std::shared_ptr<const AnalyticsProperties>>(&value_);
    return map ? map->get() : nullptr;
}

const std::vector<AnalyticsValue>* AnalyticsValue::List() const {
    const auto* list = std::get_if<std::shared_ptr<const std::vector<AnalyticsValue>>>(&value_);
    return list ? list->get() : nullptr;
}

nlohmann::ordered_json AnalyticsValue::ToJson() const {
    using Json = nlohmann::ordered_json;
    switch (Type()) {
        case AnalyticsType::Text:
            return Json(*Text());
        case AnalyticsType::Int:
            return Json(*Int());
        case AnalyticsType::Float:
            return Json(ShortestDouble(*Float()));
        case AnalyticsType::Double:
            return Json(*Double());
        case AnalyticsType::Bool:
            return Json(*Bool());
        case AnalyticsType::DateTime:
            return Json(FormatAnalyticsTime(*Date()));
        case AnalyticsType::Map:
            return Map()->ToJson();
        case AnalyticsType::List: {
            Json array = Json::array();
            for (const AnalyticsValue& item : *List()) array.push_back(item.ToJson());
            return array;
        }
    }
    return {};
}

std::string AnalyticsValue::ToText() const {
    if (const std::string* text = Text()) return *text;
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool operator==(const AnalyticsValue& a, const AnalyticsValue& b) {
    if (a.Type() != b.Type()) return false;
    if (const AnalyticsProperties* map = a.Map()) return *map == *b.Map();
    if (const std::vector<AnalyticsValue>* list = a.List()) return *list == *b.List();
    return a.value_ == b.value_;
}

AnalyticsProperties::AnalyticsProperties(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void AnalyticsProperties::Set(std::string_view key, AnalyticsValue value) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

void AnalyticsProperties::Merge(const AnalyticsProperties& other) {
    for (const Entry& entry : other.entries_) Set(entry.first, entry.second);
}

const AnalyticsValue* AnalyticsProperties::Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::vector<std::string> AnalyticsProperties::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
}

nlohmann::ordered_json AnalyticsProperties::ToJson() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Entry& entry : entries_) object[entry.first] = entry.second.ToJson();
    return object;
}

std::string AnalyticsProperties::ToText() const {
    std::string text;
    for (const Entry& entry : entries_) {
        if (!text.empty()) text += ';';
        text += entry.first;
        text += ':';
        text += entry.second.ToText();
    }
    return text;
}

}  // namespace zeph::platform
