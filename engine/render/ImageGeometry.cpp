/*
 * Builds the vertices and triangles for drawing an image whole, in nine slices, partly filled or
 * repeated. Most shapes are worked out in a unit square with y up, and the same point of that
 * square is then mapped both to the destination and to the texture rectangle, so cutting a shape
 * crops the picture instead of squeezing it. Radial fills pass through one fan builder, which
 * differs between them only in centre, start angle and sweep. Everything is appended to the
 * caller's mesh, and nothing already in it is changed.
 */
#include "engine/render/ImageGeometry.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zeph::engine::image_geometry {
namespace {

// The texture coordinate at a point of the image given in its 0..1 square (y up).
Vec2 UvAt(Rect uv, Vec2 n) {
    // Texture v runs down while n.y runs up, so n.y = 1, the top of the image, gives uv.y itself.
    return {uv.x + n.x * uv.w, uv.y + (1.0f - n.y) * uv.h};
}
Vec2 PosAt(Rect dest, Vec2 n) {
    return {dest.x + n.x * dest.w, dest.y + n.y * dest.h};
}

Vertex At(Rect dest, Rect uv, Vec2 n, Colour colour) {
    return {PosAt(dest, n), UvAt(uv, n), colour};
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vec2 RayToSquare(Vec2 c, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    float t = 1e9f;
    // Takes the nearest side the ray heads for. The thresholds do more than avoid dividing by
    // zero: from (0, 0) at 90 degrees, rounding can leave dx a tiny negative number, and -c.x / dx
    // would then give t = 0 and collapse the ray onto its centre. Skipping dx leaves t = 1 and the
    // point (0, 1).
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// Draws a triangle fan round `centre`; a positive sweep runs counter-clockwise. For centre (0.5,
// 0.5), start 270 and sweep -90 the rim is (0.5, 0), the corner (0, 0) at 45 degrees along, and
// (0, 0.5), which makes two triangles.
void Radial(Mesh& mesh, Rect dest, Rect uv, Colour colour, Vec2 centre, float startDegrees,
            float sweepDegrees) {
    if (std::fabs(sweepDegrees) < 1e-4f) return;
    // The fan's rim: the start ray, every square corner strictly inside the sweep, the end ray.
    struct RimPoint {
        float along;
        Vec2 p;
    };
    // Room for the start ray, four corners and the end ray.
    std::array<RimPoint, 6> rim{};
    int count = 0;
    rim[count++] = {0.0f, RayToSquare(centre, startDegrees)};
    const float span = std::fabs(sweepDegrees);
    const float dir = sweepDegrees > 0.0f ? 1.0f : -1.0f;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 d = corner - centre;
        // A corner that is itself the centre, as in Radial90, has no direction.
        if (d.Magnitude() < 1e-6f) continue;
        const float a = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        // Degrees from the start ray in the direction of the sweep. fmod keeps the sign of its
        // argument, so negative results are moved into 0..360.
        float along = std::fmod((a - startDegrees) * dir, 360.0f);
        if (along < 0.0f) along += 360.0f;
        // A corner lying on the start or end ray is left out, since that ray already supplies the
        // point and a second copy would add an empty triangle.
        if (along > 1e-4f && along < span - 1e-4f) rim[count++] = {along, corner};
    }
    // The corners were visited in a fixed order, not in sweep order, and the fan would fold over
    // itself unsorted. Entry 0, the start ray, stays in place.
    for (int i = 2; i < count; ++i) {  // at most four corners: an insertion sort
        for (int j = i; j > 1 && rim[j].along < rim[j - 1].along; --j) std::swap(rim[j], rim[j - 1]);
    }
    rim[count++] = {span, RayToSquare(centre, startDegrees + sweepDegrees)};

    // Indices count from here because the mesh may already hold other geometry.
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(At(dest, uv, centre, colour));
    for (int i = 0; i < count; ++i) mesh.vertices.push_back(At(dest, uv, rim[i].p, colour));
    for (int i = 0; i + 1 < count; ++i) {
        // Keep every triangle counter-clockwise on screen.
        if (dir > 0.0f) {
            mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 2 + i});
        } else {
            mesh.indices.insert(mesh.indices.end(), {base, base + 2 + i, base + 1 + i});
        }
    }
}

}  // namespace

// The pivot lands on the local origin: a 2x3 sprite with pivot (0.5, 0) covers x from -1 to 1 and
// y from 0 to 3.
void Simple(Mesh& mesh, const Sprite& sprite, Colour colour) {
    const Vec2 size = sprite.Size();
    mesh.AddRect({-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y}, sprite.UvRect(),
                 colour);
}

