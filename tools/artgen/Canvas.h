#pragma once
// A small floating-point RGBA image to draw generated art into: shapes are signed distance functions in
// pixels, turned into anti-aliased coverage and composited "over" what is there. Straight alpha.

#include <cstdint>
#include <functional>
#include <vector>

namespace zeph::artgen {

struct P {
    float x = 0, y = 0;
};

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

[[nodiscard]] Rgba Hex(std::uint32_t rgb, float a = 1.0f);
[[nodiscard]] Rgba Mix(Rgba p, Rgba q, float t);

class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
    [[nodiscard]] int W() const { return w_; }
    [[nodiscard]] int H() const { return h_; }
    [[nodiscard]] const Rgba& At(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }

    // Composites paint(p) over every pixel where the signed distance sd(p) (pixels, < 0 inside) covers it.
    // p is the pixel's centre, y down.
    void Fill(const std::function<float(P)>& sd, const std::function<Rgba(P)>& paint);
    void Fill(const std::function<float(P)>& sd, Rgba colour) {
        Fill(sd, [colour](P) { return colour; });
    }
    // Composites paint(p) everywhere (its own alpha decides).
    void Paint(const std::function<Rgba(P)>& paint);
    // Row 0 at the top, 4 bytes a pixel.
    [[nodiscard]] std::vector<std::uint8_t> Bytes() const;

  private:
    void Over(int x, int y, Rgba c, float coverage);
    int w_, h_;
    std::vector<Rgba> px_;
};

// ---- signed distances (pixels)
[[nodiscard]] float Circle(P p, P c, float r);
[[nodiscard]] float RoundRect(P p, P c, P half, float r);
[[nodiscard]] float Capsule(P p, P a, P b, float r);
[[nodiscard]] float Polygon(P p, const std::vector<P>& v);
// An arc of a ring of radius `r` round `c`, `halfAngle` radians either side of +x, `w` half-thick.
[[nodiscard]] float Arc(P p, P c, float r, float halfAngle, float w);
[[nodiscard]] std::vector<P> StarPoints(P c, float outer, float inner, int points, float turn = 0.0f);

}  // namespace zeph::artgen
