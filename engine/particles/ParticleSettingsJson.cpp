/*
 * Turns a file, JSON text or a parsed JSON value into ParticleSettings. LoadFile hands its text to
 * Parse, and Parse hands the parsed value to FromJson. There one Reader overwrites default
 * settings with the fields that are present, so an absent or unusable field keeps its default.
 * Values of the wrong kind are logged as they are met, while unknown names gather in the Reader
 * and are logged together at the end. Only a file that cannot be opened, invalid JSON or a root
 * that is not an object gives nullopt.
 */
#include "engine/particles/ParticleSettingsJson.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <vector>

namespace zeph::engine {
namespace {

using nlohmann::json;

// Walks one settings object, collecting unknown field names (reported together at the end) and
// reporting values of the wrong kind as it meets them.
class Reader {
  public:
    // Full paths such as "shape.size". A name unknown in several elements of a list is added once
    // for each of them.
    std::vector<std::string> unknown;

    // Notes every key of `obj` that is not in `known`.
    void Known(const json& obj, const std::string& path, std::initializer_list<std::string_view> known) {
        // it.key() throws for the elements of anything but an object, so callers check the kind
        // before calling.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                unknown.push_back(path + it.key());
        }
    }

    // Returns void so that a reader can report and leave in one statement. It restores nothing:
    // defaults survive because the readers write a field only once its value has passed.
    void Bad(const std::string& path, std::string_view expected) {
        log::Warn("ParticleSettings: '{}' should be {}; keeping the default", path, expected);
    }

    // Reports nothing itself, so ReadCurve can try it as the first of several forms. `out` is
    // written only on success.
    static bool Float(const json& j, float& out) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        // Tested as a double because converting one beyond float's range is undefined: 1e39 is
        // finite here but is refused.
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }

    // An absent key is no error: `out` keeps the value it came with and nothing is logged. The
    // other Read functions follow the same rule.
    void ReadFloat(const json& obj, std::string_view key, const std::string& path, float& out) {
        const auto it = obj.find(key);
        if (it != obj.end() && !Float(*it, out)) Bad(path + std::string(key), "a number");
    }

