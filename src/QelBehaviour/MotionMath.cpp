/*
 * Builds rotations and vector blends from directions. LookRotation goes through FromBasis, and
 * falls back on FromToRotation when its up vector is no help; FromToRotation and Slerp take an
 * axis from Perpendicular when the directions are opposite. Inputs need not be unit length, and
 * near-zero ones get a defined result in place of a division by zero.
 */
#include "QelBehaviour/MotionMath.h"

#include <algorithm>
#include <cmath>

namespace zeph::bhv {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kEpsilon = 1e-6f;

// The three vectors must be unit length and at right angles to each other.
Quat FromBasis(Vec3 r, Vec3 u, Vec3 f) {
    // Rotation matrix with columns r, u, f to a quaternion (Shepperd's method).
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // The trace is 4w² - 1, so a positive one means w is large enough to divide by. For the
    // identity it is 3, s is 4 and w is 1. The other branches divide by the largest of x, y and z
    // for the same reason.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}
}  // namespace

float FloatMod(float x, float y) {
    // The result takes the sign of x: FloatMod(-1, 3) is -1, not 2.
    return std::fmod(x, y);
}

Vec3 Perpendicular(Vec3 v) {
    const Vec3 n = v.Normalized();
    // Close to vertical, a cross product with up would almost vanish, so right is used there.
    const Vec3 other = std::fabs(n.y) < 0.99f ? Vec3::Up() : Vec3::Right();
    return Vec3::Cross(other, n).Normalized();
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() < kEpsilon) return Quat::Identity();
    Vec3 r = Vec3::Cross(up, f);
    // Looking along up leaves the sideways direction undefined; the shortest turn from forward is
    // used.
    if (r.SqrMagnitude() < kEpsilon) return FromToRotation(Vec3::Forward(), f);
    r = r.Normalized();
    const Vec3 u = Vec3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (a.SqrMagnitude() < kEpsilon || b.SqrMagnitude() < kEpsilon) return Quat::Identity();
    const float dot = std::clamp(Vec3::Dot(a, b), -1.0f, 1.0f);
    // Opposite directions have a zero cross product, so a half turn about any perpendicular axis
    // serves.
    if (dot < -0.999999f) return Quat::AngleAxis(180.0f, Perpendicular(a));
    const Vec3 c = Vec3::Cross(a, b);
    // Normalising (cross, 1 + dot) halves the angle without trigonometry: at 90 degrees it is (c,
    // 1) with c of length 1, so w becomes 0.707, the cosine of 45.
    return Quat{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = from.Magnitude();
    const float lb = to.Magnitude();
    // A zero vector has no direction to turn, so the blend is linear.
    if (la < kEpsilon || lb < kEpsilon) return Vec3::Lerp(from, to, t);
    const Vec3 a = from / la;
    const Vec3 b = to / lb;
    const float dot = std::clamp(Vec3::Dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(dot) * kRadToDeg;
    // Length is blended apart from direction: lengths 1 and 3 at t = 0.5 give 2.
    const float length = la + (lb - la) * t;
    if (angle < 1e-4f) return a * length;
    Vec3 axis = Vec3::Cross(a, b);
    if (axis.SqrMagnitude() < kEpsilon) axis = Perpendicular(a);
    return (Quat::AngleAxis(angle * t, axis.Normalized()) * a) * length;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    if (a.SqrMagnitude() < kEpsilon || b.SqrMagnitude() < kEpsilon) return 0.0f;
    const float angle = std::acos(std::clamp(Vec3::Dot(a, b), -1.0f, 1.0f)) * kRadToDeg;
    // From X to Y is 90 about Z and -90 about -Z. The axis decides only the sign; the size is the
    // full angle between the two, up to 180.
    return Vec3::Dot(axis, Vec3::Cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace zeph::bhv
