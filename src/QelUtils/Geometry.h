#pragma once
// Plain 2-D/3-D vectors, an axis-aligned rectangle and an RGBA colour: the value types the foundation
// library's maths, random and colour helpers work on, free of any engine object.

#include <cmath>

namespace zeph {

struct Vector2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vector2&, const Vector2&) = default;
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Vectors of length at most 1e-5 normalise to zero, so a degenerate direction never divides by ~0.
    [[nodiscard]] Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

// x and y are the minimum corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    // Rectangles that only touch along an edge do not overlap.
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace zeph
