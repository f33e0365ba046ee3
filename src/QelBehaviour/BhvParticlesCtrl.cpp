/*
 * Configures a particle effect through chainable setters and returns its object when the effect
 * ends. The end arrives either from the particle system's stop callback or from the DelayRecycle
 * timer, and both meet in OnParticleSystemStopped. From there an optional shrink runs first, and
 * Recycle then either raises a global event or puts the object into a pool above it.
 */
#include "QelBehaviour/BhvParticlesCtrl.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <string>

namespace zeph {

using engine::ParticleStopAction;

void BhvParticlesCtrl::RegisterMethods(engine::MethodTable<BhvParticlesCtrl>& t) {
    t.Add("OnParticleSystemStopped", &BhvParticlesCtrl::OnParticleSystemStopped);
    t.Add("Recycle", &BhvParticlesCtrl::Recycle);
}

engine::ParticleSystem* BhvParticlesCtrl::FetchParticle() {
    // Looked up afresh on each call, so the field becomes null when the component is missing;
    // Stop, which does not fetch, relies on that null check.
    particle = GetComponent<engine::ParticleSystem>();
    if (!particle)
        engine::log::Warn("BhvParticlesCtrl {}: no particle system on the object", gameObject()->Name());
    return particle;
}

BhvParticlesCtrl* BhvParticlesCtrl::SetLoop(bool state) {
    if (engine::ParticleSystem* ps = FetchParticle()) {
        ps->settings.loop = state;
        // A finite effect needs the callback to report its end. Turning the loop on leaves the
        // stop action as it was.
        if (!state) ps->settings.stopAction = ParticleStopAction::Callback;
    }
    return this;
}

BhvParticlesCtrl* BhvParticlesCtrl::Reset() {
    if (engine::ParticleSystem* ps = FetchParticle()) ps->Play(true);
    return this;
}

BhvParticlesCtrl* BhvParticlesCtrl::SetAutoRecycle(bool autoRecycle) {
    if (engine::ParticleSystem* ps = FetchParticle()) {
        ps->settings.stopAction = autoRecycle ? ParticleStopAction::Callback : ParticleStopAction::None;
    }
    return this;
}

BhvParticlesCtrl* BhvParticlesCtrl::SetLifeTime(float lifetime) {
    engine::ParticleSystem* ps = FetchParticle();
    if (lifetime != 0.0f) {
        // The timer takes over the ending, so the system's own stop must not trigger a second one.
        // A lifetime of 0 starts no timer and gives the ending back to the callback.
        if (ps) ps->settings.stopAction = ParticleStopAction::None;
        StartCoroutine(DelayRecycle(lifetime));
    } else if (ps) {
        ps->settings.stopAction = ParticleStopAction::Callback;
    }
    return this;
}

BhvParticlesCtrl* BhvParticlesCtrl::SetTransform(engine::Vec3 localScale, engine::Vec3 position) {
    transform()->SetLocalScale(localScale);
    transform()->SetPosition(position);
    return this;
}

BhvParticlesCtrl* BhvParticlesCtrl::SetTransform(engine::Vec3 localScale, engine::Vec3 position,
                                                 engine::Vec3 angle) {
    SetTransform(localScale, position);
    transform()->SetLocalEulerAngles(angle);
    return this;
}

void BhvParticlesCtrl::Stop() {
    if (particle) particle->Stop(true);
}

engine::Routine BhvParticlesCtrl::DelayRecycle(float lifetime) {
    co_await engine::WaitSeconds{lifetime};
    OnParticleSystemStopped();
}

void BhvParticlesCtrl::OnParticleSystemStopped() {
    // With recycle off, both the callback and the timer end here and the object stays as it is.
    if (!recycle) return;
    if (FadeAnimation && fadeTime > 0.0f) {
        engine::Transform* t = transform();
        // The component may be gone by the time the tween completes; the handle then yields null,
        // where a captured this would dangle.
        const engine::Handle<BhvParticlesCtrl> self(this);
        auto getter = [t] {
            const engine::Vec3 s = t->LocalScale();
            return engine::TweenVec3{s.x, s.y, s.z};
        };
        auto setter = [t](engine::TweenVec3 v) { t->SetLocalScale({v.x, v.y, v.z}); };
        engine::Tween::To(getter, setter, engine::TweenVec3{0, 0, 0}, fadeTime)
            .SetTarget(t, gameObject()->Watch())
            .OnComplete([self] {
                if (BhvParticlesCtrl* ctrl = self.Get()) ctrl->Recycle();
            });
        // Recycling is left to the tween's completion; going on would return the object before it
        // had shrunk.
        return;
    }
    Recycle();
}

void BhvParticlesCtrl::Recycle() {
    if (fromEffectManager) {
        // Copied first: a listener may rename or destroy the object while the event is out.
        const std::string name = gameObject()->Name();
        // Whoever listens takes over the return: this path never touches the pool itself.
        GlobalEvent::Dispatcher<BhvParticlesCtrl*, std::string>(kPutParticlesEvent, this, name);
        return;
    }
    // With no pool above it, the object is neither destroyed nor hidden here, unlike in
    // BhvEasyRecycle.
    if (auto* pool = GetComponentInParent<BhvEasyPool>(true)) pool->Put(gameObject());
}

}  // namespace zeph
