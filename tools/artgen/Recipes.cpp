#include "tools/artgen/Recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeph::artgen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A vertical gradient between two colours over the canvas height.
auto Vertical(Rgba top, Rgba bottom, float h) {
    return [=](P p) { return Mix(top, bottom, Clamp01(p.y / h)); };
}

// ---- panels, buttons, bars: rounded rectangles with a dark rim, 9-slice friendly (the corners fit well
// inside the borders and the middle rows and columns are uniform across).

Piece Panel() {
    Canvas c(96, 96);
    const P mid{48, 48};
    c.Fill([&](P p) { return RoundRect(p, mid, {47, 47}, 24); }, Hex(0x3b2a58));
    c.Fill(
        [&](P p) {
            return RoundRect(p, mid, {41, 41}, 19);
        },
        [](P p) {
            // A lighter band under the top rim, uniform in x so that the slices stretch cleanly.
            return p.y < 30 ? Mix(Hex(0xfdf6e8), Hex(0xf2e4c8), Clamp01((p.y - 8) / 22)) : Hex(0xf2e4c8);
        });
    return {"panel", std::move(c), {32, 32, 32, 32}};
}

Piece Button(bool pressed) {
    Canvas c(128, 64);
    const float sink = pressed ? 4.0f : 0.0f;
    // The button's lower lip; pressed, the face sinks onto it.
    c.Fill([&](P p) { return RoundRect(p, {64, 34}, {63, 29}, 22); }, Hex(0x1f6b2c));
    const Rgba top = pressed ? Hex(0x46a652) : Hex(0x74d66e),
               bottom = pressed ? Hex(0x2f8a3d) : Hex(0x3caa48);
    c.Fill([&](P p) { return RoundRect(p, {64, 29 + sink}, {60, 25}, 20); }, Vertical(top, bottom, 58));
    if (!pressed) {
        c.Fill([&](P p) { return RoundRect(p, {64, 16}, {48, 5}, 5); }, Hex(0xffffff, 0.35f));
    }
    return {pressed ? "button_pressed" : "button", std::move(c), {24, 24, 24, 24}};
}

Piece BarBackground() {
    Canvas c(64, 32);
    c.Fill([](P p) { return RoundRect(p, {32, 16}, {31, 15}, 15); }, Hex(0x2a1f3d));
    c.Fill([](P p) { return RoundRect(p, {32, 17}, {28, 12}, 12); }, Hex(0x4a3b63));
    return {"bar_bg", std::move(c), {16, 15, 16, 15}};
}

Piece BarFill() {
    Canvas c(64, 32);
    c.Fill(
        [](P p) {
            return RoundRect(p, {32, 16}, {28, 12}, 12);
        },
        Vertical(Hex(0xffe36b), Hex(0xff9a1f), 28));
    c.Fill([](P p) { return RoundRect(p, {32, 10}, {22, 3}, 3); }, Hex(0xffffff, 0.45f));
    return {"bar_fill", std::move(c), {16, 14, 16, 14}};
}

Piece Star(bool filled) {
    Canvas c(96, 96);
    const auto outline = StarPoints({48, 50}, 46, 20, 5);
    const auto inside = StarPoints({48, 50}, 38, 16, 5);
    if (filled) {
        c.Fill([&](P p) { return Polygon(p, outline); }, Hex(0xb0600a));
        c.Fill([&](P p) { return Polygon(p, inside); }, Vertical(Hex(0xfff27a), Hex(0xffb21e), 90));
        c.Fill([](P p) { return Circle(p, {38, 36}, 7); }, Hex(0xffffff, 0.55f));
    } else {
        c.Fill([&](P p) { return Polygon(p, outline); }, Hex(0x4a4258));
        c.Fill([&](P p) { return Polygon(p, inside); }, Hex(0x8a8298));
    }
    return {filled ? "star_filled" : "star_empty", std::move(c)};
}

Piece Coin() {
    Canvas c(80, 80);
    c.Fill([](P p) { return Circle(p, {40, 40}, 38); }, Hex(0xa8620c));
    c.Fill([](P p) { return Circle(p, {40, 39}, 33); }, Vertical(Hex(0xffe070), Hex(0xf0a020), 74));
    c.Fill([](P p) { return std::fabs(Circle(p, {40, 40}, 24)) - 2.5f; }, Hex(0xc47a12));
    // A raised diamond in the middle.
    const std::vector<P> diamond{{40, 24}, {53, 40}, {40, 56}, {27, 40}};
    c.Fill([&](P p) { return Polygon(p, diamond); }, Hex(0xffd24a));
    c.Fill([](P p) { return Capsule(p, {22, 22}, {30, 15}, 3); }, Hex(0xffffff, 0.6f));
    return {"coin", std::move(c)};
}

// ---- icons: white, for tinting.

const Rgba kWhite = Hex(0xffffff);

Piece Gear() {
    Canvas c(80, 80);
    const P m{40, 40};
    c.Fill(
        [&](P p) {
            float d = Circle(p, m, 24);
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4;
                const float cs = std::cos(a), sn = std::sin(a);
                // The point in the tooth's own frame.
                const P q{m.x + (p.x - m.x) * cs + (p.y - m.y) * sn,
                          m.y - (p.x - m.x) * sn + (p.y - m.y) * cs};
                d = std::min(d, RoundRect(q, {m.x + 28, m.y}, {8, 7}, 2));
            }
            return std::max(d, -Circle(p, m, 11));  // the axle hole
        },
        kWhite);
    return {"icon_gear", std::move(c)};
}

