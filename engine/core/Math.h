#pragma once
// Small value types for placement in space: Vec2, Vec3, Quat (unit rotation) and Mat4 (column-major
// affine matrix). Angles at the interface are in degrees, as game code writes them.

#include <cmath>

namespace zeph::engine {

struct Vec2 {
    float x = 0, y = 0;

    // Constructors like Vec3's, so Vec2(x, y) works with every compiler (clang 14 has no parenthesised
    // aggregate initialisation).
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] Vec2 Normalized() const {
        const float m = Magnitude();
        return m > 1e-9f ? *this / m : Vec2{};
    }
    [[nodiscard]] static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }

    [[nodiscard]] static constexpr Vec3 Zero() { return {0, 0, 0}; }
    [[nodiscard]] static constexpr Vec3 One() { return {1, 1, 1}; }
    [[nodiscard]] static constexpr Vec3 Right() { return {1, 0, 0}; }
    [[nodiscard]] static constexpr Vec3 Up() { return {0, 1, 0}; }
    [[nodiscard]] static constexpr Vec3 Forward() { return {0, 0, 1}; }

    [[nodiscard]] static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    [[nodiscard]] static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] Vec3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Vec3{};
    }
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    [[nodiscard]] static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    [[nodiscard]] static Quat AngleAxis(float degrees, Vec3 axis);
    // Rotation about z, then x, then y (the order scene tools use), in degrees.
    [[nodiscard]] static Quat Euler(float x, float y, float z);
    [[nodiscard]] static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // The Euler angles of this rotation, each in [0, 360).
    [[nodiscard]] Vec3 EulerAngles() const;

    [[nodiscard]] constexpr Quat Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions only
    [[nodiscard]] Quat Normalized() const;
    [[nodiscard]] static constexpr float Dot(Quat a, Quat b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    [[nodiscard]] static float Angle(Quat a, Quat b);

    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    constexpr bool operator==(const Quat&) const = default;
};

// Column-major 4x4 matrix: m[col * 4 + row]. Only affine matrices are built here.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    [[nodiscard]] static constexpr Mat4 Identity() { return {}; }
    [[nodiscard]] static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    [[nodiscard]] constexpr float At(int row, int col) const { return m[col * 4 + row]; }
    [[nodiscard]] constexpr Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    [[nodiscard]] Mat4 operator*(const Mat4& o) const;
    [[nodiscard]] constexpr Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    [[nodiscard]] constexpr Vec3 MultiplyVector(Vec3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    // Inverse of an affine matrix; a singular one (a zero scale) gives the identity.
    [[nodiscard]] Mat4 InverseAffine() const;
};

// The shortest signed turn from `from` to `to`, in degrees, in (-180, 180].
[[nodiscard]] float DeltaAngle(float from, float to);

}  // namespace zeph::engine
