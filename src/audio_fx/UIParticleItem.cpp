/*
 * Finds the particle system to play through the renderer that draws it: both must share one
 * object, and without a renderer the result is null.
 */
#include "audio_fx/UIParticleItem.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/UIParticleRenderer.h"

namespace zeph {

engine::ParticleSystem* UIParticleItem::FindSystem() const {
    const engine::UIParticleRenderer* ui = GetComponent<engine::UIParticleRenderer>();
    if (!ui) ui = GetComponentInChildren<engine::UIParticleRenderer>(true);
    return ui ? ui->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace zeph
