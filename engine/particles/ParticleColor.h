#pragma once
// Straight (not premultiplied) RGBA, 0..1 per channel, as particles carry it; a renderer converts it to
// its own colour type when it reads the live particles.

namespace zeph::engine {

struct ParticleColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    friend bool operator==(const ParticleColor&, const ParticleColor&) = default;
    friend ParticleColor operator*(ParticleColor p, ParticleColor q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    [[nodiscard]] static ParticleColor Lerp(ParticleColor p, ParticleColor q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

}  // namespace zeph::engine
