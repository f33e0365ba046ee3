#pragma once
// Handles to the bodies and colliders of a PhysicsWorld. A handle names a slot and the generation the slot
// had when the object was made, so a handle to a destroyed object reads invalid even after its slot is
// reused.

#include <cstdint>

namespace zeph::engine {

struct BodyHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never handed out: a default handle is always invalid
    friend bool operator==(BodyHandle, BodyHandle) = default;
};

struct ColliderHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(ColliderHandle, ColliderHandle) = default;
};

}  // namespace zeph::engine
