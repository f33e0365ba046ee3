#include "engine/particles/ParticleSystem.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zeph::engine {
namespace {

// Emission instants that land within this much of a step boundary count as inside the step that ends
// there, so float drift in frame times neither drops nor doubles a particle.
constexpr double kBoundaryEpsilon = 1e-6;
// Simulate advances in steps no longer than this, like frames would.
constexpr double kSimulateStep = 1.0 / 30.0;
constexpr double kSimulateMaxSteps = 100000.0;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// A point and direction of emission in the emitter's local space.
void SampleShape(const ParticleShape& shape, Vec3& position, Vec3& direction) {
    switch (shape.type) {
        case ParticleShapeType::Point:
            position = {};
            direction = Vec3::Up();
            return;
        case ParticleShapeType::Edge: {
            const float u = Random::Range(-1.0f, 1.0f);
            position = {u * shape.radius, 0.0f};
            direction = Vec3::Up();
            return;
        }
        case ParticleShapeType::Circle: {
            const float angle = Random::Value() * shape.arc * kDegToRad;
            const float distance = std::sqrt(Random::Value()) * shape.radius;
            direction = {std::cos(angle), std::sin(angle)};
            position = direction * distance;
            return;
        }
        case ParticleShapeType::Cone: {
            // The spread grows with the distance from the axis, as on the rim of a real cone.
            const float u = Random::Range(-1.0f, 1.0f);
            const float tilt = u * shape.angle * kDegToRad;
            position = {u * shape.radius, 0.0f};
            direction = {std::sin(tilt), std::cos(tilt)};
            return;
        }
    }
}

float DrawIf(bool needed) {
    return needed ? Random::Value() : 0.0f;
}

}  // namespace

// ---- control

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    // Inactive children are included so that they are already playing when they are shown.
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior stopBehavior) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->StopSelf(stopBehavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->count_ = 0;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    if (!(seconds >= 0.0f)) {
        log::Warn("ParticleSystem '{}': Simulate needs a time of 0 or more, got {}", gameObject()->Name(),
                  seconds);
        return;
    }
    std::vector<Handle<ParticleSystem>> targets;
    for (ParticleSystem* ps : Targets(withChildren)) targets.emplace_back(ps);
    const double step = std::max(kSimulateStep, static_cast<double>(seconds) / kSimulateMaxSteps);
    for (const Handle<ParticleSystem>& h : targets) {
        ParticleSystem* ps = h.Get();
        if (!ps) continue;
        if (restart) {
            ps->count_ = 0;
            ps->playing_ = false;
            ps->emitting_ = false;
            ps->PlaySelf();
        }
        const LifeWatch watch = ps->Watch();
        // A stop action may take the system (or its object) away in the middle.
        for (double left = seconds; left > 0.0 && watch.Alive(); left -= step) {
            ps->Advance(static_cast<float>(std::min(left, step)));
        }
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || count_ > 0) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (ps->emitting_ || ps->count_ > 0) return true;
    }
    return false;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings.simulationSpace == ParticleSimulationSpace::Local
               ? transform()->TransformPoint(p.position)
               : p.position;
}

void ParticleSystem::PlaySelf() {
    EnsurePool();
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    stopActionPending_ = true;
    cycleTime_ = 0.0;
    delayLeft_ = std::max(0.0f, settings.startDelay);
}

void ParticleSystem::StopSelf(ParticleStopBehavior stopBehavior) {
    emitting_ = false;
    playing_ = false;
    delayLeft_ = 0.0;
    if (stopBehavior == ParticleStopBehavior::StopEmittingAndClear) count_ = 0;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
    stopActionPending_ = false;
}

void ParticleSystem::Update() {
    Advance(Time::DeltaTime());
}

// ---- simulation

