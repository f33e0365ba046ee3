/*
 * Prefers the object's own particle system; the search below it also takes in inactive children.
 */
#include "audio_fx/ParticleItem.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace zeph {

engine::ParticleSystem* ParticleItem::FindSystem() const {
    if (auto* own = GetComponent<engine::ParticleSystem>()) return own;
    return GetComponentInChildren<engine::ParticleSystem>(true);
}

}  // namespace zeph
