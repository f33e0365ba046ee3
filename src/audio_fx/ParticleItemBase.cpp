/*
 * Runs a one-shot particle from showing it to its end action, with PlayOnce starting a timer that
 * Update counts up.
 */
#include "audio_fx/ParticleItemBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

void ParticleItemBase::Awake() {
    if (!showing_) gameObject()->SetActive(false);
}

void ParticleItemBase::PlayOnce(engine::Vec3 pos) {
    if (!gameObject()->ActiveSelf()) {
        // Activating may run Awake inside SetActive, so the flag must be up before the call and
        // down straight after it.
        showing_ = true;
        gameObject()->SetActive(true);
        showing_ = false;
    }
    engine::SetLastingPosition(transform(), pos);
    if (engine::ParticleSystem* ps = FindSystem()) {
        ps->Play(true);
    } else {
        engine::log::Warn("ParticleItem '{}': no particle system to play", gameObject()->Name());
    }
    playing_ = true;
    elapsed_ = 0;
}

void ParticleItemBase::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::DeltaTime();
    if (elapsed_ < lifeTime) return;
    // Cleared before the end action, so a hidden object can be played again from a clean state.
    playing_ = false;
    if (endType == kHide) {
        gameObject()->SetActive(false);
    } else if (endType == kDestroy) {
        engine::Destroy(gameObject());
    }
}

void ParticleItemBase::OnDisable() {
    playing_ = false;
}

}  // namespace zeph