void ParticleSystem::EnsurePool() {
    const int wanted = std::clamp(settings.maxParticles, 0, ParticleSettings::kMaxParticlesLimit);
    if (wanted != settings.maxParticles) {
        log::Warn("ParticleSystem '{}': maxParticles {} is outside 0..{}; using {}", gameObject()->Name(),
                  settings.maxParticles, ParticleSettings::kMaxParticlesLimit, wanted);
        settings.maxParticles = wanted;
    }
    if (pool_.size() == static_cast<std::size_t>(wanted)) return;
    // A new vector rather than a resize, so that the capacity follows the setting down as well as up.
    std::vector<Particle> pool(static_cast<std::size_t>(wanted));
    count_ = std::min(count_, pool.size());
    std::copy_n(pool_.begin(), count_, pool.begin());
    pool_.swap(pool);
}

Vec3 ParticleSystem::GravityInSimulationSpace() const {
    const Vec3 g{0.0f, -ParticleSettings::kGravity * settings.gravityModifier, 0.0f};
    if (settings.simulationSpace == ParticleSimulationSpace::World) return g;
    return transform()->Rotation().Inverse() * g;
}

void ParticleSystem::Advance(float dt) {
    if (!(dt > 0.0f)) dt = 0.0f;
    EnsurePool();
    const Vec3 gravity = GravityInSimulationSpace();
    AgeParticles(dt, gravity);

    if (emitting_) {
        double remaining = dt;
        if (delayLeft_ > 0.0) {
            const double used = std::min(delayLeft_, remaining);
            delayLeft_ -= used;
            remaining -= used;
        }
        if (delayLeft_ <= 0.0) {
            spawnBudget_ = static_cast<int>(pool_.size()) * 4 + 64;
            const double duration = std::max(settings.duration, ParticleSettings::kMinDuration);
            // Each pass covers the rest of one cycle; a long step may run through several.
            for (int pass = 0; pass < 100000; ++pass) {
                const double a = std::min(cycleTime_, duration);
                const double b = std::min(a + remaining, duration);
                remaining -= b - a;
                EmitRange(a, b, remaining, gravity);
                cycleTime_ = b;
                if (b < duration) break;
                if (!settings.loop) {
                    emitting_ = false;
                    break;
                }
                cycleTime_ = 0.0;
                if (remaining <= 0.0) break;
            }
        }
    }
    FinishIfDone();
}

void ParticleSystem::AgeParticles(float dt, Vec3 gravity) {
    for (std::size_t i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = pool_[--count_];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ApplyLifetimeLook(p);
        ++i;
    }
}

void ParticleSystem::EmitRange(double a, double b, double ageAfter, Vec3 gravity) {
    // Rate: the k-th particle of a cycle is due at k / rate (k from 1).
    // Capped so that the instant counts stay well inside 64 bits; the spawn budget binds long before.
    const double rate = std::min(static_cast<double>(settings.rateOverTime), 1e9);
    if (rate > 0.0) {
        const auto due = [rate](double t) {
            return static_cast<std::int64_t>(std::floor(rate * t + kBoundaryEpsilon));
        };
        std::int64_t first = due(a) + 1;
        const std::int64_t last = due(b);
        // Past the budget only the latest emissions matter: the earlier ones would be the first to die.
        first = std::max(first, last - static_cast<std::int64_t>(spawnBudget_) + 1);
        for (std::int64_t k = first; k <= last; ++k) {
            const double at = std::clamp(static_cast<double>(k) / rate, a, b);
            Spawn(at, static_cast<float>(b - at + ageAfter), gravity);
        }
    }

    // Bursts: a burst instant belongs to the step [a, b) it falls in, so one at the very end of a cycle
    // is the next cycle's start and never fires twice.
    for (const ParticleBurst& burst : settings.bursts) {
        if (burst.count <= 0) continue;
        std::int64_t cFirst = 0;
        std::int64_t cLast = 0;
        if (burst.interval > 0.0f) {
            const double span = burst.interval;
            cFirst = static_cast<std::int64_t>(std::ceil((a - kBoundaryEpsilon - burst.time) / span));
            cLast = static_cast<std::int64_t>(std::ceil((b - kBoundaryEpsilon - burst.time) / span)) - 1;
            cFirst = std::max<std::int64_t>(cFirst, 0);
            if (burst.cycles > 0) cLast = std::min<std::int64_t>(cLast, burst.cycles - 1);
        } else {
            // Without an interval every cycle falls at the same moment.
            const double t = burst.time + kBoundaryEpsilon;
            if (t < a || t >= b) continue;
            cLast = burst.cycles > 0 ? burst.cycles - 1 : 0;
        }
        cFirst = std::max(cFirst, cLast - static_cast<std::int64_t>(spawnBudget_) + 1);
        for (std::int64_t c = cFirst; c <= cLast && spawnBudget_ > 0; ++c) {
            const double at =
                std::clamp(burst.time + static_cast<double>(c) * std::max(0.0f, burst.interval), a, b);
            for (int n = 0; n < burst.count && spawnBudget_ > 0; ++n) {
                Spawn(at, static_cast<float>(b - at + ageAfter), gravity);
            }
        }
    }
}

