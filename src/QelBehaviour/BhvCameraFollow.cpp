/*
 * Steers a camera behind a target held through a handle, so a target that has gone simply stops
 * the motion. Each LateUpdate turns the two speed fields into one blend factor, applies it to the
 * angles and then to the position. SetLookAtDelay and SetRotateSpeedUp change a field at once and
 * leave the reset to an Invoke by method name, which is why both reset methods are registered.
 */
#include "QelBehaviour/BhvCameraFollow.h"

#include "QelBehaviour/MotionMath.h"
#include "engine/core/Math.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace zeph {

using engine::Quat;
using engine::Vec3;

void BhvCameraFollow::RegisterMethods(engine::MethodTable<BhvCameraFollow>& t) {
    t.Add("SetLookAtDefault", &BhvCameraFollow::SetLookAtDefault);
    t.Add("SetRotateLerpDefault", &BhvCameraFollow::SetRotateLerpDefault);
}

void BhvCameraFollow::Start() {
    // Only ever switches following on, so a Follow made before Start stays in force.
    if (followAtStart && followTarget) isFollow = true;
}

void BhvCameraFollow::Follow(engine::Transform* target, Vec3 offset) {
    followTarget = target;
    pinOffset = offset;
    isFollow = true;
}

void BhvCameraFollow::UnFollow() {
    followTarget.Reset();
    pinOffset = {};
    isFollow = false;
}

Vec3 BhvCameraFollow::GoalPosition() const {
    const engine::Transform* t = followTarget.Get();
    if (!t) return transform()->Position();
    // Only the yaw turns the offset; a target that pitches or rolls does not swing the camera
    // around it.
    const Quat heading = Quat::AngleAxis(t->EulerAngles().y, Vec3::Up());
    return t->Position() + heading * pinOffset;
}

void BhvCameraFollow::ForceSetPostion() {
    if (followTarget) transform()->SetPosition(GoalPosition());
}

void BhvCameraFollow::SetLookAtDelay(float time) {
    isLookAt = true;
    Invoke("SetLookAtDefault", time);
}

void BhvCameraFollow::SetRotateSpeedUp(float time) {
    followLerpSpeedPlus = 5.0f;
    Invoke("SetRotateLerpDefault", time);
}

void BhvCameraFollow::LateUpdate() {
    engine::Transform* target = followTarget.Get();
    if (!isFollow || !target) return;
    const float k = followLerpSpeed * followLerpSpeedPlus;
    // The upper bound stops a long frame from overshooting: speeds 2 and 5 over 0.2 s give 2,
    // which is cut to 1 and lands on the goal.
    const float t = std::clamp(k * engine::Time::DeltaTime(), 0.0f, 1.0f);
    engine::Transform* self = transform();
    if (isLookAt) {
        const Vec3 look = target->Position() - self->Position();
        if (look.Magnitude() >= 1e-5f) self->SetRotation(bhv::LookRotation(look, Vec3::Up()));
    } else {
        const Vec3 e = self->EulerAngles();
        const float goalYaw = bhv::LookRotation(target->Forward(), Vec3::Up()).EulerAngles().y;
        self->SetEulerAngles({e.x + engine::DeltaAngle(e.x, defaultRotation.x) * t,
                              e.y + engine::DeltaAngle(e.y, goalYaw) * t,
                              e.z + engine::DeltaAngle(e.z, defaultRotation.z) * t});
    }
    self->SetPosition(Vec3::Lerp(self->Position(), GoalPosition(), t));
}

}  // namespace zeph
