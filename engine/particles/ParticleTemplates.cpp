/*
 * Turns particle settings into object templates: RegisterJson parses text and passes the result to
 * Register, whose stored builder calls Create for each object requested.
 */
#include "engine/particles/ParticleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSettingsJson.h"
#include "engine/particles/ParticleSystem.h"

namespace zeph::engine {

GameObject* ParticleTemplates::Create(std::string name, const ParticleSettings& settings, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->AddComponent<ParticleSystem>(settings);
    return go;
}

void ParticleTemplates::Register(std::string name, ParticleSettings settings) {
    // The builder needs a name of its own for the objects it makes, so the copy is taken before
    // `name` is moved into the registry as the template's key.
    std::string objectName = name;
    Templates::Register(std::move(name),
                        [objectName = std::move(objectName), settings = std::move(settings)](
                            Transform* parent) { return Create(objectName, settings, parent); });
}

bool ParticleTemplates::RegisterJson(std::string name, std::string_view jsonText) {
    std::optional<ParticleSettings> settings = ParticleSettingsJson::Parse(jsonText);
    if (!settings) return false;
    Register(std::move(name), std::move(*settings));
    return true;
}

}  // namespace zeph::engine