void Sliced(Mesh& mesh, const Sprite& sprite, Rect dest, Colour colour, float unitsPerPixel,
            bool fillCentre) {
    const Rect uv = sprite.UvRect();
    // The slice coordinates below divide by the sprite's width and height.
    if (sprite.rect.w <= 0.0f || sprite.rect.h <= 0.0f) return;
    const SpriteBorder& b = sprite.border;
    // Border sizes on screen, shrunk together when they do not fit the destination.
    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
    const float w = std::fabs(dest.w), h = std::fabs(dest.h);
    if (left + right > w && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 become 20 each and leave the middle column no
        // width. Their texture coordinates do not change, so the corners are squeezed, not
        // cropped.
        const float k = w / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > h && bottom + top > 0.0f) {
        const float k = h / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {dest.x, dest.x + left, dest.XMax() - right, dest.XMax()};
    const float ys[4] = {dest.y, dest.y + bottom, dest.YMax() - top, dest.YMax()};
    // Texture coordinates of the slice lines, in the sprite's 0..1 square.
    const float us[4] = {0.0f, b.left / sprite.rect.w, 1.0f - b.right / sprite.rect.w, 1.0f};
    const float vs[4] = {0.0f, b.bottom / sprite.rect.h, 1.0f - b.top / sprite.rect.h, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCentre) continue;
            // Leaves out cells with no area, such as those of a zero border or of a middle that
            // was squeezed away.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            const Vec2 n0{us[i], vs[j]}, n1{us[i + 1], vs[j + 1]};
            mesh.AddQuad({{xs[i], ys[j]}, UvAt(uv, n0), colour},
                         {{xs[i + 1], ys[j]}, UvAt(uv, {n1.x, n0.y}), colour},
                         {{xs[i + 1], ys[j + 1]}, UvAt(uv, n1), colour},
                         {{xs[i], ys[j + 1]}, UvAt(uv, {n0.x, n1.y}), colour});
        }
    }
}

void Filled(Mesh& mesh, const Sprite& sprite, Rect dest, Colour colour, const FillDef& fill) {
    const Rect uv = sprite.UvRect();
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    // Takes two opposite corners in the unit square and uses them for both position and texture,
    // so a horizontal fill of 0.25 from the right shows the image's own last quarter.
    const auto quad = [&](Vec2 n0, Vec2 n1) {
        mesh.AddQuad(At(dest, uv, n0, colour), At(dest, uv, {n1.x, n0.y}, colour), At(dest, uv, n1, colour),
                     At(dest, uv, {n0.x, n1.y}, colour));
    };
    // Keeps the radial tables in range. The two straight fills test the original value instead,
    // and anything but 1 starts at the left or bottom.
    const int origin = std::clamp(fill.origin, 0, 3);
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (fill.origin == 1)
                quad({1.0f - amount, 0.0f}, {1.0f, 1.0f});
            else
                quad({0.0f, 0.0f}, {amount, 1.0f});
            return;
        case FillMethod::Vertical:
            if (fill.origin == 1)
                quad({0.0f, 1.0f - amount}, {1.0f, 1.0f});
            else
                quad({0.0f, 0.0f}, {1.0f, amount});
            return;
        case FillMethod::Radial90: {
            // Centre corner, and the edge a clockwise sweep starts from, for each origin.
            static constexpr Vec2 kCentre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kClockwiseStart[4] = {90.0f, 0.0f, 270.0f, 180.0f};
            // Both directions cover the same quadrant from opposite edges. For origin 0 clockwise
            // runs from 90 down to 0 and counter-clockwise from 0 up to 90; clockwise at amount
            // 0.5 stops at 45 degrees and draws the triangle (0, 0), (0, 1), (1, 1).
            const float start = fill.clockwise ? kClockwiseStart[origin] : kClockwiseStart[origin] - 90.0f;
            Radial(mesh, dest, uv, colour, kCentre[origin], start, turn * 90.0f * amount);
            return;
        }
        case FillMethod::Radial180: {
            static constexpr Vec2 kCentre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kClockwiseStart[4] = {180.0f, 90.0f, 0.0f, 270.0f};
            // The same idea over a half turn: for origin 0 clockwise goes from the left (180) over
            // the top to the right (0), and the other direction starts at 0.
            const float start = fill.clockwise ? kClockwiseStart[origin] : kClockwiseStart[origin] - 180.0f;
            Radial(mesh, dest, uv, colour, kCentre[origin], start, turn * 180.0f * amount);
            return;
        }
        case FillMethod::Radial360: {
            static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};
            // A full turn starts at the same edge in either direction, so only the sign of the
            // sweep differs.
            Radial(mesh, dest, uv, colour, {0.5f, 0.5f}, kStart[origin], turn * 360.0f * amount);
            return;
        }
    }
}

