/*
 * Awake measures how long the effect lasts, and Play starts a routine that waits, plays the system
 * and calls EndPlay. With a delay of 0.5 and a longest lifetime of 2, the end comes about 2.5
 * seconds after Play.
 */
#include "audio_fx/BhvParticleBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <ranges>

namespace zeph {
namespace {

using engine::MinMaxCurve;
using engine::ParticleSettings;

bool Emits(const ParticleSettings& s) {
    return s.rateOverTime > 0 ||
           std::ranges::any_of(s.bursts, [](const engine::ParticleBurst& b) { return b.count > 0; });
}

float CountedLifetime(const MinMaxCurve& c) {
    switch (c.mode) {
        case MinMaxCurve::Mode::Constant:
            return c.constant;
        case MinMaxCurve::Mode::TwoConstants:
            // The upper end is taken so that the longest-lived particle can finish: a range of 1
            // to 2 counts as 2.
            return c.constantMax;
        case MinMaxCurve::Mode::Curve:
            break;
    }
    return 0;
}

}  // namespace

float LongestStartLifetime(const engine::GameObject& root) {
    float longest = 0;
    for (const engine::ParticleSystem* ps : root.GetComponentsInChildren<engine::ParticleSystem>(false)) {
        if (Emits(ps->settings)) longest = std::max(longest, CountedLifetime(ps->settings.startLifetime));
    }
    return longest;
}

void BhvParticleBase::Awake() {
    // Measured once, so later changes to the particle settings do not alter the wait.
    particleMaxTime_ = LongestStartLifetime(*gameObject());
}

void BhvParticleBase::Play(std::string pool) {
    poolName = std::move(pool);
    // Activation comes before the routine starts, because the routine lives only while its object
    // is active.
    gameObject()->SetActive(true);
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(Run());
}

engine::Routine BhvParticleBase::Run() {
    co_await engine::WaitSeconds{delayPlayTime};
    if (auto* ps = GetComponent<engine::ParticleSystem>()) {
        ps->Play(true);
    } else {
        engine::log::Warn("BhvParticle '{}': no particle system on the object to play", gameObject()->Name());
    }
    co_await engine::WaitSeconds{particleMaxTime_};
    EndPlay();
}

}  // namespace zeph
