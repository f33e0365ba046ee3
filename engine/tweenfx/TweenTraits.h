#pragma once
// Makes the engine's own vectors (Vec2, Vec3) and the renderer's Colour tweenable, so Tween::To takes
// getters and setters of them directly instead of converting through the tween module's small types.

#include "engine/core/Math.h"
#include "engine/render/Math.h"
#include "engine/tween/TweenValues.h"

namespace zeph::engine {

template <>
struct TweenTraits<Vec2> {
    static constexpr int kSize = 2;
    static void Write(const Vec2& v, float* out) { out[0] = v.x, out[1] = v.y; }
    static Vec2 Read(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenTraits<Vec3> {
    static constexpr int kSize = 3;
    static void Write(const Vec3& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static Vec3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenTraits<Colour> {
    static constexpr int kSize = 4;
    static void Write(const Colour& v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static Colour Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

}  // namespace zeph::engine
