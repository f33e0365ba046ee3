/*
 * Counts a lifetime down frame by frame and hands the object back once it has run out. A lifetime
 * of 1 with frames of 0.4 s reaches -0.2 on the third update, and the fourth calls CheckRecovery.
 */
#include "QelBehaviour/BhvEasyRecycle.h"

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace zeph {

void BhvEasyRecycle::Start() {
    lifeTime = lifeTimeMax;
}

void BhvEasyRecycle::Update() {
    if (lifeTimeMax == 0.0f) return;
    // The frame that begins below zero ends the turn and takes no time off.
    if (lifeTime >= 0.0f) {
        lifeTime -= engine::Time::DeltaTime();
    } else {
        CheckRecovery();
    }
}

void BhvEasyRecycle::ResetLifeTime(float timer) {
    if (timer == -1.0f) {
        lifeTime = lifeTimeMax;
    } else {
        lifeTimeMax = timer;
        lifeTime = timer;
    }
}

void BhvEasyRecycle::CheckRecovery() {
    // Refilled before the object is handed over, so it carries a full countdown into its next
    // turn.
    lifeTime = lifeTimeMax;
    if (auto* pool = GetComponentInParent<BhvEasyPool>(true)) {
        pool->Put(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
}

}  // namespace zeph
