#pragma once
// Settings for a new rigid body of a PhysicsWorld; the defaults make a simulated dynamic body at the origin.

#include <box2d/b2_math.h>

namespace zeph::engine {

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
    BodyType type = BodyType::Dynamic;
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;  // radians
    b2Vec2 linearVelocity{0.0f, 0.0f};
    float angularVelocity = 0.0f;  // radians per second
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    bool fixedRotation = false;
    bool bullet = false;    // continuous collision against other moving bodies too
    bool simulated = true;  // false: no contacts, no queries, no motion
    void* userData = nullptr;
};

}  // namespace zeph::engine
