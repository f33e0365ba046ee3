#pragma once
// UIRBFlyItem: the emitter of the flying rewards (coins, banknotes). A burst places copies of one template
// at a start point one after another, scatters them, flies them to a target, shrinks them and hands them
// back, calling back as each one arrives and once more for the last. Spare copies wait inactive under the
// emitter, so repeated bursts make no new objects. The cash layer's red-bag controller drives it.
//
// The start fill (template, its scale, the spare copies) runs when the component wakes: a builder sets
// cloneObject, isPool and initCacheSize on an inactive object, or adds the template child first.
// Positions are world positions; under a UI canvas those are screen positions, and copies with a rect
// transform are moved through it so that the canvas keeps them where the flight put them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMotion.h"
#include "engine/tween/TweenValues.h"

#include <functional>
#include <vector>

namespace zeph {

class UIRBFlyItem : public engine::ComponentT<UIRBFlyItem> {
  public:
    enum class SpawnType { Liner = 0, Explode = 1, Drop = 2 };
    enum class MoveType { Liner = 0, JumpTo = 1 };

    using EmitCallback = std::function<void(engine::GameObject* copy, int index, int count)>;
    using CopyCallback = std::function<void(engine::GameObject* copy)>;

    void Awake() override;

    // Stores the callback (empty clears it), both positions, the count and the duration, then bursts.
    void Emit(engine::Vec3 startPos, engine::Vec3 targetPos, int count, float duration,
              EmitCallback onParticleEmit);
    // Stores the target and bursts from the stored start.
    void Emit(engine::Vec3 targetPos, int count, float duration);
    // From the emitter's own position to targetObject's (or the origin without one).
    void Emit(int count, float duration);

    // A copy placed like the template and sized by the game canvas.
    engine::GameObject* TakeItem();
    // Back to the spare stack; a non-pooling emitter destroys itself instead.
    void RecycleItem(engine::GameObject* copy);

    engine::Handle<engine::GameObject> cloneObject;
    bool isPool = false;
    int initCacheSize = 5;
    std::vector<engine::Handle<engine::GameObject>> freeItems;  // a stack: the back is the top
    engine::Vec3 startPosition{};
    engine::Vec3 targetPosition{};
    engine::Handle<engine::GameObject> targetObject;
    int emitCount = 10;
    float emitTime = 0.05f;
    float duration = 1.0f;
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    EmitCallback onParticleEmit;
    CopyCallback onActEnd;
    CopyCallback onAllActEnd;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;
    engine::Vec3 templateScale{1, 1, 1};

  private:
    // One copy in the air: what its tweens read and write, kept here so that their callbacks name only
    // the emitter and a slot, which std::function holds without allocating. A slot whose copy is gone
    // is free.
    struct CopyFlight {
        engine::Handle<engine::GameObject> copy;
        int burst = 0;
        engine::Vec3 originScale{};
        engine::TweenVec3 hopFrom{};  // where the running hop started
        engine::TweenVec3 hopTo[2]{};
        engine::JumpSettings hop[2]{};
    };
    // The hop to the scatter point (Drop) and the hop to the target.
    enum Hop { kScatterHop = 0, kTargetHop = 1 };

    engine::Routine Burst(int count, float flightTime);
    void StartMotion(engine::GameObject* copy, int index, int count, float flightTime,
                     engine::Vec3 originScale, int burst);
    engine::Tween HopTo(int slot, Hop hop, engine::Vec3 end, float power, float seconds);
    int TakeFlightSlot();
    void Arrive(int slot);
    [[nodiscard]] bool BurstInAir(int burst) const;
    engine::GameObject* MakeCopy();

    std::vector<CopyFlight> flights_;
    std::vector<int> emittingBursts_;  // bursts whose routine may still start copies
    int lastBurst_ = 0;
};

}  // namespace zeph
