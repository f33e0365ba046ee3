#pragma once
// What the starry backdrops share: stars from one pool per depth layer, under one node per layer.

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"

#include <array>
#include <vector>

namespace zeph {

class StarBgCreateBase : public engine::ComponentT<StarBgCreateBase> {
  public:
    // Puts every placed star back, restarts the backdrop and places starCounts[a] stars on layer a.
    void CreateStar();
    // Returns every child of each layer's node to that layer's pool; a layer without a pool keeps them.
    void ResetStar();
    // A random local position for a star of `layer`.
    [[nodiscard]] virtual engine::Vec3 GetPos(int layer) const = 0;

    engine::Handle<engine::ParticleSystem> starBg;
    std::vector<engine::Handle<BhvEasyPool>> starPool;
    std::vector<engine::Handle<engine::Transform>> starNode;
    std::array<int, 5> starCounts{0, 2, 1, 1, 2};

  protected:
    StarBgCreateBase() = default;
    StarBgCreateBase(const StarBgCreateBase&) = default;
};

}  // namespace zeph
