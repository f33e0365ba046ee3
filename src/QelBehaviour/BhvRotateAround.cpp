/*
 * Orbits the object about the pivot's current position and turns its rotation by the same step, so
 * it keeps the same side toward the pivot.
 */
#include "QelBehaviour/BhvRotateAround.h"

#include "engine/time/Time.h"

namespace zeph {

using engine::Quat;
using engine::Vec3;

void BhvRotateAround::Update() {
    engine::Transform* p = pivot.Get();
    if (!p) return;
    const Vec3 axis = rotateAxis.Normalized();
    // The default axis is zero and gives nothing to turn about, so the object stays still.
    if (axis.SqrMagnitude() == 0.0f) return;
    const Quat turn = Quat::AngleAxis(speed * engine::Time::DeltaTime(), axis);
    engine::Transform* t = transform();
    const Vec3 centre = p->Position();
    t->SetPosition(centre + turn * (t->Position() - centre));
    t->SetRotation(turn * t->Rotation());
}

}  // namespace zeph
