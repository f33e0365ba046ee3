#pragma once
// A contact or trigger event as the receiving body sees it: its own collider first, the other second.
// Events are gathered during PhysicsWorld::Step and delivered after it returns.

#include "engine/physics/PhysicsHandles.h"

#include <box2d/b2_math.h>

#include <functional>

namespace zeph::engine {

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase = ContactPhase::Enter;
    bool isTrigger = false;  // either collider is a trigger
    ColliderHandle collider;
    BodyHandle body;
    ColliderHandle otherCollider;  // may read invalid in an exit: the other was destroyed
    BodyHandle otherBody;
    // Kept from when the event was gathered, so an exit caused by destruction still says who left.
    void* otherBodyUserData = nullptr;
    void* otherColliderUserData = nullptr;
    // Solid contacts on enter: the mean contact point and the normal from this collider to the other.
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
};

using ContactCallback = std::function<void(const ContactEvent&)>;

}  // namespace zeph::engine
