#pragma once
// Reads wire JSON text straight into a record, member by member as the parser meets them, with the rules
// of WireJson.h: missing keys keep their defaults, unknown keys are skipped, a member of the wrong type
// keeps its default with a warning line, a JSON null leaves an optional absent, a bad list item stays at
// its default. No document is built on the way, so a reply costs its parse and little more. Warnings are
// held until the whole text has parsed: text that is not JSON gives no record and no member warnings.

#include "QelUtils/records/RecordFields.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zeph::wire::detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A member that did not fit: its name and what it should have been; or, with `rounded`, a decimal member
// whose text had more digits than it keeps.
struct MemberWarning {
    std::string_view name;
    std::string_view expected;
    bool rounded = false;
};
using Warnings = std::vector<MemberWarning>;

// One JSON value that is not an object or an array.
struct Scalar {
    enum class Kind { Null, Bool, Signed, Unsigned, Real, Text } kind = Kind::Null;
    bool boolean = false;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double real = 0.0;
    const std::string* text = nullptr;
    std::string_view numberText;  // a real's text as written

    [[nodiscard]] bool IsNumber() const {
        return kind == Kind::Signed || kind == Kind::Unsigned || kind == Kind::Real;
    }
    [[nodiscard]] double AsDouble() const {
        return kind == Kind::Signed     ? static_cast<double>(signedValue)
               : kind == Kind::Unsigned ? static_cast<double>(unsignedValue)
                                        : real;
    }
};

struct Sink;
struct RecordOps;
struct ListOps;

// What a member of one type does with each kind of JSON value.
struct SinkOps {
    // False (with a warning) when the value does not fit; the member is then untouched.
    bool (*scalar)(void* member, const Scalar& value, std::string_view name, Warnings& warnings);
    // Where an object's members go, or false when the member does not take an object.
    bool (*object)(void* member, void*& record, const RecordOps*& ops);
    // Where an array's items go, or false when the member does not take an array.
    bool (*array)(void* member, void*& list, const ListOps*& ops);
    std::string_view expected;  // for the warning when an object or an array does not fit
};

struct Sink {
    void* member = nullptr;
    const SinkOps* ops = nullptr;
    std::string_view name;
};

// Where a record's reading stands: a bit for each member met so far, and the member expected next (a
// reply lists the members in the order they are declared, so the next key is nearly always that one).
struct MemberCursor {
    std::uint64_t seen = 0;
    std::size_t next = 0;
};

struct RecordOps {
    // The member named `key` (reset to its default when the key comes again, as the last one counts), or
    // false for a key the record does not know.
    bool (*member)(void* record, std::string_view key, MemberCursor& cursor, Sink& out);
};

struct ListOps {
    // A new item at the end of the list, at its default.
    Sink (*append)(void* list, std::string_view name);
};

template <class T>
const SinkOps& OpsFor();

// A decimal type read from the number's text, not through a double (an amount of money): `T::Parse(text)`
// gives `.value` (none when it does not fit) and `.rounded`; `ToDouble()` is what is written.
template <class T>
concept WireDecimal = requires(std::string_view text, const T& value) {
    { T::Parse(text).value.has_value() } -> std::convertible_to<bool>;
    { T::Parse(text).rounded } -> std::convertible_to<bool>;
    { value.ToDouble() } -> std::convertible_to<double>;
};

