#pragma once
// Particle effects as object templates (engine/core/Templates.h): a template builds an object named
// after it that carries a ParticleSystem with the given settings. For effects with child systems, write
// a builder function and register it with Templates directly.

#include "engine/particles/ParticleSettings.h"

#include <string>
#include <string_view>

namespace zeph::engine {

class GameObject;
class Transform;

class ParticleTemplates {
  public:
    // An object named `name` under `parent` (null: a root of the active scene) with a ParticleSystem.
    static GameObject* Create(std::string name, const ParticleSettings& settings,
                              Transform* parent = nullptr);
    static void Register(std::string name, ParticleSettings settings);
    // From the text of a settings JSON object (ParticleSettingsJson.h). False, registering nothing, when
    // the text holds no settings object.
    static bool RegisterJson(std::string name, std::string_view jsonText);
};

}  // namespace zeph::engine
