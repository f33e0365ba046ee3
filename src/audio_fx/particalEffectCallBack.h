#pragma once
// particalEffectCallBack: destroys its object once the particle system it watches has stopped and its
// last particle has died. The stop report goes to the object the system sits on, so `ps` belongs on this
// component's own object; with none set, the system of its own object is watched.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleSystem.h"

namespace zeph {

class particalEffectCallBack : public engine::ComponentT<particalEffectCallBack> {
  public:
    engine::Handle<engine::ParticleSystem> ps;

    particalEffectCallBack() = default;
    // A copy of a component that watched its own object's system watches the copy's own system, not the
    // source's (Instantiate copies references as they stand).
    particalEffectCallBack(const particalEffectCallBack& other);

    static void RegisterMethods(engine::MethodTable<particalEffectCallBack>& t);

    // Sets the watched system's stop action to the callback.
    void Start() override;
    void OnParticleSystemStopped();
};

}  // namespace zeph
