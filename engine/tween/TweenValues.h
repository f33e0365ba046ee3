#pragma once
// The small value types tweens interpolate, and the traits that let any value type be tweened: a type
// is tweenable when TweenTraits<T> says how to flatten it into up to four floats and back. Specialise
// TweenTraits for the engine's own vector and colour types to tween them directly.

#include <cmath>

namespace zeph::engine {

struct TweenVec2 {
    float x = 0.0f, y = 0.0f;
    friend bool operator==(const TweenVec2&, const TweenVec2&) = default;
};

struct TweenVec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    friend bool operator==(const TweenVec3&, const TweenVec3&) = default;
    friend TweenVec3 operator+(const TweenVec3& a, const TweenVec3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend TweenVec3 operator-(const TweenVec3& a, const TweenVec3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend TweenVec3 operator*(const TweenVec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct TweenVec4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    friend bool operator==(const TweenVec4&, const TweenVec4&) = default;
};

// Straight (not premultiplied) RGBA, 0..1 per channel.
struct TweenColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const TweenColor&, const TweenColor&) = default;
};

template <class T>
struct TweenTraits;  // kSize (1..4), Write(const T&, float*), Read(const float*) -> T

template <>
struct TweenTraits<float> {
    static constexpr int kSize = 1;
    static void Write(const float& v, float* out) { out[0] = v; }
    static float Read(const float* in) { return in[0]; }
};

template <>
struct TweenTraits<TweenVec2> {
    static constexpr int kSize = 2;
    static void Write(const TweenVec2& v, float* out) { out[0] = v.x, out[1] = v.y; }
    static TweenVec2 Read(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenTraits<TweenVec3> {
    static constexpr int kSize = 3;
    static void Write(const TweenVec3& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static TweenVec3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenTraits<TweenVec4> {
    static constexpr int kSize = 4;
    static void Write(const TweenVec4& v, float* out) {
        out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = v.w;
    }
    static TweenVec4 Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <>
struct TweenTraits<TweenColor> {
    static constexpr int kSize = 4;
    static void Write(const TweenColor& v, float* out) {
        out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a;
    }
    static TweenColor Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <class T>
concept Tweenable = requires(const T& v, float* out, const float* in) {
    { TweenTraits<T>::kSize } -> std::convertible_to<int>;
    TweenTraits<T>::Write(v, out);
    { TweenTraits<T>::Read(in) } -> std::convertible_to<T>;
}
&&TweenTraits<T>::kSize >= 1 && TweenTraits<T>::kSize <= 4;

}  // namespace zeph::engine
