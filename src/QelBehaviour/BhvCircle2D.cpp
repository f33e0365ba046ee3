/*
 * Overwrites the local position and rotation of the children on every update, so field changes
 * show on the next one.
 */
#include "QelBehaviour/BhvCircle2D.h"

#include "QelBehaviour/MotionMath.h"

#include <cmath>

namespace zeph {

using engine::Vec3;

void BhvCircle2D::Update() {
    engine::Transform* t = transform();
    const int n = t->ChildCount();
    // Without this return the integer division below would divide by zero.
    if (n == 0) return;
    constexpr float kDegToRad = 0.017453292519943295f;
    // Seven children get 51 degrees each: the last sits at 306, leaving 54 before the first.
    const int step = 360 / n;
    for (int k = 0; k < n; ++k) {
        engine::Transform* child = t->GetChild(k);
        const float a = (offsetAngle + static_cast<float>(step * k)) * kDegToRad;
        const Vec3 p{std::cos(a) * radius, 0, std::sin(a) * radius};
        child->SetLocalPosition(p);
        const float theta = lookAtToPivot ? bhv::SignedAngle(Vec3::Forward(), p, Vec3::Up()) : 0.0f;
        child->SetLocalEulerAngles({0, theta, 0});
    }
}

}  // namespace zeph
