/*
 * Files listeners in two maps, by whether they take an EventData, and each Emit overload reads one
 * of them. A key can therefore have listeners in both, and raising it without data does not reach
 * those that expect data. EventData carries five untyped values; its conversions share AsNumber
 * and answer a value they cannot convert with a warning and an empty, zero or false result.
 */
#include "QelUtils/QelEvents/MessageCenter.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace zeph {

namespace {

bool TakesData(const EventListener& action) {
    // Signatures hold decayed types, so a parameter by value and one by const reference both
    // match.
    return action.Signature() == SignatureOf<MessageCenter::EventData>();
}

// Reads a number out of the listed types or out of text; anything else, an empty value included,
// gives nullopt.
std::optional<double> AsNumber(const std::any& v) {
    if (const auto* i = std::any_cast<int>(&v)) return *i;
    if (const auto* l = std::any_cast<long long>(&v)) return static_cast<double>(*l);
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    if (const auto* d = std::any_cast<double>(&v)) return *d;
    if (const auto* b = std::any_cast<bool>(&v)) return *b ? 1 : 0;
    const std::string* s = std::any_cast<std::string>(&v);
    std::string literal;
    if (const auto* c = std::any_cast<const char*>(&v); c && *c) literal = *c;
    if (!s && !literal.empty()) s = &literal;
    if (s) {
        double d = 0;
        const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
        // The whole text must be a number: "12" gives 12, while "12px" stops early and gives
        // nothing.
        if (!s->empty() && ec == std::errc() && end == s->data() + s->size()) return d;
    }
    return std::nullopt;
}

}  // namespace

void MessageCenter::EventData::SetData(std::any p0, std::any p1, std::any p2, std::any p3, std::any p4) {
    // All five slots are overwritten, so no value from an earlier call remains.
    param0 = std::move(p0);
    param1 = std::move(p1);
    param2 = std::move(p2);
    param3 = std::move(p3);
    param4 = std::move(p4);
}

const std::any& MessageCenter::EventData::GetObject(int id) const {
    switch (id) {
        case 1:
            return param1;
        case 2:
            return param2;
        case 3:
            return param3;
        case 4:
            return param4;
        // Any id outside 1 to 4 reads the first value.
        default:
            return param0;
    }
}

std::string MessageCenter::EventData::CorventToString(int id) const {
    const std::any& v = GetObject(id);
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* c = std::any_cast<const char*>(&v)) return *c ? *c : "";
    // Tested before AsNumber, which would turn true into 1.
    if (const auto* b = std::any_cast<bool>(&v)) return *b ? "True" : "False";
    if (const auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
    if (const auto n = AsNumber(v)) return fmt::format("{}", *n);
    // An unset value becomes empty text without a warning.
    if (!v.has_value()) return "";
    engine::log::Warn("MessageCenter.EventData: value {} does not convert to text", id);
    return "";
}

int MessageCenter::EventData::CorventToInt(int id) const {
    const auto n = AsNumber(GetObject(id));
    // The range test comes first because casting an out-of-range double to an integer is
    // undefined; its negated form also rejects NaN. A fraction fails the round trip: 2.5 casts to
    // 2, differs, and yields 0 with a warning.
    if (!n || !(*n >= -2147483648.0 && *n <= 2147483647.0) ||
        *n != static_cast<double>(static_cast<long long>(*n))) {
        engine::log::Warn("MessageCenter.EventData: value {} does not convert to int", id);
        return 0;
    }
    return static_cast<int>(*n);
}

float MessageCenter::EventData::CorventToFloat(int id) const {
    const auto n = AsNumber(GetObject(id));
    if (!n) {
        engine::log::Warn("MessageCenter.EventData: value {} does not convert to float", id);
        return 0;
    }
    return static_cast<float>(*n);
}

bool MessageCenter::EventData::CorventToBool(int id) const {
    const std::any& v = GetObject(id);
    if (const auto* b = std::any_cast<bool>(&v)) return *b;
    if (const auto* s = std::any_cast<std::string>(&v)) {
        if (*s == "True" || *s == "true") return true;
        if (*s == "False" || *s == "false") return false;
    }
    // Other values count by number: "0" is false, "2" is true.
    if (const auto n = AsNumber(v)) return *n != 0;
    engine::log::Warn("MessageCenter.EventData: value {} does not convert to bool", id);
    return false;
}

void MessageCenter::ClearAll() {
    events0_.clear();
    events1_.clear();
}

void MessageCenter::On(const std::string& key, const EventListener& action) {
    // Appended without a duplicate check, so a listener added twice is called twice per Emit.
    if (TakesData(action))
        GetAddAction1(key).push_back(action);
    else
        GetAddAction0(key).push_back(action);
}

void MessageCenter::Emit(const std::string& key) {
    const auto it = events0_.find(key);
    if (it == events0_.end()) {
        engine::log::Warn("[emit]没有这个定义的事件:" + key);
        return;
    }
    // Iterates a copy, since a listener may call On or Off for this key and change the stored
    // list.
    const CommonEvent snapshot = it->second;
    const std::tuple<> args;
    for (const auto& action : snapshot) action.Invoke(&args);
}

void MessageCenter::Emit(const std::string& key, const EventData& data) {
    const auto it = events1_.find(key);
    if (it == events1_.end()) {
        engine::log::Warn("[emit]没有这个定义的事件:" + key);
        return;
    }
    const CommonEvent snapshot = it->second;
    // Listeners share this copy, so changing the caller's object midway does not affect later
    // ones.
    const EventData copy = data;
    const std::tuple<const EventData&> args(copy);
    for (const auto& action : snapshot) action.Invoke(&args);
}

void MessageCenter::Off(const std::string& key, const EventListener& action) {
    auto& map = TakesData(action) ? events1_ : events0_;
    const auto it = map.find(key);
    if (it == map.end()) {
        engine::log::Warn("[off]没有这个定义的事件:" + key);
        return;
    }
    // The last occurrence goes, as a delegate removal takes it.
    auto& list = it->second;
    const auto last = std::find(list.rbegin(), list.rend(), action);
    // A reverse iterator's base() lies one past its element, hence the next(): in [A, B, A] the
    // match is index 2, and erase gets index 2. An emptied list keeps its key, so a later Emit
    // calls nothing and logs no warning.
    if (last != list.rend()) list.erase(std::next(last).base());
}

void MessageCenter::Remove(const std::string& key) {
    // Drops the key's listeners of both kinds; an unknown key changes nothing.
    events0_.erase(key);
    events1_.erase(key);
}

}  // namespace zeph