Piece Close() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            return std::min(Capsule(p, {18, 18}, {62, 62}, 7), Capsule(p, {62, 18}, {18, 62}, 7));
        },
        kWhite);
    return {"icon_close", std::move(c)};
}

float Speaker(P p) {
    const std::vector<P> body{{8, 30}, {22, 30}, {40, 12}, {40, 68}, {22, 50}, {8, 50}};
    return Polygon(p, body) - 1.0f;
}

Piece SoundOn() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            return std::min({Speaker(p), Arc(p, {40, 40}, 14, 0.8f, 3.5f), Arc(p, {40, 40}, 28, 0.8f, 3.5f)});
        },
        kWhite);
    return {"icon_sound_on", std::move(c)};
}

Piece SoundOff() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            return std::min(
                {Speaker(p), Capsule(p, {52, 28}, {72, 52}, 4), Capsule(p, {72, 28}, {52, 52}, 4)});
        },
        kWhite);
    return {"icon_sound_off", std::move(c)};
}

// ---- particle sprites: white, soft.

Piece SoftDot() {
    Canvas c(64, 64);
    c.Paint([](P p) {
        const float r = std::hypot(p.x - 32, p.y - 32) / 30.0f;
        return Rgba{1, 1, 1, r >= 1.0f ? 0.0f : std::exp(-4.0f * r * r) * (1.0f - r)};
    });
    return {"particle_dot", std::move(c)};
}

Piece Sparkle() {
    Canvas c(64, 64);
    c.Paint([](P p) {
        const float dx = std::fabs(p.x - 32) / 30.0f, dy = std::fabs(p.y - 32) / 30.0f;
        const float r = std::hypot(dx, dy);
        // Two thin crossing rays over a small glow.
        const float rays = std::max(Clamp01(1.0f - dx) * Clamp01(1.0f - dy * 9.0f),
                                    Clamp01(1.0f - dy) * Clamp01(1.0f - dx * 9.0f));
        const float glow = std::exp(-10.0f * r * r);
        return Rgba{1, 1, 1, Clamp01(rays * rays + glow)};
    });
    return {"particle_sparkle", std::move(c)};
}

// ---- balls: shaded spheres lit from the upper left, with a rim and a highlight.

Piece Ball(const char* name, std::uint32_t rgb) {
    Canvas c(128, 128);
    const Rgba base = Hex(rgb);
    const P m{64, 64};
    const float radius = 61.0f;
    c.Fill([&](P p) { return Circle(p, m, radius); },
           [&](P p) {
               const float nx = (p.x - m.x) / radius, ny = (p.y - m.y) / radius;
               const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
               // The light comes from the upper left, a little towards the viewer.
               const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
               const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
               const float shade = 0.35f + 0.75f * diffuse;
               Rgba col{std::min(1.0f, base.r * shade), std::min(1.0f, base.g * shade),
                        std::min(1.0f, base.b * shade), 1};
               // The rim darkens towards the silhouette.
               col = Mix(col, Rgba{base.r * 0.35f, base.g * 0.35f, base.b * 0.35f, 1},
                         Clamp01((std::hypot(nx, ny) - 0.86f) / 0.14f));
               // A specular spot and a soft bounce light at the bottom right.
               const float hx = nx + 0.38f, hy = ny + 0.42f;
               const float highlight = std::exp(-(hx * hx + hy * hy) * 28.0f);
               const float bounce = Clamp01(1.0f - std::hypot(nx - 0.45f, ny - 0.55f) / 0.45f) * 0.25f;
               col = Mix(col, Rgba{1, 1, 1, 1}, Clamp01(highlight * 0.9f + bounce));
               return col;
           });
    return {name, std::move(c)};
}

}  // namespace

std::vector<AtlasRecipe> AllAtlases() {
    std::vector<AtlasRecipe> out;
    AtlasRecipe ui{"ui", {}};
    ui.pieces.push_back(Panel());
    ui.pieces.push_back(Button(false));
    ui.pieces.push_back(Button(true));
    ui.pieces.push_back(BarBackground());
    ui.pieces.push_back(BarFill());
    ui.pieces.push_back(Star(true));
    ui.pieces.push_back(Star(false));
    ui.pieces.push_back(Coin());
    ui.pieces.push_back(Gear());
    ui.pieces.push_back(Close());
    ui.pieces.push_back(SoundOn());
    ui.pieces.push_back(SoundOff());
    ui.pieces.push_back(SoftDot());
    ui.pieces.push_back(Sparkle());
    out.push_back(std::move(ui));

    AtlasRecipe balls{"balls", {}};
    const std::pair<const char*, std::uint32_t> colours[] = {
        {"ball_red", 0xe8303a},   {"ball_orange", 0xff8a1c}, {"ball_yellow", 0xffd42a},
        {"ball_green", 0x3cc24a}, {"ball_blue", 0x2f7cf0},   {"ball_purple", 0x9a4ee0},
        {"ball_pink", 0xff5fb4},
    };
    for (const auto& [name, rgb] : colours) balls.pieces.push_back(Ball(name, rgb));
    out.push_back(std::move(balls));
    return out;
}

}  // namespace zeph::artgen
