#pragma once
// A particle emitter as a component: it emits, moves and ages particles each frame from its settings
// and exposes the live ones (position, size, colour, rotation) for a renderer to read. Simulation only:
// drawing is the renderer's job. Particles live in a flat pool sized by maxParticles, so a warm system
// allocates nothing per particle. Randomness comes from the engine's Random, so a seeded run repeats.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSettings.h"

#include <cstddef>
#include <span>
#include <vector>

namespace zeph::engine {

struct Particle {
    Vec3 position;  // in the simulation space (see ParticleSystem::WorldPosition)
    Vec3 velocity;
    float rotation = 0.0f;  // degrees about z
    float startSize = 1.0f;
    float size = 1.0f;  // start size times size over lifetime
    ParticleColor startColor;
    ParticleColor color;  // start colour times colour over lifetime
    float age = 0.0f;
    float lifetime = 1.0f;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public ComponentT<ParticleSystem> {
  public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    ParticleSettings settings;

    // Starts a new cycle from time 0 (after the start delay), keeping live particles. A system that is
    // already emitting carries on. withChildren: every particle system below this object as well.
    void Play(bool withChildren = true);
    // Ends emission; live particles finish their lives unless the behaviour clears them.
    void Stop(bool withChildren = true,
              ParticleStopBehavior stopBehavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle; emission goes on.
    void Clear(bool withChildren = true);
    // Advances by `seconds` now, as that much frame time would. With restart, clears and starts from
    // time 0 first; otherwise the system moves on from where it is.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    // Between Play and the moment it stops (Stop, or the end of a cycle that does not loop once its
    // last particle has died).
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsEmitting() const { return emitting_; }
    // Emitting (start delay included) or still has live particles.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int particleCount() const { return static_cast<int>(count_); }

    [[nodiscard]] std::span<const Particle> Particles() const { return {pool_.data(), count_}; }
    [[nodiscard]] Vec3 WorldPosition(const Particle& p) const;
    // The pool's size: it changes only when settings.maxParticles does.
    [[nodiscard]] std::size_t PoolCapacity() const { return pool_.capacity(); }

    // Deactivating ends the play without a stop action (it did not run its course) and drops the particles,
    // so that a pooled effect shown again starts afresh.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior stopBehavior);
    void Advance(float dt);
    void EnsurePool();
    [[nodiscard]] Vec3 GravityInSimulationSpace() const;
    void AgeParticles(float dt, Vec3 gravity);
    // Emission over [a, b] of the current cycle; `ageAfter` is the part of the step that follows b.
    void EmitRange(double a, double b, double ageAfter, Vec3 gravity);
    void Spawn(double emitTime, float age, Vec3 gravity);
    void ApplyLifetimeLook(Particle& p) const;
    void FinishIfDone();

    std::vector<Particle> pool_;
    std::size_t count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopActionPending_ = false;
    double cycleTime_ = 0.0;
    double delayLeft_ = 0.0;
    int spawnBudget_ = 0;  // bounds the spawn attempts of one step, whatever the settings say
};

}  // namespace zeph::engine