template <class T>
bool ReadScalar(T& out, const Scalar& v, std::string_view name, Warnings& warnings) {
    auto fail = [&](std::string_view expected) {
        warnings.push_back({name, expected});
        return false;
    };
    using K = Scalar::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        if (v.kind != K::Bool) return fail("a bool");
        out = v.boolean;
    } else if constexpr (WireDecimal<T>) {
        char buffer[24];
        std::string_view text;
        if (v.kind == K::Real) {
            text = v.numberText;
        } else if (v.kind == K::Signed || v.kind == K::Unsigned) {
            const auto end = v.kind == K::Signed
                                 ? std::to_chars(buffer, buffer + sizeof buffer, v.signedValue).ptr
                                 : std::to_chars(buffer, buffer + sizeof buffer, v.unsignedValue).ptr;
            text = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
        } else {
            return fail("a number");
        }
        const auto read = T::Parse(text);
        if (!read.value) return fail("a number in range");
        if (read.rounded) warnings.push_back({name, "rounded", true});
        out = *read.value;
    } else if constexpr (std::is_integral_v<T>) {
        if (v.kind == K::Unsigned) {
            if (v.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return fail("in range");
            out = static_cast<T>(v.unsignedValue);
        } else if (v.kind == K::Signed) {
            if (std::cmp_less(v.signedValue, std::numeric_limits<T>::min()) ||
                std::cmp_greater(v.signedValue, std::numeric_limits<T>::max()))
                return fail("in range");
            out = static_cast<T>(v.signedValue);
        } else if (v.kind == K::Real) {
            // A whole number written as a real is still that number; a fraction would need a rounding rule.
            const double d = v.real;
            if (d != std::trunc(d) || !(d >= static_cast<double>(std::numeric_limits<T>::min())) ||
                !(d <= static_cast<double>(std::numeric_limits<T>::max())))
                return fail("a whole number in range");
            out = static_cast<T>(d);
        } else {
            return fail("a number");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.IsNumber()) return fail("a number");
        const double d = v.AsDouble();
        if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max())) return fail("in range");
        out = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.kind != K::Text) return fail("a text");
        out.assign(*v.text);
    } else if constexpr (IsOptional<T>::value) {
        if (v.kind == K::Null) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!ReadScalar(value, v, name, warnings)) return false;
        out = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        return fail("an array");
    } else {
        static_assert(DescribedRecord<T>, "a wire record member is a value, an optional, a list or a record");
        return fail("an object");
    }
    return true;
}

template <class T>
constexpr std::string_view ExpectedOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return "a bool";
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T> || WireDecimal<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (IsOptional<T>::value) {
        return ExpectedOf<typename T::value_type>();
    } else if constexpr (IsVector<T>::value) {
        return "an array";
    } else {
        return "an object";
    }
}

template <DescribedRecord T>
constexpr auto FieldNames() {
    return std::apply(
        [](const auto&... def) { return std::array<std::string_view, sizeof...(def)>{def.name...}; },
        T::Fields());
}

template <DescribedRecord T>
bool FindMember(void* record, std::string_view key, MemberCursor& cursor, Sink& out) {
    static constexpr auto kNames = FieldNames<T>();
    std::size_t index = cursor.next;
    if (index >= kNames.size() || kNames[index] != key) {
        index = 0;
        while (index < kNames.size() && kNames[index] != key) ++index;
        if (index == kNames.size()) return false;
    }
    cursor.next = index + 1;
    std::size_t at = 0;
    ForEachField(*static_cast<T*>(record), [&](std::string_view name, auto& field) {
        if (at++ != index) return;
        using M = std::remove_reference_t<decltype(field)>;
        const std::uint64_t bit = index < 64 ? std::uint64_t{1} << index : 0;
        if (cursor.seen & bit) field = M{};
        cursor.seen |= bit;
        out = Sink{&field, &OpsFor<M>(), name};
    });
    return true;
}

template <class T>
const RecordOps& RecordOpsFor() {
    static constexpr RecordOps ops{&FindMember<T>};
    return ops;
}

template <class V>
Sink AppendItem(void* list, std::string_view name) {
    auto& items = *static_cast<V*>(list);
    auto& item = items.emplace_back();
    return Sink{&item, &OpsFor<typename V::value_type>(), name};
}

template <class V>
const ListOps& ListOpsFor() {
    static constexpr ListOps ops{&AppendItem<V>};
    return ops;
}

template <class T>
bool TakeObject(void* member, void*& record, const RecordOps*& ops) {
    auto& out = *static_cast<T*>(member);
    if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        if constexpr (IsVector<V>::value || !DescribedRecord<V>) {
            return false;
        } else {
            record = &out.emplace();
            ops = &RecordOpsFor<V>();
            return true;
        }
    } else if constexpr (IsVector<T>::value) {
        return false;
    } else if constexpr (DescribedRecord<T>) {
        out = T{};  // a record read from an object starts from its defaults
        record = &out;
        ops = &RecordOpsFor<T>();
        return true;
    } else {
        return false;
    }
}

template <class T>
bool TakeArray(void* member, void*& list, const ListOps*& ops) {
    auto& out = *static_cast<T*>(member);
    if constexpr (IsOptional<T>::value) {
        using V = typename T::value_type;
        if constexpr (IsVector<V>::value) {
            list = &out.emplace();
            ops = &ListOpsFor<V>();
            return true;
        } else {
            return false;
        }
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        list = &out;
        ops = &ListOpsFor<T>();
        return true;
    } else {
        return false;
    }
}

template <class T>
bool TakeScalar(void* member, const Scalar& value, std::string_view name, Warnings& warnings) {
    return ReadScalar(*static_cast<T*>(member), value, name, warnings);
}

