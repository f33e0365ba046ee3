#pragma once
// WireJson: the JSON form of the records the game server and the device plugin exchange with the client
// (fields from RecordFields.h, by name and in declaration order). Unlike the saved records of JsonRecord.h
// it never refuses a record over one member: the other side is outside our control, so a member of the
// wrong type keeps its default with a warning line, and only text that is not a JSON object fails.
//
// Writing: an absent text is "", an absent nested record is its defaults, floats take their shortest
// exact decimal form, 64-bit members stay 64-bit, and invalid UTF-8 becomes U+FFFD instead of a refusal.
// Reading: missing keys keep defaults, unknown keys are ignored, a JSON null leaves an optional absent.

#include "QelUtils/records/RecordFields.h"
#include "device_analytics/WireReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zeph::wire {

using OrderedJson = nlohmann::ordered_json;

namespace detail {

// The double whose shortest form is the float's shortest form, so 0.205088f is written "0.205088" and not
// the 17 digits of its exact binary value.
inline double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = static_cast<double>(value);
    std::from_chars(buffer, written.ptr, result);
    return result;
}

inline void WarnMember(const MemberWarning& w) {
    if (w.rounded) {
        engine::log::Warn(
            "wire record: member \"{}\" has more decimals than it keeps; it is rounded half to even", w.name);
    } else {
        engine::log::Warn("wire record: member \"{}\" is not {}; it keeps its default", w.name, w.expected);
    }
}

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return OrderedJson(ShortestDouble(value));
    } else if constexpr (WireDecimal<T>) {
        // A real, as the amount came: its double prints as the same decimal.
        return OrderedJson(value.ToDouble());
    } else if constexpr (std::is_arithmetic_v<T>) {
        return OrderedJson(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Write(typename T::value_type{});
    } else if constexpr (IsVector<T>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        static_assert(DescribedRecord<T>, "a wire record member is a value, an optional, a list or a record");
        OrderedJson object = OrderedJson::object();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            object[std::string(name)] = Write(field);
        });
        return object;
    }
}

}  // namespace detail

// The record as one line of JSON text.
template <DescribedRecord T>
std::string ToJson(const T& record) {
    return detail::Write(record).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// What a read gave: a record, no record (for the empty text, as the server's peers treat it), or the
// reason the text is not a JSON object.
template <class T>
struct Parsed {
    std::optional<T> record;
    std::string error;

    [[nodiscard]] bool Failed() const { return !error.empty(); }
};

template <DescribedRecord T>
Parsed<T> FromJson(std::string_view text) {
    Parsed<T> parsed;
    if (text.empty()) return parsed;
    T record{};
    detail::RecordReader reader(record);
    if (!nlohmann::json::sax_parse(text, &reader)) {
        parsed.error = "the text is not JSON";
    } else if (!reader.TopIsObject()) {
        parsed.error = "the JSON text is not an object";
    } else {
        for (const detail::MemberWarning& w : reader.warnings()) detail::WarnMember(w);
        parsed.record = std::move(record);
    }
    return parsed;
}

}  // namespace zeph::wire
