#pragma once
// What BhvParticle and RBBhvParticle share: an effect object that plays its own particle system after a
// delay and, once its longest particle lifetime has passed, ends by its type's end action. The play is a
// routine of the object, so deactivating or destroying the object first ends it without the end action.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace zeph {

// The longest start lifetime among the active particle systems at or below `root` whose emission is on. The
// engine's systems have no emission switch: a system is counted when it can emit at all (a rate above 0
// or a burst of at least one particle). A constant lifetime counts with its value, a range with its
// upper end, a curve as 0; 0 when no system counts.
[[nodiscard]] float LongestStartLifetime(const engine::GameObject& root);

class BhvParticleBase : public engine::ComponentT<BhvParticleBase> {
  public:
    // End action by value; what each value does is the concrete type's.
    int particleType = 1;
    float delayPlayTime = 0;  // scaled seconds before the system plays
    std::string poolName;

    // How long the effect runs once it has started playing; measured when the component wakes.
    [[nodiscard]] float particleMaxTime() const { return particleMaxTime_; }

    void Awake() override;

    // Activates the object, then waits delayPlayTime, plays the object's own system with its children,
    // waits particleMaxTime and ends. A Play during a play starts the wait afresh instead of letting the
    // earlier play end the object part-way through the later one.
    void Play(std::string pool);

  protected:
    virtual void EndPlay() = 0;

  private:
    engine::Routine Run();

    float particleMaxTime_ = 0;
    engine::RoutineHandle running_;
};

}  // namespace zeph
