/*
 * Turns a JSON text into the settings for the simulated networks and hands out their loads and
 * shows one by one. FromSettings reads the file and calls Parse, which lets Reader lay the members
 * found over the built-in defaults. Reader notes the first fault and reads on, and Parse then
 * refuses the whole script if there was one. ScriptCursor holds the only changing state, a
 * position per unit for loads and another for shows, while the script itself stays untouched.
 */
#include "platform/ads/AdScript.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace zeph::platform::ads {

namespace {

using nlohmann::json;

// Reads failures into one message; the first wrong member names the script's fault.
struct Reader {
    std::string error;

    // Keeps the first message and ignores later ones. Callers go on with a fallback value, which
    // does no harm because Parse discards the script once a message is set.
    bool Fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }

    int Int(const json& object, const char* key, int fallback) {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        // The value is read at 64 bits before it is narrowed, so 3000000000 is refused instead of
        // wrapping. A number written as 4.0 is refused too, since it parses as floating point.
        if (!it->is_number_integer() || it->get<std::int64_t>() < std::numeric_limits<int>::min() ||
            it->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Fail(std::string("\"") + key + "\" is not a whole number in range");
            return fallback;
        }
        return it->get<int>();
    }
    double Number(const json& object, const char* key, double fallback) {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        // Whole numbers pass as well, so "revenue": 1 is accepted.
        if (!it->is_number()) {
            Fail(std::string("\"") + key + "\" is not a number");
            return fallback;
        }
        return it->get<double>();
    }
    bool Bool(const json& object, const char* key, bool fallback) {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) {
            Fail(std::string("\"") + key + "\" is not true or false");
            return fallback;
        }
        return it->get<bool>();
    }
    std::string Text(const json& object, const char* key, std::string fallback) {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_string()) {
            Fail(std::string("\"") + key + "\" is not a text");
            return fallback;
        }
        return it->get<std::string>();
    }

    // Starts from a copy of base and replaces only the members that j names. A misspelt key is not
    // reported: the base value simply stays.
    ScriptLoad Load(const json& j, const ScriptLoad& base) {
        ScriptLoad out = base;
        if (!j.is_object()) {
            Fail("a load is not an object");
            return out;
        }
        out.fill = Bool(j, "fill", base.fill);
        out.revenue = Number(j, "revenue", base.revenue);
        // Absent and null differ: without the key the base price stays, while null removes it.
        if (const auto it = j.find("price"); it != j.end()) {
            if (it->is_null()) {
                out.priceJson.reset();
            } else if (it->is_string() || it->is_number()) {
                // dump keeps the JSON form, so the number 12.5 is stored as 12.5 and the text
                // "12.5" keeps its quotes. Whoever reads it can still tell the two apart.
                out.priceJson = it->dump();
            } else {
                Fail("\"price\" is not a number, a text or null");
            }
        }
        out.network = Text(j, "network", base.network);
        out.firm = Int(j, "firm", base.firm);
        // A negative time counts as 0, so -5 loads without delay.
        out.loadMs = std::max(0, Int(j, "loadMs", base.loadMs));
        out.error = Int(j, "error", base.error);
        out.fills = std::max(0, Int(j, "fills", base.fills));
        out.format = Text(j, "format", base.format);
        out.placement = Text(j, "placement", base.placement);
        return out;
    }

    ScriptShow Show(const json& j, const ScriptShow& base) {
        ScriptShow out = base;
        if (!j.is_object()) {
            Fail("a show is not an object");
            return out;
        }
        out.displayError = Int(j, "displayError", base.displayError);
        out.rewardMs = Int(j, "rewardMs", base.rewardMs);
        out.closeMs = Int(j, "closeMs", base.closeMs);
        return out;
    }

    void Network(const json& j, const char* unitsKey, NetworkScript& out) {
        if (!j.is_object()) {
            Fail("a network's script is not an object");
            return;
        }
        // The network's own load and show must be read before its units, because they are the base
        // for each unit entry. With "load": {"loadMs": 100}, a unit entry {"fill": false} fails
        // after 100 ms, not after the built-in 500. The order of the keys in the text does not
        // matter, as they are looked up by name.
        if (const auto it = j.find("load"); it != j.end()) out.load = Load(*it, out.load);
        if (const auto it = j.find("show"); it != j.end()) out.show = Show(*it, out.show);
        const auto units = j.find(unitsKey);
        if (units == j.end()) return;
        if (!units->is_object()) {
            Fail(std::string("\"") + unitsKey + "\" is not an object");
            return;
        }
        for (const auto& [id, unit] : units->items()) {
            if (!unit.is_object()) {
                Fail("unit \"" + id + "\" is not an object");
                continue;
            }
            // This adds the unit even if it lists nothing; the cursor treats an empty list like an
            // unnamed unit.
            ScriptUnit& u = out.units[id];
            if (const auto loads = unit.find("loads"); loads != unit.end()) {
                if (!loads->is_array()) {
                    Fail("\"loads\" is not a list");
                } else {
                    // Each entry builds on the network's load, not on the entry before it, so a
                    // changed member has to be repeated in each entry that needs it.
                    for (const json& l : *loads) u.loads.push_back(Load(l, out.load));
                }
            }
            if (const auto shows = unit.find("shows"); shows != unit.end()) {
                if (!shows->is_array()) {
                    Fail("\"shows\" is not a list");
                } else {
                    for (const json& s : *shows) u.shows.push_back(Show(s, out.show));
                }
            }
        }
    }
};

