/*
 * Implements the trigonometry and matrix work behind Quat and Mat4. Angles arrive and leave in
 * degrees and are converted to radians only around the calls that need them. In quaternion and
 * matrix products the right operand acts first. Normalising a quaternion of almost no length, or
 * inverting a matrix with almost no determinant, gives the identity instead of a division by
 * nearly zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeph::engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Angles a hair under 360 come from rounding; reading them back as 0 keeps comparisons in game code sane.
float WrapDegrees(float a) {
    // fmod keeps the sign of its input, hence the correction below: -90 stays -90 and becomes 270,
    // while 725 becomes 5.
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    // A quaternion stores the sine and cosine of half the angle: 90 degrees about the y axis gives
    // y and w of about 0.707.
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::Up()) * AngleAxis(x, Vec3::Right()) * AngleAxis(z, Vec3::Forward());
}

Quat Quat::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

float Quat::Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The cap at 1
    // absorbs rounding, since acos of anything larger is NaN.
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Vec3 Quat::EulerAngles() const {
    const Quat q = Normalized();
    // Rotation matrix elements of R = Ry * Rx * Rz.
    const float m02 = 2 * (q.x * q.z + q.w * q.y);
    const float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float m10 = 2 * (q.x * q.y + q.w * q.z);
    const float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const float m12 = 2 * (q.y * q.z - q.w * q.x);
    const float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    const float m20 = 2 * (q.x * q.z - q.w * q.y);
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sx);
    float ay, az;
    // m02, m22, m10 and m11 all carry the factor cos(x). Within about 0.26 degrees of straight up
    // or down they shrink towards zero, and atan2 would return mostly rounding noise.
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
        ay = std::atan2(-m20, m00);
        az = 0;
    }
    return {WrapDegrees(ax * kRadToDeg), WrapDegrees(ay * kRadToDeg), WrapDegrees(az * kRadToDeg)};
}

// Each of the first three columns is a rotated axis times its scale, so a point is scaled, then
// rotated, then moved. The formulas hold only for a unit quaternion; r is not normalised here.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    const float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    const float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    const float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    Mat4 out;
    out.m[0] = (1 - 2 * (yy + zz)) * s.x;
    out.m[1] = 2 * (xy + wz) * s.x;
    out.m[2] = 2 * (xz - wy) * s.x;
    out.m[3] = 0;
    out.m[4] = 2 * (xy - wz) * s.y;
    out.m[5] = (1 - 2 * (xx + zz)) * s.y;
    out.m[6] = 2 * (yz + wx) * s.y;
    out.m[7] = 0;
    out.m[8] = 2 * (xz + wy) * s.z;
    out.m[9] = 2 * (yz - wx) * s.z;
    out.m[10] = (1 - 2 * (xx + yy)) * s.z;
    out.m[11] = 0;
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    out.m[15] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    }
    return r;
}

Mat4 Mat4::InverseAffine() const {
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A uniform scale s has determinant s cubed, so scales below about 0.0001 already count as
    // singular.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    Mat4 r;
    r.m[0] = (e * i - f * h) * inv;
    r.m[4] = (c * h - b * i) * inv;
    r.m[8] = (b * f - c * e) * inv;
    r.m[1] = (f * g - d * i) * inv;
    r.m[5] = (a * i - c * g) * inv;
    r.m[9] = (c * d - a * f) * inv;
    r.m[2] = (d * h - e * g) * inv;
    r.m[6] = (b * g - a * h) * inv;
    r.m[10] = (a * e - b * d) * inv;
    const Vec3 t = Translation();
    // Undoing p' = A * p + t gives p = inv(A) * p' - inv(A) * t, so this step needs the 3x3 part
    // filled in above.
    r.m[12] = -(r.m[0] * t.x + r.m[4] * t.y + r.m[8] * t.z);
    r.m[13] = -(r.m[1] * t.x + r.m[5] * t.y + r.m[9] * t.z);
    r.m[14] = -(r.m[2] * t.x + r.m[6] * t.y + r.m[10] * t.z);
    r.m[3] = r.m[7] = r.m[11] = 0;
    r.m[15] = 1;
    return r;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 becomes 20; from 10 to 350 it is 340 and becomes -20. A
    // half turn in either direction gives 180.
    float d = std::fmod(to - from, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace zeph::engine
