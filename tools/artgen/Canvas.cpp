/*
 * Turns shape distances into pixel coverage, blends colours into a float image and converts that
 * to bytes. Fill and Paint visit every pixel and hand the blending to Over, so a later call covers
 * an earlier one. The distance functions keep no state, so callers can join shapes with min and
 * cut them with max before filling.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeph::artgen {

Rgba Hex(std::uint32_t rgb, float a) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, a};
}

Rgba Mix(Rgba p, Rgba q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

void Canvas::Over(int x, int y, Rgba c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Past this test outA is at least a, hence above zero, and the division below is defined.
    if (a <= 0.0f) return;
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
    const float outA = a + d.a * (1.0f - a);
    auto ch = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / outA; };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA};
}

void Canvas::Fill(const std::function<float(P)>& sd, const std::function<Rgba(P)>& paint) {
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const P p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The edge is a ramp one pixel wide: distance -0.5 or less covers fully, 0 covers
            // half, 0.25 a quarter, 0.5 or more nothing.
            const float coverage = std::clamp(0.5f - sd(p), 0.0f, 1.0f);
            if (coverage > 0.0f) Over(x, y, paint(p), coverage);
        }
    }
}

void Canvas::Paint(const std::function<Rgba(P)>& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            Over(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 1.0f);
}

std::vector<std::uint8_t> Canvas::Bytes() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    auto q = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Rgba& c = px_[i];
        // Fully transparent texels carry no colour, so the output does not depend on rounding noise there.
        const bool clear = q(c.a) == 0;
        out[i * 4 + 0] = clear ? 0 : q(c.r);
        out[i * 4 + 1] = clear ? 0 : q(c.g);
        out[i * 4 + 2] = clear ? 0 : q(c.b);
        out[i * 4 + 3] = q(c.a);
    }
    return out;
}

float Circle(P p, P c, float r) {
    return std::hypot(p.x - c.x, p.y - c.y) - r;
}

// `half` is the full half-size, corners included: the box is shrunk by r, measured, then grown
// back by r. For half 47 and r 24, a point 47 above the centre has qy = 47 - 23 = 24, giving 24 -
// 24 = 0, on the edge.
float RoundRect(P p, P c, P half, float r) {
    const float qx = std::fabs(p.x - c.x) - (half.x - r), qy = std::fabs(p.y - c.y) - (half.y - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Capsule(P p, P a, P b, float r) {
    const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    // h is the nearest point's place along the segment, clamped to its ends, which makes the caps
    // round. a and b must differ, as their squared distance is the divisor.
    const float h = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0f, 1.0f);
    return std::hypot(px - bx * h, py - by * h) - r;
}

float Polygon(P p, const std::vector<P>& v) {
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge is included. Distances stay
    // squared until the end.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        const float wx = p.x - v[i].x, wy = p.y - v[i].y;
        const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        d = std::min(d, (wx - ex * h) * (wx - ex * h) + (wy - ey * h) * (wy - ey * h));
        // Counts edges crossed to the right of p; an odd number means inside. A horizontal edge
        // fails the first test, so the division never meets a zero height.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

float Arc(P p, P c, float r, float halfAngle, float w) {
    const float dx = p.x - c.x, dy = p.y - c.y;
    if (std::fabs(std::atan2(dy, dx)) <= halfAngle) return std::fabs(std::hypot(dx, dy) - r) - w;
    const P e1{c.x + r * std::cos(halfAngle), c.y + r * std::sin(halfAngle)};
    const P e2{c.x + r * std::cos(halfAngle), c.y - r * std::sin(halfAngle)};
    // Beyond the angle the nearest part is one of the two end points, which rounds the ends.
    return std::min(std::hypot(p.x - e1.x, p.y - e1.y), std::hypot(p.x - e2.x, p.y - e2.y)) - w;
}

std::vector<P> StarPoints(P c, float outer, float inner, int points, float turn) {
    std::vector<P> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, as y points down; 5 points give 10 vertices 36 degrees apart, outer
        // and inner in turn.
        const float a =
            turn - std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / points;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

}  // namespace zeph::artgen
