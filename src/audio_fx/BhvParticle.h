#pragma once
// BhvParticle: a pooled scene effect that plays its own particle system after a delay and, when the
// effect has run its course, hides itself, goes back to the scene pool registry (EasyPoolMgr) under the
// pool name given to Play, or destroys itself.
//
// The engine's particle systems always scale with their parents (there is no other scaling mode), so the
// system's scale needs no setting here; particleMaxTime is measured when the component wakes.

#include "audio_fx/BhvParticleBase.h"

namespace zeph {

class BhvParticle : public engine::ComponentT<BhvParticle, BhvParticleBase> {
  public:
    // particleType: 0 hide, 1 (the default) back to the registry's pool `poolName`, 2 destroy; any
    // other value leaves the object as it is.
    static constexpr int kHide = 0, kToPool = 1, kDestroy = 2;

  protected:
    // With no registry in the scene there is no pool to go back to: the object is destroyed, as for a
    // pool name the registry does not know.
    void EndPlay() override;
};

}  // namespace zeph
