/*
 * Places the children in world space around the layout's position, so the layout's own rotation
 * does not tilt the circle.
 */
#include "QelBehaviour/BhvCircleLayout.h"

#include "QelBehaviour/MotionMath.h"

namespace zeph {

using engine::Quat;
using engine::Vec3;

void BhvCircleLayout::Execute() {
    engine::Transform* t = transform();
    const int n = t->ChildCount();
    if (n == 0) return;
    // With AverageFill, four children are 90 degrees apart; FixedStep ignores the count, so the
    // row may leave a gap or run past a full turn.
    const float step = mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(n);
    const bool flat = circleAxis == CircleAxis::Horizontal;
    const Vec3 axis = flat ? Vec3::Up() : Vec3::Forward();
    const Vec3 base = flat ? Vec3::Forward() : Vec3::Up();
    const Vec3 centre = t->Position();
    for (int k = 0; k < n; ++k) {
        engine::Transform* child = t->GetChild(k);
        const Vec3 dir = Quat::AngleAxis(step * static_cast<float>(k) + offset, axis) * base;
        child->SetPosition(centre + dir * radius);
        if (lookAtToPivot) child->SetRotation(bhv::LookRotation(dir));
    }
}

}  // namespace zeph
