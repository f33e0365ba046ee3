/*
 * Collects the settings of an image emitter in public fields with defaults and offers three ways
 * to start it. Callers pick an Emit overload by what they pass: an end point, neither point, or
 * both points with a callback. FlyToDelay returns a Routine, so it is a coroutine that has to be
 * started as one.
 */
#pragma once
// Flying images: UIImageFlyTo emits pooled images (coins, stars) at a point, spreads them and flies them
// one by one to a target.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeph {

// A forward declaration is enough here, because the class holds only a Handle to the pool.
class BhvEasyPool;

class UIImageFlyTo : public engine::ComponentT<UIImageFlyTo> {
  public:
    // The numbers are written out, so moving a name within the list leaves its value as it is.
    enum class SpawnType { Liner = 0, Explode = 1, Drop = 2 };
    enum class MoveType { Liner = 0, JumpTo = 1 };
    using EmitCallback = std::function<void(engine::GameObject*, int, int)>;

    engine::Handle<BhvEasyPool> bhvEasyPool;
    engine::Vec3 startPosition;
    engine::Vec3 targetPosition;
    engine::Handle<engine::GameObject> targetObject;
    int emitCount = 10;
    float emitTime = 0.05f;
    float duration = 1;
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    bool burstMode = true;
    EmitCallback onParticleEmit;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;

    void Awake() override;
    void Emit(engine::Vec3 endPos, int count, float flightTime);
    void Emit(int count, float flightTime);
    void Emit(engine::Vec3 startPos, engine::Vec3 endPos, int count, float flightTime, EmitCallback callback);
    engine::Routine FlyToDelay(int count, float flightTime);
};

}  // namespace zeph
