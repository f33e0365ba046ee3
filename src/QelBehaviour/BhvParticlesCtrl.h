#pragma once
// BhvParticlesCtrl: sits beside a particle system on a pooled effect and hands the effect back once it
// has finished — to the effect manager through the event bus, or to the nearest BhvEasyPool above it.
// Its setters chain: ctrl->SetLoop(false)->SetTransform(scale, pos)->Reset().
//
// The hand-off event carries (BhvParticlesCtrl*, std::string): the controller and its object's name,
// which is the pool key because pools strip "(Clone)":
//     GlobalEvent::AddListener(BhvParticlesCtrl::kPutParticlesEvent, this, &EffectManager::PutParticles);

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"

#include <string_view>

namespace zeph {

class BhvParticlesCtrl : public engine::ComponentT<BhvParticlesCtrl> {
  public:
    static constexpr std::string_view kPutParticlesEvent = "EffectManager.PutParticles";

    bool recycle = true;
    // Shrink to nothing over fadeTime before handing back.
    bool FadeAnimation = false;
    float fadeTime = 0.5f;
    // Set by the effect manager on controllers it added itself: hand back through the event.
    bool fromEffectManager = false;
    // The particle system of this object, fetched by the setters; Stop reads it.
    engine::ParticleSystem* particle = nullptr;

    static void RegisterMethods(engine::MethodTable<BhvParticlesCtrl>& t);

    // False also makes the system call back when it has stopped, so a one-shot effect returns itself.
    BhvParticlesCtrl* SetLoop(bool state);
    // Plays the system with its children.
    BhvParticlesCtrl* Reset();
    BhvParticlesCtrl* SetAutoRecycle(bool autoRecycle = true);
    // Not 0: hand back after `lifetime` scaled seconds whatever the particles do (no stop callback);
    // 0: hand back on the stop callback.
    BhvParticlesCtrl* SetLifeTime(float lifetime = 0.0f);
    BhvParticlesCtrl* SetTransform(engine::Vec3 localScale, engine::Vec3 position);
    BhvParticlesCtrl* SetTransform(engine::Vec3 localScale, engine::Vec3 position, engine::Vec3 angle);
    // Ends emission (children too); live particles finish and, with the callback stop action, the
    // effect is handed back after the last one. Nothing before a system has been fetched.
    void Stop();

    // The end step: the engine's stop notification and the lifetime routine both run it.
    void OnParticleSystemStopped();
    void Recycle();

  private:
    engine::ParticleSystem* FetchParticle();
    engine::Routine DelayRecycle(float lifetime);
};

}  // namespace zeph