// Works in repeats: offset 0.5 and scale 2 run from 0.5 to 2.5, are cut at 1 and 2, and give three
// pieces across, of which the first and last show half the image.
void Tiled(Mesh& mesh, Rect uvRect, Rect dest, Colour colour, Vec2 offset, Vec2 scale) {
    if (scale.x == 0.0f || scale.y == 0.0f || dest.w == 0.0f || dest.h == 0.0f) return;
    // Cuts of [t0, t1] at whole numbers: each piece is (t, t') inside one repeat.
    const auto cuts = [](float t0, float t1, std::vector<float>& out) {
        out.clear();
        out.push_back(t0);
        // Starting above floor(t0) and stopping before t1 keeps whole-numbered ends from being
        // listed twice, which would give pieces of no width.
        for (float k = std::floor(t0) + 1.0f; k < t1; k += 1.0f) out.push_back(k);
        out.push_back(t1);
    };
    const float u0 = std::min(offset.x, offset.x + scale.x), u1 = std::max(offset.x, offset.x + scale.x);
    const float v0 = std::min(offset.y, offset.y + scale.y), v1 = std::max(offset.y, offset.y + scale.y);
    // An upper bound worked out before any cutting; an end on a whole number counts one extra.
    // Scale 63 by 63 without offset gives 64 x 64 = 4096 and is still tiled, while 64 by 63 gives
    // 4160 and is not.
    const double pieces = (std::floor(u1) - std::floor(u0) + 1.0) * (std::floor(v1) - std::floor(v0) + 1.0);
    if (pieces > 4096.0) {
        log::Warn("Tiled image: {} repeats is too many; drawn once", pieces);
        // This single copy ignores both offset and scale.
        mesh.AddRect(dest, uvRect, colour);
        return;
    }
    // Kept between calls on a thread to reuse their memory; cuts empties each one before filling
    // it.
    thread_local std::vector<float> us, vs;
    cuts(u0, u1, us);
    cuts(v0, v1, vs);
    // Position of texture coordinate t along an axis whose coordinates run from `from` over `scale`.
    const auto place = [](float t, float from, float s, float pos, float len) {
        // The zero check at the top makes this division possible. With offset 0 and scale -1, t =
        // -1 lands on the far end and t = 0 on the near one, which mirrors the image.
        return pos + (t - from) / s * len;
    };
    // Within a repeat, local 0..1; a piece that ends on a whole number ends at 1, not 0.
    const auto frac = [](float t, float base) { return t - base; };
    for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
        const float base = std::floor(vs[j]);
        const float ta = frac(vs[j], base), tb = frac(vs[j + 1], base);
        for (std::size_t i = 0; i + 1 < us.size(); ++i) {
            // Both ends are measured from the floor of the piece's start, so 1..2 becomes 0..1.
            // Rounding down also suits negative offsets: a piece from -0.25 to 0 becomes 0.75..1.
            const float ubase = std::floor(us[i]);
            const float sa = frac(us[i], ubase), sb = frac(us[i + 1], ubase);
            const float xa = place(us[i], offset.x, scale.x, dest.x, dest.w);
            const float xb = place(us[i + 1], offset.x, scale.x, dest.x, dest.w);
            const float ya = place(vs[j], offset.y, scale.y, dest.y, dest.h);
            const float yb = place(vs[j + 1], offset.y, scale.y, dest.y, dest.h);
            const Vec2 uvA = UvAt(uvRect, {sa, ta}), uvB = UvAt(uvRect, {sb, tb});
            // Corners by texture coordinate, so a negative scale mirrors rather than folds.
            mesh.AddQuad({{xa, ya}, {uvA.x, uvA.y}, colour}, {{xb, ya}, {uvB.x, uvA.y}, colour},
                         {{xb, yb}, {uvB.x, uvB.y}, colour}, {{xa, yb}, {uvA.x, uvB.y}, colour});
        }
    }
}

}  // namespace zeph::engine::image_geometry
