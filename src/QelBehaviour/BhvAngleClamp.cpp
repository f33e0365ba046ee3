/*
 * Wraps each listed angle to (-180, 180] before clamping, so 350 under a range of -30 to 30 stays
 * at -10 instead of jumping to 30.
 */
#include "QelBehaviour/BhvAngleClamp.h"

namespace zeph {

void BhvAngleClamp::LateUpdate() {
    engine::Transform* t = transform();
    engine::Vec3 e = t->LocalEulerAngles();
    for (const ClampData& c : clampData) {
        float* v = c.axis == ClampAxis::X ? &e.x : c.axis == ClampAxis::Z ? &e.z : &e.y;
        float w = WrapAngle(*v);
        if (w > c.clampEnd) w = c.clampEnd;
        if (w < c.clampStart) w = c.clampStart;
        *v = w;
    }
    t->SetLocalEulerAngles(e);
}

}  // namespace zeph