void ParticleSystem::Spawn(double emitTime, float age, Vec3 gravity) {
    if (spawnBudget_ <= 0) return;
    --spawnBudget_;
    if (count_ >= pool_.size()) return;

    const ParticleSettings& s = settings;
    const float t01 = static_cast<float>(emitTime / std::max(s.duration, ParticleSettings::kMinDuration));
    // Every draw is made before any particle is dropped, so one emission always uses the same draws.
    const float lifetime = s.startLifetime.Evaluate(t01, DrawIf(s.startLifetime.NeedsRandom()));
    const float speed = s.startSpeed.Evaluate(t01, DrawIf(s.startSpeed.NeedsRandom()));
    const float size = s.startSize.Evaluate(t01, DrawIf(s.startSize.NeedsRandom()));
    const float rotation = s.startRotation.Evaluate(t01, DrawIf(s.startRotation.NeedsRandom()));
    const ParticleColor color = s.startColor.Evaluate(DrawIf(s.startColor.NeedsRandom()));
    Vec3 position, direction;
    SampleShape(s.shape, position, direction);

    if (!(lifetime > 0.0f) || age >= lifetime) return;
    if (s.simulationSpace == ParticleSimulationSpace::World) {
        position = transform()->TransformPoint(position);
        direction = transform()->TransformDirection(direction);
    }
    Particle& p = pool_[count_++];
    const Vec3 v0 = direction * speed;
    // Emitted part-way through the step: it has already lived `age` seconds of it.
    p.position = position + v0 * age + gravity * (0.5f * age * age);
    p.velocity = v0 + gravity * age;
    p.rotation = rotation;
    p.startSize = size;
    p.startColor = color;
    p.age = age;
    p.lifetime = lifetime;
    ApplyLifetimeLook(p);
}

void ParticleSystem::ApplyLifetimeLook(Particle& p) const {
    const float t = p.age / p.lifetime;
    p.size = settings.sizeOverLifetime.enabled ? p.startSize * settings.sizeOverLifetime.curve.Evaluate(t)
                                               : p.startSize;
    p.color = settings.colorOverLifetime.enabled
                  ? p.startColor * settings.colorOverLifetime.gradient.Evaluate(t)
                  : p.startColor;
}

void ParticleSystem::FinishIfDone() {
    if (emitting_ || count_ > 0) return;
    playing_ = false;
    if (!stopActionPending_) return;
    stopActionPending_ = false;
    // Nothing of this system is touched after the action: a receiver may destroy it on the spot.
    switch (settings.stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Destroy(gameObject());
            break;
        case ParticleStopAction::Callback:
            gameObject()->SendMessage("OnParticleSystemStopped", {}, SendMessageOptions::DontRequireReceiver);
            break;
    }
}

}  // namespace zeph::engine