template <class T>
const SinkOps& OpsFor() {
    static constexpr SinkOps ops{&TakeScalar<T>, &TakeObject<T>, &TakeArray<T>, ExpectedOf<T>()};
    return ops;
}

// The parser's listener: a stack of the objects and arrays open, each with where its values go.
class RecordReader {
  public:
    using json = nlohmann::json;

    template <DescribedRecord T>
    explicit RecordReader(T& record) : rootRecord_(&record), rootOps_(&RecordOpsFor<T>()) {
        frames_.reserve(8);
    }

    [[nodiscard]] bool TopIsObject() const { return topIsObject_; }
    [[nodiscard]] const Warnings& warnings() const { return warnings_; }

    bool null() { return Value(Scalar{}); }
    bool boolean(bool b) {
        Scalar v;
        v.kind = Scalar::Kind::Bool;
        v.boolean = b;
        return Value(v);
    }
    bool number_integer(json::number_integer_t i) {
        Scalar v;
        v.kind = Scalar::Kind::Signed;
        v.signedValue = i;
        return Value(v);
    }
    bool number_unsigned(json::number_unsigned_t u) {
        Scalar v;
        v.kind = Scalar::Kind::Unsigned;
        v.unsignedValue = u;
        return Value(v);
    }
    bool number_float(json::number_float_t d, const json::string_t& text) {
        Scalar v;
        v.kind = Scalar::Kind::Real;
        v.real = d;
        v.numberText = text;
        return Value(v);
    }
    bool string(json::string_t& s) {
        Scalar v;
        v.kind = Scalar::Kind::Text;
        v.text = &s;
        return Value(v);
    }
    bool binary(json::binary_t&) { return Value(Scalar{}); }

    bool start_object(std::size_t) {
        if (Skipping()) return ++skip_, true;
        Frame frame;
        frame.object = true;
        if (!started_) {
            started_ = true;
            topIsObject_ = true;
            frame.target = rootRecord_;
            frame.record = rootOps_;
        } else {
            const Sink sink = Next();
            if (sink.ops == nullptr) return ++skip_, true;  // an unknown key's value
            if (!sink.ops->object(sink.member, frame.target, frame.record)) {
                warnings_.push_back({sink.name, sink.ops->expected});
                return ++skip_, true;
            }
        }
        frames_.push_back(frame);
        return true;
    }
    bool key(json::string_t& k) {
        if (Skipping()) return true;
        Frame& f = frames_.back();
        if (!f.record->member(f.target, k, f.cursor, f.pending)) f.pending = Sink{};
        return true;
    }
    bool end_object() {
        if (Skipping()) return --skip_, true;
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        if (Skipping()) return ++skip_, true;
        if (!started_) {
            started_ = true;  // not an object: read to the end only to tell bad JSON from a wrong kind
            return ++skip_, true;
        }
        const Sink sink = Next();
        Frame frame;
        if (sink.ops == nullptr) return ++skip_, true;
        if (!sink.ops->array(sink.member, frame.target, frame.list)) {
            warnings_.push_back({sink.name, sink.ops->expected});
            return ++skip_, true;
        }
        frame.name = sink.name;
        frames_.push_back(frame);
        return true;
    }
    bool end_array() {
        if (Skipping()) return --skip_, true;
        frames_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  private:
    struct Frame {
        bool object = false;
        void* target = nullptr;
        const RecordOps* record = nullptr;
        const ListOps* list = nullptr;
        std::string_view name;  // a list's, for its items' warnings
        MemberCursor cursor;
        Sink pending;  // an object's: where the value after the last key goes
    };

    [[nodiscard]] bool Skipping() const { return skip_ > 0; }

    // Where the value now starting goes; no ops for a value nobody reads.
    Sink Next() {
        if (frames_.empty()) return {};
        Frame& f = frames_.back();
        if (f.object) {
            const Sink s = f.pending;
            f.pending = Sink{};
            return s;
        }
        return f.list->append(f.target, f.name);
    }

    bool Value(const Scalar& v) {
        if (Skipping()) return true;
        if (!started_) {
            started_ = true;  // a lone value: not an object
            return true;
        }
        const Sink sink = Next();
        if (sink.ops != nullptr) sink.ops->scalar(sink.member, v, sink.name, warnings_);
        return true;
    }

    void* rootRecord_;
    const RecordOps* rootOps_;
    std::vector<Frame> frames_;
    Warnings warnings_;
    int skip_ = 0;
    bool started_ = false;
    bool topIsObject_ = false;
};

}  // namespace zeph::wire::detail
