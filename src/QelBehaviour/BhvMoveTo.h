#pragma once
// BhvMoveTo: moves its object toward a point or another object, speeding up to speedMax, and tells the
// scene (onFinishEvents) once within closeLimitRange. A step longer than what is left lands exactly on
// the target, so it never overshoots.

#include "QelBehaviour/BhvEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvMoveTo : public engine::ComponentT<BhvMoveTo> {
  public:
    engine::Handle<engine::GameObject> targetObject;
    engine::Vec3 targetPos;
    bool _isRunning = false;
    bool activeAtStart = false;
    float speed = 1.0f;
    float speedMax = 1.0f;
    float acceleration = 0.0f;
    bool isRotateToTarget = true;
    float closeLimitRange = 0.1f;
    // Keep following after arrival; onFinishEvents then fires every frame spent within range.
    bool followForever = false;
    BhvEvent onFinishEvents;

    static void RegisterMethods(engine::MethodTable<BhvMoveTo>& t);

    void Start() override;
    void Update() override;

    void setSpeed(float speed = 200.0f, float speedMax = 500.0f, float accel = 500.0f);
    void MoveToObject(engine::GameObject* gameObject);
    void MoveTo(engine::Vec3 position);
    void Stop() { _isRunning = false; }
    void UpdateTarget();
    void OnComplete() { onFinishEvents.Invoke(); }
};

}  // namespace zeph
