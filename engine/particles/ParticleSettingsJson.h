#pragma once
// Particle settings from small JSON files: an object with the fields of ParticleSettings under the same
// names. Values: numbers and bools as they are; a start value (startLifetime, startSpeed, ...) as a
// number, [min, max], or {"curve": keys, "multiplier": m}; colours as [r, g, b] or [r, g, b, a];
// startColor as a colour or {"min": colour, "max": colour}; curve keys as [time, value] or {"time",
// "value", "inTangent", "outTangent"}; shape {"type": "point|edge|circle|cone", "radius", "arc",
// "angle"}; bursts [{"time", "count", "cycles", "interval"}]; colorOverLifetime {"colors": [{"time",
// "color"}], "alphas": [{"time", "alpha"}]}; sizeOverLifetime {"curve": keys} (either turns itself on
// unless "enabled" says otherwise); simulationSpace "local|world"; stopAction
// "none|disable|destroy|callback".
//
// Unknown fields are named in one log line; a field of the wrong kind logs a line and keeps its default.

#include "engine/particles/ParticleSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zeph::engine {

class ParticleSettingsJson {
  public:
    // Empty (and a log line) when `json` is not an object.
    [[nodiscard]] static std::optional<ParticleSettings> FromJson(const nlohmann::json& json);
    // Empty (and a log line) when the text is not JSON or not an object.
    [[nodiscard]] static std::optional<ParticleSettings> Parse(std::string_view text);
    // Empty (and a log line) when the file cannot be read or holds no settings object.
    [[nodiscard]] static std::optional<ParticleSettings> LoadFile(const std::string& path);
};

}  // namespace zeph::engine
