/*
 * Turns a JSON list of fault rules into a Scenario and hands the rules out to requests one use at
 * a time. Parse passes its document to FromJson, which runs ParseRule on each item and gives up at
 * the first bad one, so a Scenario is built whole or not at all. Take then spends the uses stored
 * in the rules themselves, and ToJson shows what is left. Nothing here locks, so threads that
 * share a Scenario need a lock around it.
 */
#include "tools/game_server/lib/Scenario.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zeph::gameserver {
namespace {

// Read both ways: ParseRule finds a kind by its text, FaultKindName the text by its kind. A
// FaultKind without an entry cannot be asked for in JSON and prints as "?".
constexpr std::array<std::pair<FaultKind, std::string_view>, 10> kKindNames = {{
    {FaultKind::Timeout, "timeout"},
    {FaultKind::Http500, "http500"},
    {FaultKind::MinusOne, "minusOne"},
    {FaultKind::Empty, "empty"},
    {FaultKind::GarbageBase64, "garbageBase64"},
    {FaultKind::OtherKey, "otherKey"},
    {FaultKind::CutCiphertext, "cutCiphertext"},
    {FaultKind::CutJson, "cutJson"},
    {FaultKind::Code, "code"},
    {FaultKind::Patch, "patch"},
}};

// The longest answer delay a rule may ask for: long enough for any client time-out, short enough that a
// typo cannot hang a test run for hours.
constexpr int kMaxDelayMs = 10 * 60 * 1000;

// A missing member counts as success and leaves `out` as it was, which is how a rule without
// "path" keeps its default "*".
bool ReadText(const nlohmann::json& rule, const char* key, std::string& out, std::string& error) {
    const auto it = rule.find(key);
    if (it == rule.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

std::optional<FaultRule> ParseRule(const nlohmann::json& item, std::string& error) {
    if (!item.is_object()) {
        error = "a rule must be an object";
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 9> kMembers = {
        "path", "kind", "count", "delayMs", "code", "notice", "noticeType", "scene", "patch"};
    for (const auto& [key, value] : item.items()) {
        // A misspelt "count" stops here instead of leaving the rule without a limit. A new member
        // must be added to kMembers as well as read below.
        if (std::find(kMembers.begin(), kMembers.end(), key) == kMembers.end()) {
            error = "unknown member \"" + key + "\"";
            return std::nullopt;
        }
    }
    FaultRule rule;
    // Stays empty when "kind" is absent, which matches no name and is refused as unknown.
    std::string kind;
    if (!ReadText(item, "path", rule.path, error) || !ReadText(item, "kind", kind, error) ||
        !ReadText(item, "code", rule.code, error) || !ReadText(item, "notice", rule.notice, error) ||
        !ReadText(item, "noticeType", rule.noticeType, error)) {
        return std::nullopt;
    }
    if (rule.path.empty() || (rule.path != "*" && rule.path.front() != '/')) {
        error = "\"path\" must be \"*\" or start with \"/\"";
        return std::nullopt;
    }
    const auto named = std::find_if(kKindNames.begin(), kKindNames.end(),
                                    [&](const auto& entry) { return entry.second == kind; });
    if (named == kKindNames.end()) {
        error = "unknown kind \"" + kind + "\"";
        return std::nullopt;
    }
    rule.kind = named->first;
    if (const auto count = item.find("count"); count != item.end()) {
        // The range is tested on 64 bits before the value is narrowed to int, so 5000000000 is
        // refused rather than cut. The library does not count 3.0 as an integer, so that fails
        // too.
        if (!count->is_number_integer() || count->get<std::int64_t>() < 1 ||
            count->get<std::int64_t>() > 1000000) {
            error = "\"count\" must be a whole number from 1 to 1000000";
            return std::nullopt;
        }
        rule.remaining = count->get<int>();
    }
    if (const auto delay = item.find("delayMs"); delay != item.end()) {
        if (!delay->is_number_integer() || delay->get<std::int64_t>() < 0 ||
            delay->get<std::int64_t>() > kMaxDelayMs) {
            error = "\"delayMs\" must be a whole number from 0 to " + std::to_string(kMaxDelayMs);
            return std::nullopt;
        }
        rule.delayMs = delay->get<int>();
    }
    // An empty "scene" differs from an absent one: it is kept, and then matches only requests
    // whose scene is empty.
    if (const auto scene = item.find("scene"); scene != item.end()) {
        if (!scene->is_string()) {
            error = "\"scene\" must be a text";
            return std::nullopt;
        }
        rule.scene = scene->get<std::string>();
    }
    if (const auto patch = item.find("patch"); patch != item.end()) rule.patch = *patch;
    if (rule.kind == FaultKind::Patch && !rule.patch.is_object()) {
        error = "a \"patch\" rule needs a \"patch\" object";
        return std::nullopt;
    }
    if (rule.kind == FaultKind::Code && rule.code.empty()) {
        error = "a \"code\" rule needs a \"code\"";
        return std::nullopt;
    }
    return rule;
}

}  // namespace

std::string_view FaultKindName(FaultKind kind) {
    for (const auto& [k, name] : kKindNames) {
        if (k == kind) return name;
    }
    return "?";
}

std::optional<Scenario> Scenario::FromJson(const nlohmann::json& document, std::string& error) {
    if (!document.is_object() || !document.contains("rules") || !document["rules"].is_array()) {
        error = "a scenario is an object with a \"rules\" array";
        return std::nullopt;
    }
    Scenario scenario;
    std::size_t index = 0;
    for (const auto& item : document["rules"]) {
        auto rule = ParseRule(item, error);
        if (!rule) {
            error = "rule " + std::to_string(index) + ": " + error;
            return std::nullopt;
        }
        scenario.rules_.push_back(std::move(*rule));
        ++index;
    }
    return scenario;
}

std::optional<Scenario> Scenario::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off by the last argument, bad text comes back as a discarded value.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    return FromJson(document, error);
}

std::optional<FaultRule> Scenario::Take(std::string_view path, std::string_view scene) {
    for (FaultRule& rule : rules_) {
        if (rule.path != "*" && rule.path != path) continue;
        if (rule.scene && *rule.scene != scene) continue;
        // A rule with count 1 answers once, drops to 0 and is passed over from then on, so a later
        // rule for the same path gets its turn. Spent rules stay in the list.
        if (rule.remaining && *rule.remaining <= 0) continue;
        if (rule.remaining) --*rule.remaining;
        // The copy is made after the decrement, so its `remaining` excludes the use just taken.
        return rule;
    }
    return std::nullopt;
}

nlohmann::json Scenario::ToJson() const {
    nlohmann::json rules = nlohmann::json::array();
    for (const FaultRule& rule : rules_) {
        nlohmann::json item;
        item["path"] = rule.path;
        item["kind"] = FaultKindName(rule.kind);
        // ParseRule refuses "remaining" as an unknown member, so a listing with counted rules
        // cannot be read back as it stands.
        if (rule.remaining) item["remaining"] = *rule.remaining;
        item["delayMs"] = rule.delayMs;
        if (rule.kind == FaultKind::Code) {
            item["code"] = rule.code;
            item["notice"] = rule.notice;
            item["noticeType"] = rule.noticeType;
        }
        if (rule.scene) item["scene"] = *rule.scene;
        if (rule.kind == FaultKind::Patch) item["patch"] = rule.patch;
        rules.push_back(std::move(item));
    }
    return {{"rules", std::move(rules)}};
}

}  // namespace zeph::gameserver