AdScript DefaultScript() {
    AdScript script;
    script.topon.load.network = "";
    return script;
}

}  // namespace

std::optional<AdScript> AdScript::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the check below catches.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    Reader reader;
    if (root.is_discarded() || !root.is_object()) {
        reader.Fail("the script is not a JSON object");
    } else {
        AdScript script = DefaultScript();
        if (const auto max = root.find("max"); max != root.end()) {
            reader.Network(*max, "units", script.max);
            // The 300 is used when the key is missing and overrides the member's initialiser, so
            // the two must be changed together. The same goes for the TopOn fallbacks below.
            if (max->is_object()) script.maxInitDelayMs = std::max(0, reader.Int(*max, "initDelayMs", 300));
        }
        if (const auto top = root.find("topon"); top != root.end()) {
            reader.Network(*top, "placements", script.topon);
            if (top->is_object()) {
                script.toponLocationCode = reader.Int(*top, "locationCode", 0);
                script.toponConsentLevel = reader.Int(*top, "consentLevel", 0);
                script.toponEuTraffic = reader.Bool(*top, "euTraffic", false);
            }
        }
        // One wrong member anywhere rejects the whole script, so a caller never gets a half-read
        // one. The error text is written only on failure.
        if (reader.error.empty()) return script;
    }
    if (error != nullptr) *error = reader.error;
    return std::nullopt;
}

AdScript AdScript::FromSettings() {
    const std::string path = engine::Settings::GetString(kSettingKey);
    if (path.empty()) return DefaultScript();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // This catches a file that did not open. An empty file gets past it and is then refused by
    // Parse as not being a JSON object.
    if (!in) {
        engine::log::Warn("ad script: {} could not be read; the default script is used", path);
        return DefaultScript();
    }
    std::string error;
    if (auto script = Parse(text.str(), &error)) return *script;
    engine::log::Warn("ad script: {}: {}; the default script is used", path, error);
    return DefaultScript();
}

// The position counts up to the size of the list and stops there, and the index is capped at the
// last entry. With two loads, three calls return entries 0, 1 and 1 while the position goes 1, 2,
// 2. The cap also keeps the index valid if the script passed in has a shorter list than before.
ScriptLoad ScriptCursor::NextLoad(const NetworkScript& script, const std::string& unit) {
    const auto it = script.units.find(unit);
    if (it == script.units.end() || it->second.loads.empty()) return script.load;
    std::size_t& at = loads_[unit];
    const std::vector<ScriptLoad>& loads = it->second.loads;
    const ScriptLoad& load = loads[std::min(at, loads.size() - 1)];
    if (at < loads.size()) ++at;
    return load;
}

// Works like NextLoad but on its own positions, so loading a unit does not move its shows on.
ScriptShow ScriptCursor::NextShow(const NetworkScript& script, const std::string& unit) {
    const auto it = script.units.find(unit);
    if (it == script.units.end() || it->second.shows.empty()) return script.show;
    std::size_t& at = shows_[unit];
    const std::vector<ScriptShow>& shows = it->second.shows;
    const ScriptShow& show = shows[std::min(at, shows.size() - 1)];
    if (at < shows.size()) ++at;
    return show;
}

}  // namespace zeph::platform::ads
