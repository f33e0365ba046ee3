/*
 * Runs a move as a flag plus a target point, which is refreshed from the target object on each
 * update while that object exists. Update then adjusts the speed, checks for arrival, takes the
 * step and turns the object, in that order.
 */
#include "QelBehaviour/BhvMoveTo.h"

#include "QelBehaviour/MotionMath.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace zeph {

using engine::Vec3;

void BhvMoveTo::RegisterMethods(engine::MethodTable<BhvMoveTo>& t) {
    t.Add("Stop", &BhvMoveTo::Stop);
    t.Add("OnComplete", &BhvMoveTo::OnComplete);
}

void BhvMoveTo::Start() {
    if (activeAtStart) _isRunning = true;
}

void BhvMoveTo::setSpeed(float newSpeed, float newSpeedMax, float accel) {
    speed = newSpeed;
    speedMax = newSpeedMax;
    acceleration = accel;
}

void BhvMoveTo::MoveToObject(engine::GameObject* go) {
    targetObject = go;
    _isRunning = true;
}

void BhvMoveTo::MoveTo(Vec3 position) {
    // Without this reset, UpdateTarget would overwrite the given point with the old object's
    // position.
    targetObject.Reset();
    targetPos = position;
    _isRunning = true;
}

void BhvMoveTo::UpdateTarget() {
    // When the object is gone, the last known position stays the target.
    if (engine::GameObject* go = targetObject.Get()) targetPos = go->transform()->Position();
}

void BhvMoveTo::Update() {
    if (!_isRunning) return;
    const float dt = engine::Time::DeltaTime();
    UpdateTarget();
    speed = std::clamp(speed + acceleration * dt, 0.0f, speedMax);
    engine::Transform* t = transform();
    const Vec3 position = t->Position();
    const float d = Vec3::Distance(position, targetPos);
    if (d < closeLimitRange) {
        // Cleared before the event, so a listener that calls MoveTo leaves the new move running.
        if (!followForever) _isRunning = false;
        OnComplete();
    }
    if (dt == 0.0f || speed == 0.0f) return;
    const float s = speed * dt;
    // The first case also covers a distance of 0, which must not reach the division. With 2 units
    // left and a step of 0.5, the move covers a quarter of the way.
    const Vec3 next = d <= s ? targetPos : position + (targetPos - position) * (s / d);
    t->SetPosition(next);
    // On the target there is no direction to look along; the heading is kept.
    const Vec3 look = targetPos - next;
    if (isRotateToTarget && look.Magnitude() >= 1e-5f) t->SetRotation(bhv::LookRotation(look));
}

}  // namespace zeph
