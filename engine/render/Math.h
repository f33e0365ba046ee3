#pragma once
// The small value types the renderer works in beside the core's vectors: rectangles, straight RGBA colours
// and a 2D affine transform (the mapping from a drawable's local space to screen pixels).

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace zeph::engine {

struct Rect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] float XMax() const { return x + w; }
    [[nodiscard]] float YMax() const { return y + h; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Straight (not premultiplied) RGBA, 0..1 per channel.
struct Colour {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    friend bool operator==(const Colour&, const Colour&) = default;
    friend Colour operator*(Colour p, Colour q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }

    [[nodiscard]] static Colour Lerp(Colour p, Colour q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    // Rec. 601 luma, the weights the grey blend and the grey texture copies share.
    [[nodiscard]] float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The colour moved towards its own grey by `ratio` (0 keeps it, 1 is fully grey); alpha is kept.
    [[nodiscard]] Colour Greyed(float ratio) const {
        const float t = std::clamp(ratio, 0.0f, 1.0f);
        const float l = Luma();
        return {r + (l - r) * t, g + (l - g) * t, b + (l - b) * t, a};
    }
    [[nodiscard]] Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Colour White() { return {1, 1, 1, 1}; }
    static constexpr Colour Black() { return {0, 0, 0, 1}; }
    static constexpr Colour Clear() { return {0, 0, 0, 0}; }
    static constexpr Colour Red() { return {1, 0, 0, 1}; }
    static constexpr Colour Green() { return {0, 1, 0, 1}; }
    static constexpr Colour Blue() { return {0, 0, 1, 1}; }
};

// p' = (a*x + c*y + tx, b*x + d*y + ty). Composition reads right to left, like matrices.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    [[nodiscard]] Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    friend Affine2 operator*(const Affine2& m, const Affine2& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    [[nodiscard]] static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    [[nodiscard]] static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    [[nodiscard]] static Affine2 Rotation(float radians) {
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * Rotation * Scale, the order a scene transform composes in.
    [[nodiscard]] static Affine2 Trs(Vec2 t, float radians, Vec2 s) {
        return Translation(t) * Rotation(radians) * Scale(s);
    }
};

}  // namespace zeph::engine
