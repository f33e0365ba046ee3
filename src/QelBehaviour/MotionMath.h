#pragma once
// Rotation helpers the motion and layout behaviours share: look rotations, axis turns and direction
// interpolation, in the engine's conventions (degrees, +z forward, +y up).

#include "engine/core/Math.h"

namespace zeph::bhv {

using engine::Quat;
using engine::Vec3;

// Remainder with the sign of x (C fmod), in float.
[[nodiscard]] float FloatMod(float x, float y);
// The rotation whose forward axis is `forward` and whose up axis leans toward `up`. A zero forward gives
// the identity; a forward along `up` turns from +z without twisting.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
// The shortest rotation that takes direction `from` onto direction `to`.
[[nodiscard]] Quat FromToRotation(Vec3 from, Vec3 to);
// Turns direction `from` toward `to` by the fraction t (0..1) of the angle between them; the length
// goes linearly from |from| to |to|. Opposite directions turn about an axis perpendicular to `from`.
[[nodiscard]] Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Angle in degrees from `from` to `to` about `axis` (positive when the turn follows the axis).
[[nodiscard]] float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
// A unit vector perpendicular to `v` (any one).
[[nodiscard]] Vec3 Perpendicular(Vec3 v);

}  // namespace zeph::bhv
