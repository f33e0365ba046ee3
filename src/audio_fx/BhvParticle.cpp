/*
 * Supplies the end action that the base class's routine runs once the delay and the particle time
 * have passed.
 */
#include "audio_fx/BhvParticle.h"

#include "QelUtils/pools/EasyPoolMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace zeph {

void BhvParticle::EndPlay() {
    switch (particleType) {
        case kHide:
            gameObject()->SetActive(false);
            break;
        case kToPool:
            if (EasyPoolMgr* pools = EasyPoolMgr::I()) {
                // poolName is whatever the latest Play stored, so a wrong name given there only
                // shows its effect here, when the play ends.
                pools->PutTarget(poolName, gameObject());
            } else {
                engine::log::Warn(
                    "BhvParticle '{}': no pool registry in the scene; destroyed instead of pooled",
                    gameObject()->Name());
                engine::Destroy(gameObject());
            }
            break;
        case kDestroy:
            engine::Destroy(gameObject());
            break;
        default:
            break;
    }
}

}  // namespace zeph