    void ReadInt(const json& obj, std::string_view key, const std::string& path, int& out) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_number()) return Bad(path + std::string(key), "a whole number");
        // Checked as a double first: converting one outside int's range is undefined.
        const double d = it->get<double>();
        // Written as a negated <= so that NaN, which fails every comparison, is refused too. The
        // bound is symmetric, so -2147483648 is also refused.
        if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<int>::max()))) {
            return Bad(path + std::string(key), "a whole number within int's range");
        }
        out = static_cast<int>(d);
    }

    void ReadBool(const json& obj, std::string_view key, const std::string& path, bool& out) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        // No conversion is tried: 1 and "true" are both reported and leave the default.
        if (!it->is_boolean()) return Bad(path + std::string(key), "true or false");
        out = it->get<bool>();
    }

    // Three numbers leave alpha at 1. The channels are gathered aside, so [1, 0.5, "x"] fails
    // without changing `out`. Values are not clamped to 0..1.
    bool Color(const json& j, ParticleColor& out) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!Float(j[i], c[i])) return false;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }

    // Elements may be [time, value] pairs or objects with optional tangents, mixed freely in one
    // list. An element of neither form refuses the whole list and leaves `out` alone, whereas a
    // bad field inside an object is only reported and keeps that field's default. Reporting a
    // refused list is left to the caller, which knows the field.
    bool Keys(const json& j, const std::string& path, AnimationCurve& out) {
        if (!j.is_array()) return false;
        std::vector<CurveKey> keys;
        for (const json& k : j) {
            CurveKey key;
            // A pair leaves both tangents at CurveKey's defaults; only the object form can set
            // them.
            if (k.is_array() && k.size() == 2 && Float(k[0], key.time) && Float(k[1], key.value)) {
                keys.push_back(key);
            } else if (k.is_object()) {
                Known(k, path + "[].", {"time", "value", "inTangent", "outTangent"});
                ReadFloat(k, "time", path + "[].", key.time);
                ReadFloat(k, "value", path + "[].", key.value);
                ReadFloat(k, "inTangent", path + "[].", key.inTangent);
                ReadFloat(k, "outTangent", path + "[].", key.outTangent);
                keys.push_back(key);
            } else {
                return false;
            }
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }

    // The form of the value picks the mode: 3 is a constant, [1, 2] a random range, and {"curve":
    // [[0, 1], [1, 0]], "multiplier": 4} a curve whose keys are scaled to 4 and 0. `out` is
    // replaced as a whole, so nothing of the default's mode stays behind.
    void ReadCurve(const json& obj, std::string_view key, const std::string& path, MinMaxCurve& out) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string here = path + std::string(key);
        float a = 0, b = 0;
        if (Float(*it, a)) {
            out = MinMaxCurve::Constant(a);
        } else if (it->is_array() && it->size() == 2 && Float((*it)[0], a) && Float((*it)[1], b)) {
            out = MinMaxCurve::Between(a, b);
        } else if (it->is_object() && it->contains("curve")) {
            Known(*it, here + ".", {"curve", "multiplier"});
            AnimationCurve curve;
            // A refused key list leaves before `out` is touched, while a bad multiplier below is
            // only reported and counts as 1.
            if (!Keys((*it)["curve"], here + ".curve", curve)) return Bad(here + ".curve", "a list of keys");
            float multiplier = 1.0f;
            ReadFloat(*it, "multiplier", here + ".", multiplier);
            out = MinMaxCurve::OverDuration(std::move(curve), multiplier);
        } else {
            Bad(here, "a number, [min, max] or {\"curve\": keys}");
        }
    }

    // A plain list is one fixed colour; an object with min and max is a range. Both ends must be
    // valid, since one bad end keeps the whole default.
    void ReadStartColor(const json& obj, const std::string& path, MinMaxColor& out) {
        const auto it = obj.find("startColor");
        if (it == obj.end()) return;
        const std::string here = path + "startColor";
        ParticleColor a, b;
        if (Color(*it, a)) {
            out = MinMaxColor::Constant(a);
        } else if (it->is_object() && it->contains("min") && it->contains("max") && Color((*it)["min"], a) &&
                   Color((*it)["max"], b)) {
            Known(*it, here + ".", {"min", "max"});
            out = MinMaxColor::Between(a, b);
        } else {
            Bad(here, "a colour or {\"min\": colour, \"max\": colour}");
        }
    }

    // Names match exactly, case included, so "World" is refused where "world" is accepted. A value
    // that is not a string and an unknown name end in the same warning.
    template <class Enum>
    void ReadEnum(const json& obj, std::string_view key, const std::string& path, Enum& out,
                  std::initializer_list<std::pair<std::string_view, Enum>> names) {
        const auto it = obj.find(key);
        if (it == obj.end()) return;
        if (it->is_string()) {
            const std::string& s = it->get_ref<const std::string&>();
            for (const auto& [name, value] : names) {
                if (s == name) {
                    out = value;
                    return;
                }
            }
        }
        // Built from the same table that is matched against, so the warning follows any change to
        // it, for example: one of "local" "world".
        std::string expected = "one of";
        for (const auto& [name, value] : names) expected += " \"" + std::string(name) + "\"";
        Bad(path + std::string(key), expected);
    }

    // Fields are read straight into `out`, so one bad field costs only itself and its neighbours
    // still apply.
    void ReadShape(const json& obj, ParticleShape& out) {
        const auto it = obj.find("shape");
        if (it == obj.end()) return;
        if (!it->is_object()) return Bad("shape", "an object");
        Known(*it, "shape.", {"type", "radius", "arc", "angle"});
        ReadEnum(*it, "type", "shape.", out.type,
                 {{"point", ParticleShapeType::Point},
                  {"edge", ParticleShapeType::Edge},
                  {"circle", ParticleShapeType::Circle},
                  {"cone", ParticleShapeType::Cone}});
        ReadFloat(*it, "radius", "shape.", out.radius);
        ReadFloat(*it, "arc", "shape.", out.arc);
        ReadFloat(*it, "angle", "shape.", out.angle);
    }

    // Unlike Keys, this drops a bad element and keeps the rest: [{"time": 1}, 5] gives one burst
    // at 1 second with the default count of 30, and a warning for the 5. The finished list
    // replaces `out`, even when it is empty.
    void ReadBursts(const json& obj, std::vector<ParticleBurst>& out) {
        const auto it = obj.find("bursts");
        if (it == obj.end()) return;
        if (!it->is_array()) return Bad("bursts", "a list");
        std::vector<ParticleBurst> bursts;
        for (const json& b : *it) {
            if (!b.is_object()) {
                Bad("bursts[]", "an object");
                continue;
            }
            ParticleBurst burst;
            Known(b, "bursts[].", {"time", "count", "cycles", "interval"});
            ReadFloat(b, "time", "bursts[].", burst.time);
            ReadInt(b, "count", "bursts[].", burst.count);
            ReadInt(b, "cycles", "bursts[].", burst.cycles);
            ReadFloat(b, "interval", "bursts[].", burst.interval);
            bursts.push_back(burst);
        }
        out = std::move(bursts);
    }

    void ReadColorOverLifetime(const json& obj, ParticleSettings::ColorOverLifetime& out) {
        const auto it = obj.find("colorOverLifetime");
        if (it == obj.end()) return;
        if (!it->is_object()) return Bad("colorOverLifetime", "an object");
        Known(*it, "colorOverLifetime.", {"enabled", "colors", "alphas"});
        // Naming the block is enough to turn it on. This must come before "enabled" is read, so
        // that an explicit false wins; a value that is not a boolean leaves it on.
        out.enabled = true;
        ReadBool(*it, "enabled", "colorOverLifetime.", out.enabled);
        if (const auto c = it->find("colors"); c != it->end()) {
            if (!c->is_array()) {
                Bad("colorOverLifetime.colors", "a list");
            } else {
                for (const json& k : *c) {
                    ParticleColor color;
                    GradientColorKey key;
                    // json iterators may be compared only when they belong to the same value, so a
                    // non-object falls back to k's own end.
                    const auto col = k.is_object() ? k.find("color") : k.end();
                    // A key without a usable colour is dropped, but a missing time is accepted and
                    // means 0.
                    if (!k.is_object() || col == k.end() || !Color(*col, color)) {
                        Bad("colorOverLifetime.colors[]", "{\"time\": t, \"color\": [r, g, b]}");
                        continue;
                    }
                    Known(k, "colorOverLifetime.colors[].", {"time", "color"});
                    ReadFloat(k, "time", "colorOverLifetime.colors[].", key.time);
                    // A fourth channel in the colour is ignored here, because alpha comes from its
                    // own keys in "alphas".
                    key.r = color.r;
                    key.g = color.g;
                    key.b = color.b;
                    // Keys are added to what `out` holds, which works because FromJson passes
                    // fresh settings with an empty gradient. They need no sorting, as the gradient
                    // accepts any order.
                    out.gradient.colorKeys.push_back(key);
                }
            }
        }
        if (const auto a = it->find("alphas"); a != it->end()) {
            if (!a->is_array()) {
                Bad("colorOverLifetime.alphas", "a list");
            } else {
                for (const json& k : *a) {
                    // Being an object is all that is asked of an alpha key: {} gives time 0 and
                    // alpha 1.
                    if (!k.is_object()) {
                        Bad("colorOverLifetime.alphas[]", "{\"time\": t, \"alpha\": a}");
                        continue;
                    }
                    GradientAlphaKey key;
                    Known(k, "colorOverLifetime.alphas[].", {"time", "alpha"});
                    ReadFloat(k, "time", "colorOverLifetime.alphas[].", key.time);
                    ReadFloat(k, "alpha", "colorOverLifetime.alphas[].", key.alpha);
                    out.gradient.alphaKeys.push_back(key);
                }
            }
        }
    }

    void ReadSizeOverLifetime(const json& obj, ParticleSettings::SizeOverLifetime& out) {
        const auto it = obj.find("sizeOverLifetime");
        if (it == obj.end()) return;
        if (!it->is_object()) return Bad("sizeOverLifetime", "an object");
        Known(*it, "sizeOverLifetime.", {"enabled", "curve"});
        // Same rule as colorOverLifetime: present means on, unless "enabled" says false.
        out.enabled = true;
        ReadBool(*it, "enabled", "sizeOverLifetime.", out.enabled);
        // A missing curve passes silently and a refused one is reported; in both cases the default
        // curve stays and `enabled` is not changed.
        if (const auto c = it->find("curve");
            c != it->end() && !Keys(*c, "sizeOverLifetime.curve", out.curve)) {
            Bad("sizeOverLifetime.curve", "a list of keys");
        }
    }
};

}  // namespace

