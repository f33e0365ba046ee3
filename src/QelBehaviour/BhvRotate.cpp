/*
 * Turns the object each frame by its angular speed times the frame time, so the rate does not
 * depend on the frame rate.
 */
#include "QelBehaviour/BhvRotate.h"

#include "engine/time/Time.h"

namespace zeph {

using engine::Quat;

using engine::Vec3;

void BhvRotate::Update() {
    const Quat turn = Quat::Euler(angle * engine::Time::DeltaTime());
    engine::Transform* t = transform();
    if (space == Space::Self) {
        // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
        // about the fixed world axes.
        t->SetLocalRotation(t->LocalRotation() * turn);
    } else {
        t->SetRotation(turn * t->Rotation());
    }
}

}  // namespace zeph
