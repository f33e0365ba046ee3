/*
 * Steers and moves the object one step per frame. The Track overloads with arguments choose a
 * target and set isTracking, Update drops a target that is gone or inactive, and Track()
 * accelerates, turns, moves and tests for a hit. targetPosition follows a live target and keeps
 * its last place afterwards, so a step has a point to aim at.
 */
#include "QelBehaviour/BhvTrackTo.h"

#include "QelBehaviour/MotionMath.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace zeph {

using engine::Vec3;

void BhvTrackTo::Track(engine::GameObject* obj, float newSpeed, float newRadian) {
    // A null object leaves the target empty, so the next Update cancels the track.
    target = obj ? obj->transform() : nullptr;
    speed = newSpeed;
    radian = newRadian;
    isTracking = true;
}

void BhvTrackTo::Track(engine::GameObject* obj) {
    target = obj ? obj->transform() : nullptr;
    isTracking = true;
}

void BhvTrackTo::Track(engine::Transform* newTarget) {
    target = newTarget;
    isTracking = true;
}

void BhvTrackTo::Track(Vec3 position) {
    target.Reset();
    targetPosition = position;
    isTracking = true;
}

void BhvTrackTo::Stop() {
    target.Reset();
    // A later Track without a speed argument therefore starts from rest and builds up by accel;
    // CancelTrack keeps the speed.
    speed = 0.0f;
    isTracking = false;
}

void BhvTrackTo::CancelTrack(bool invoke) {
    target.Reset();
    isTracking = false;
    if (invoke && onCancelTarget) onCancelTarget();
}

void BhvTrackTo::Update() {
    if (!isTracking) return;
    if (engine::Transform* t = target.Get(); t && !t->gameObject()->ActiveInHierarchy()) target.Reset();
    if (!target) {
        // Cleared before the callback, so that a new Track begun inside it stays in force.
        isTracking = false;
        if (onCancelTarget) onCancelTarget();
    }
    Track();
}

void BhvTrackTo::Track() {
    const float dt = engine::Time::DeltaTime();
    if (engine::Transform* t = target.Get()) targetPosition = t->Position();
    // A starting speed above maxSpeed is cut to it in the first step.
    speed = std::min(speed + accel * dt, maxSpeed);
    engine::Transform* self = transform();
    const Vec3 position = self->Position();
    const Vec3 toTarget = targetPosition - position;
    const float d = toTarget.Magnitude();
    // On the target there is no direction to turn to (and radian / d would be infinite): keep heading.
    if (d >= 1e-5f) {
        // With radian 1, a target 4 away gets a quarter of the remaining turn this step; at
        // distance 1 or less it gets the whole turn.
        const float fraction = std::clamp(radian / d, 0.0f, 1.0f);
        const Vec3 heading = mode2d ? self->Up() : self->Forward();
        const Vec3 turned = bhv::Slerp(heading, toTarget, fraction);
        if (mode2d) {
            self->SetRotation(bhv::FromToRotation(Vec3::Up(), turned));
        } else {
            self->SetRotation(bhv::LookRotation(turned));
        }
    }
    // Read again after the rotation, so the move follows the new heading.
    const Vec3 axis = mode2d ? self->Up() : self->Forward();
    self->SetPosition(position + axis * (speed * dt));
    if (Vec3::Distance(self->Position(), targetPosition) < 0.5f) {
        isTracking = false;
        if (onHitTarget) onHitTarget();
    }
}

}  // namespace zeph