// Inside this function `json` is the parameter, which hides the type alias above. Numbers are not
// held to the limits in ParticleSettings: a duration of 0 is returned as 0.
std::optional<ParticleSettings> ParticleSettingsJson::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        log::Warn("ParticleSettings: expected a JSON object");
        return std::nullopt;
    }
    ParticleSettings s;
    Reader r;
    // Keep this list in step with the reads below: a field read but not listed would take effect
    // and still be logged as ignored.
    r.Known(json, "",
            {"duration", "loop", "startDelay", "playOnAwake", "startLifetime", "startSpeed", "startSize",
             "startRotation", "startColor", "maxParticles", "rateOverTime", "bursts", "gravityModifier",
             "simulationSpace", "shape", "colorOverLifetime", "sizeOverLifetime", "stopAction"});
    r.ReadFloat(json, "duration", "", s.duration);
    r.ReadBool(json, "loop", "", s.loop);
    r.ReadFloat(json, "startDelay", "", s.startDelay);
    r.ReadBool(json, "playOnAwake", "", s.playOnAwake);
    r.ReadCurve(json, "startLifetime", "", s.startLifetime);
    r.ReadCurve(json, "startSpeed", "", s.startSpeed);
    r.ReadCurve(json, "startSize", "", s.startSize);
    r.ReadCurve(json, "startRotation", "", s.startRotation);
    r.ReadStartColor(json, "", s.startColor);
    r.ReadInt(json, "maxParticles", "", s.maxParticles);
    r.ReadFloat(json, "rateOverTime", "", s.rateOverTime);
    r.ReadBursts(json, s.bursts);
    r.ReadFloat(json, "gravityModifier", "", s.gravityModifier);
    r.ReadEnum(json, "simulationSpace", "", s.simulationSpace,
               {{"local", ParticleSimulationSpace::Local}, {"world", ParticleSimulationSpace::World}});
    r.ReadShape(json, s.shape);
    r.ReadColorOverLifetime(json, s.colorOverLifetime);
    r.ReadSizeOverLifetime(json, s.sizeOverLifetime);
    r.ReadEnum(json, "stopAction", "", s.stopAction,
               {{"none", ParticleStopAction::None},
                {"disable", ParticleStopAction::Disable},
                {"destroy", ParticleStopAction::Destroy},
                {"callback", ParticleStopAction::Callback}});
    // One warning covers the whole object, the root's own names first, for example "foo,
    // shape.size".
    if (!r.unknown.empty()) {
        std::string names;
        for (const std::string& n : r.unknown) names += (names.empty() ? "" : ", ") + n;
        log::Warn("ParticleSettings: unknown fields ignored: {}", names);
    }
    return s;
}

std::optional<ParticleSettings> ParticleSettingsJson::Parse(std::string_view text) {
    // With exceptions off, a syntax error comes back as a discarded value, which must be tested
    // before use. Empty text counts as an error too.
    const json parsed = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        log::Warn("ParticleSettings: the text is not valid JSON");
        return std::nullopt;
    }
    return FromJson(parsed);
}

std::optional<ParticleSettings> ParticleSettingsJson::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Warn("ParticleSettings: cannot read '{}'", path);
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing, so Parse gets an empty string and reports it as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace zeph::engine
