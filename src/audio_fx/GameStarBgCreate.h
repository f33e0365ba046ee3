#pragma once
// The starry backdrop of the game scene: a drifting-light particle system and a few star sprites scattered
// over five depth layers, rebuilt at the start of every level. GameStarBgCreate places stars in world
// units; UIStarBgCreate is the same builder for a UI canvas, in screen pixels. Stars come from one pool
// per layer and hang under one node per layer.

#include "QelUtils/BhvEasyPool.h"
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

class GameStarBgCreate : public engine::ComponentT<GameStarBgCreate, StarBgCreateBase> {
  public:
    // x in [-6.5, 6.5); y in [-10, 10) on layer 0 and in the upper band [3.5, 10) on the others.
    [[nodiscard]] engine::Vec3 GetPos(int layer) const override;
};

class UIStarBgCreate : public engine::ComponentT<UIStarBgCreate, StarBgCreateBase> {
  public:
    // With the screen w × h and half = h / 2 (whole pixels): x in [-w/2, w/2); y in [-half, half) on
    // layer 0 and in [half / 5, half) on the others.
    [[nodiscard]] engine::Vec3 GetPos(int layer) const override;
};

}  // namespace zeph
