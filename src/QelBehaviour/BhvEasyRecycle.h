#pragma once
// BhvEasyRecycle: ends a pooled object's turn after a lifetime — it goes back to the nearest BhvEasyPool
// on itself or above it, or is destroyed when there is none. The countdown restarts for the next turn.

#include "engine/core/Component.h"

namespace zeph {

class BhvEasyRecycle : public engine::ComponentT<BhvEasyRecycle> {
  public:
    float lifeTime = 1.0f;
    // Exactly 0 switches recycling off.
    float lifeTimeMax = 1.0f;

    void Start() override;
    void Update() override;

    // -1: restart from lifeTimeMax; any other value becomes both the lifetime and its maximum.
    void ResetLifeTime(float timer = -1.0f);
    // The end action: refill the countdown, then back to the pool (or destroyed).
    void CheckRecovery();
};

}  // namespace zeph
