/*
 * Turns a particle system's stop report into the end of its object: Start sets the system to
 * report, and the report, arriving by method name, destroys the object.
 */
#include "audio_fx/particalEffectCallBack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace zeph {

// Emptying ps lets Start find the system on the copy itself; a reference to a system on some other
// object is kept.
particalEffectCallBack::particalEffectCallBack(const particalEffectCallBack& other)
    : ComponentT(other), ps(other.ps && other.ps->gameObject() == other.gameObject() ? nullptr : other.ps) {}

void particalEffectCallBack::RegisterMethods(engine::MethodTable<particalEffectCallBack>& t) {
    t.Add("OnParticleSystemStopped", &particalEffectCallBack::OnParticleSystemStopped);
}

void particalEffectCallBack::Start() {
    if (!ps) ps = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = ps.Get();
    if (!system) {
        engine::log::Warn("particalEffectCallBack '{}': no particle system to watch", gameObject()->Name());
        return;
    }
    if (system->gameObject() != gameObject()) {
        engine::log::Warn(
            "particalEffectCallBack '{}': the watched system sits on '{}', whose stop never "
            "reaches this object",
            gameObject()->Name(), system->gameObject()->Name());
    }
    // Needed for the report to come: OnParticleSystemStopped is the one place here that destroys
    // the object.
    system->settings.stopAction = engine::ParticleStopAction::Callback;
}

void particalEffectCallBack::OnParticleSystemStopped() {
    engine::Destroy(gameObject());
}

}  // namespace zeph
