#pragma once
// The one transform tween of the widget kit that the engine's shortcuts do not give: a turn between two
// given sets of Euler angles. The engine's rotation shortcuts read their start from the rotation, which
// cannot tell 0 from 360 degrees; a pop-up that spins in from a pose needs the angles as written.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace zeph::qelui {

// Euler angles tweened as plain numbers, so that a turn beyond 360 degrees runs through the full angle.
inline engine::Tween LocalRotateTo(engine::Transform* t, engine::Vec3 from, engine::Vec3 to, float duration) {
    return engine::Tween::Number(
               0.0f, 1.0f, duration,
               [t, from, to](float p) { t->SetLocalEulerAngles(engine::Vec3::Lerp(from, to, p)); })
        .SetLink(t->Watch());
}

}  // namespace zeph::qelui
