#pragma once
// Field lists of plain records. A record names its public fields once, in declaration order:
//
//     struct LevelRow {
//         int level = 0;
//         std::string map;
//         static constexpr auto Fields() { return std::tuple{Field("level", &LevelRow::level),
//                                                            Field("map", &LevelRow::map)}; }
//     };
//
// The CSV row readers, the JSON records and the object-copy tools all walk this list, so a field is
// read and written under the same name everywhere.

#include <string_view>
#include <tuple>

namespace zeph {

template <class C, class M>
struct FieldDef {
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr FieldDef<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
concept DescribedRecord = requires {
    T::Fields();
};

// Calls f(name, fieldReference) for every field, in declaration order.
template <DescribedRecord T, class F>
void ForEachField(T& record, F&& f) {
    std::apply([&](const auto&... def) { (f(def.name, record.*(def.member)), ...); }, T::Fields());
}

template <DescribedRecord T, class F>
void ForEachField(const T& record, F&& f) {
    std::apply([&](const auto&... def) { (f(def.name, record.*(def.member)), ...); }, T::Fields());
}

}  // namespace zeph
