#pragma once
// RBBhvParticle: BhvParticle's twin on the cash-reward screens. It plays the same way and measures
// particleMaxTime the same way, but its end actions are only 0 hide and 2 destroy: the default 1, like
// any other value, leaves the object shown, and the pool name is kept but never used.

#include "audio_fx/BhvParticleBase.h"

namespace zeph {

class RBBhvParticle : public engine::ComponentT<RBBhvParticle, BhvParticleBase> {
  public:
    static constexpr int kHide = 0, kDestroy = 2;

  protected:
    void EndPlay() override;
};

}  // namespace zeph
