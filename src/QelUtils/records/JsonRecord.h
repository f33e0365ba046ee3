#pragma once
// JSON form of plain records (see RecordFields.h): one object whose members are the fields, by name, in
// declaration order. Nested records are objects, lists are arrays, enumerations their numbers, and a
// SerializableDictionary the arrays "keys" and "values". Reading starts from a fresh record: members
// missing from the text keep the record's defaults and unknown members are ignored; a member of the
// wrong type throws JsonRecordError.

#include "QelUtils/records/RecordFields.h"
#include "QelUtils/records/SerializableDictionary.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace zeph {

namespace json_detail {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<SerializableDictionary<K, V>> : std::true_type {};

template <class T>
Json Write(const T& value);
template <class T, class J>
void Read(const J& json, T& out, std::string_view name);

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& e : value) array.push_back(Write(e));
        return array;
    } else if constexpr (IsDictionary<T>::value) {
        value.OnBeforeSerialize();
        Json object = Json::object();
        object["keys"] = Write(value.keys);
        object["values"] = Write(value.values);
        return object;
    } else {
        static_assert(DescribedRecord<T>,
                      "a JSON record field must be a value, a list, a dictionary or a record");
        Json object = Json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) {
            object[std::string(name)] = Write(field);
        });
        return object;
    }
}

[[noreturn]] inline void Fail(std::string_view name, std::string_view expected) {
    throw JsonRecordError("JSON member \"" + std::string(name) + "\" is not " + std::string(expected));
}

template <class T, class J>
void Read(const J& json, T& out, std::string_view name) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(name, "a bool");
        out = json.template get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                              std::type_identity<T>>::type;
        I v{};
        if (json.is_number_unsigned()) {
            const auto u = json.template get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) Fail(name, "in range");
            v = static_cast<I>(u);
        } else if (json.is_number_integer()) {
            const auto i = json.template get<std::int64_t>();
            if (std::cmp_less(i, std::numeric_limits<I>::min()) ||
                std::cmp_greater(i, std::numeric_limits<I>::max()))
                Fail(name, "in range");
            v = static_cast<I>(i);
        } else if (json.is_number_float()) {
            // Whole numbers written as reals are read; anything else would need a rounding rule.
            const double d = json.template get<double>();
            if (d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<I>::min()) ||
                d > static_cast<double>(std::numeric_limits<I>::max()))
                Fail(name, "a whole number in range");
            v = static_cast<I>(d);
        } else {
            Fail(name, "a number");
        }
        out = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Fail(name, "a number");
        const double d = json.template get<double>();
        if (std::isfinite(d) && std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            Fail(name, "in range");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Fail(name, "a text");
        out = json.template get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Fail(name, "an array");
        T list;
        list.reserve(json.size());
        for (const auto& e : json) {
            typename T::value_type item{};
            Read(e, item, name);
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (IsDictionary<T>::value) {
        if (!json.is_object()) Fail(name, "an object");
        T dict;
        if (const auto it = json.find("keys"); it != json.end()) Read(*it, dict.keys, "keys");
        if (const auto it = json.find("values"); it != json.end()) Read(*it, dict.values, "values");
        dict.OnAfterDeserialize();
        out = std::move(dict);
    } else {
        if (!json.is_object()) Fail(name, "an object");
        T record{};
        ForEachField(record, [&](std::string_view fieldName, auto& field) {
            const auto it = json.find(std::string(fieldName));
            if (it != json.end()) Read(*it, field, fieldName);
        });
        out = std::move(record);
    }
}

}  // namespace json_detail

template <DescribedRecord T>
std::string ToJson(const T& record) {
    return json_detail::Write(record).dump();
}

// Reads `text` as a T. Throws JsonRecordError when the text is not JSON or does not fit T; `record` is
// only assigned once the whole text has been read.
template <DescribedRecord T>
void FromJson(std::string_view text, T& record) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonRecordError(std::string("text is not JSON: ") + e.what());
    }
    T read{};
    json_detail::Read(json, read, "(record)");
    record = std::move(read);
}

}  // namespace zeph
