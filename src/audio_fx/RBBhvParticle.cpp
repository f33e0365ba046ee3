/*
 * Supplies only the end action; a type that matches neither constant does nothing.
 */
#include "audio_fx/RBBhvParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zeph {

void RBBhvParticle::EndPlay() {
    if (particleType == kHide) {
        gameObject()->SetActive(false);
    } else if (particleType == kDestroy) {
        engine::Destroy(gameObject());
    }
}

}  // namespace zeph
