#pragma once
// The starry backdrop of the game scene: a drifting-light particle system and a few star sprites scattered
// over five depth layers, rebuilt at the start of every level, placed in world units (UIStarBgCreate is
// the same builder for a UI canvas).

#include "QelUtils/pools/BhvEasyPool.h"
#include "audio_fx/StarBgCreateBase.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"

#include <array>
#include <vector>

namespace zeph {

class GameStarBgCreate : public engine::ComponentT<GameStarBgCreate, StarBgCreateBase> {
  public:
    // x in [-6.5, 6.5); y in [-10, 10) on layer 0 and in the upper band [3.5, 10) on the others.
    [[nodiscard]] engine::Vec3 GetPos(int layer) const override;
};

}  // namespace zeph
