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

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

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

inline void WarnMember(std::string_view name, std::string_view expected) {
    engine::log::Warn("wire record: member \"{}\" is not {}; it keeps its default", name, expected);
}

template <class T>
OrderedJson Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return OrderedJson(ShortestDouble(value));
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

// Reads `json` into `out`; false (with a warning, `out` untouched) when it does not fit.
template <class T>
bool Read(const nlohmann::json& json, T& out, std::string_view name) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return WarnMember(name, "a bool"), false;
        out = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const auto u = json.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return WarnMember(name, "in range"), false;
            out = static_cast<T>(u);
        } else if (json.is_number_integer()) {
            const auto i = json.get<std::int64_t>();
            if (std::cmp_less(i, std::numeric_limits<T>::min()) ||
                std::cmp_greater(i, std::numeric_limits<T>::max()))
                return WarnMember(name, "in range"), false;
            out = static_cast<T>(i);
        } else if (json.is_number_float()) {
            // A whole number written as a real is still that number; a fraction would need a rounding rule.
            const double d = json.get<double>();
            if (d != std::trunc(d) || !(d >= static_cast<double>(std::numeric_limits<T>::min())) ||
                !(d <= static_cast<double>(std::numeric_limits<T>::max())))
                return WarnMember(name, "a whole number in range"), false;
            out = static_cast<T>(d);
        } else {
            return WarnMember(name, "a number"), false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return WarnMember(name, "a number"), false;
        const double d = json.get<double>();
        if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return WarnMember(name, "in range"), false;
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return WarnMember(name, "a text"), false;
        out = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(json, value, name)) return false;
        out = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return WarnMember(name, "an array"), false;
        T list;
        list.reserve(json.size());
        for (const auto& item : json) {
            typename T::value_type value{};
            Read(item, value, name);  // a bad item stays at its default, the rest of the list still counts
            list.push_back(std::move(value));
        }
        out = std::move(list);
    } else {
        if (!json.is_object()) return WarnMember(name, "an object"), false;
        T record{};
        ForEachField(record, [&](std::string_view fieldName, auto& field) {
            if (const auto it = json.find(std::string(fieldName)); it != json.end())
                Read(*it, field, fieldName);
        });
        out = std::move(record);
    }
    return true;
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
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        parsed.error = "the text is not JSON";
    } else if (!json.is_object()) {
        parsed.error = "the JSON text is not an object";
    } else {
        T record{};
        detail::Read(json, record, "(record)");
        parsed.record = std::move(record);
    }
    return parsed;
}

}  // namespace zeph::wire
