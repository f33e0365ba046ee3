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

// A shaded sphere of `size` pixels drawn into `c` (which may be larger).
void Sphere(Canvas& c, std::uint32_t rgb, float size) {
    const Rgba base = Hex(rgb);
    const P m{c.W() / 2.0f, c.H() / 2.0f};
    const float radius = size * 61.0f / 128.0f;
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
}

Piece Ball(const char* name, std::uint32_t rgb) {
    Canvas c(128, 128);
    Sphere(c, rgb, 128);
    return {name, std::move(c)};
}

// ---- the board: ball kinds at 88 pixels (one cell at 100 pixels a unit), in the icon order of the
// kinds: the five colours, bomb, laser, colouring, flash, figure, colourful, arrows, stone, ice.

constexpr int kCell = 88;
constexpr std::uint32_t kBoardColours[] = {0xe8303a, 0x9a4ee0, 0x3cc24a, 0x2f7cf0, 0xffd42a};

Piece BoardBall(int index) {
    Canvas c(kCell, kCell);
    const P m{kCell / 2.0f, kCell / 2.0f};
    const Rgba ink = Hex(0x20162e);
    switch (index) {
        case 5:  // bomb: a dark sphere with a fuse and a spark
            Sphere(c, 0x3a3a4a, kCell);
            c.Fill(
                [&](P p) {
                    return Capsule(p, {m.x + 10, m.y - 26}, {m.x + 20, m.y - 38}, 3);
                },
                Hex(0xc9a66b));
            c.Fill([&](P p) { return Polygon(p, StarPoints({m.x + 21, m.y - 38}, 9, 4, 6)); }, Hex(0xffb020));
            break;
        case 6:  // laser: a cyan sphere crossed by a beam
            Sphere(c, 0x22b8d8, kCell);
            c.Fill([&](P p) { return Capsule(p, {m.x - 30, m.y}, {m.x + 30, m.y}, 4); }, Hex(0xffffff, 0.9f));
            break;
        case 7:  // colouring: five colour wedges
            Sphere(c, 0xffffff, kCell);
            c.Fill([&](P p) { return Circle(p, m, 30); },
                   [&](P p) {
                       const float a = std::atan2(p.y - m.y, p.x - m.x) + kPi;
                       const int k = std::clamp(static_cast<int>(a / (2 * kPi) * 5), 0, 4);
                       return Hex(kBoardColours[k]);
                   });
            break;
        case 8:  // flash: a lightning bolt on yellow-white
            Sphere(c, 0xfff2a0, kCell);
            c.Fill(
                [&](P p) {
                    return Polygon(p, {{m.x + 6, m.y - 30},
                                       {m.x - 14, m.y + 4},
                                       {m.x - 1, m.y + 4},
                                       {m.x - 8, m.y + 30},
                                       {m.x + 14, m.y - 6},
                                       {m.x + 1, m.y - 6}});
                },
                Hex(0xff8a1c));
            break;
        case 9:  // figure: a white sphere with a plus; its count comes on top
            Sphere(c, 0xf4f4f8, kCell);
            c.Fill(
                [&](P p) {
                    return std::min(RoundRect(p, m, {5, 18}, 2), RoundRect(p, m, {18, 5}, 2));
                },
                Hex(0x3cc24a));
            break;
        case 10:  // colourful: rings of the five colours
            Sphere(c, 0x202030, kCell);
            for (int k = 0; k < 5; ++k)
                c.Fill([&](P p) { return Arc(p, m, 30.0f - 6.0f * k, kPi, 2.5f); }, Hex(kBoardColours[k]));
            break;
        case 11:  // arrows: an orange sphere (the arrow turns on top)
            Sphere(c, 0xff8a1c, kCell);
            break;
        case 12:  // stone: grey with cracks
            Sphere(c, 0x8a8a8a, kCell);
            c.Fill([&](P p) { return Capsule(p, {m.x - 18, m.y - 10}, {m.x + 4, m.y + 2}, 1.6f); }, ink);
            c.Fill([&](P p) { return Capsule(p, {m.x + 4, m.y + 2}, {m.x + 16, m.y + 20}, 1.6f); }, ink);
            break;
        case 13:  // ice: pale and glassy
            Sphere(c, 0xbfe8ff, kCell);
            c.Fill([&](P p) { return Polygon(p, StarPoints(m, 26, 8, 6)); }, Hex(0xffffff, 0.7f));
            break;
        default:
            Sphere(c, kBoardColours[std::clamp(index, 0, 4)], kCell);
            break;
    }
    return {"ball_" + std::to_string(index), std::move(c)};
}

// The second colour of a double ball: its right half over the first.
Piece DoubleHalf(int colour) {
    Canvas ball(kCell, kCell);
    Sphere(ball, kBoardColours[colour], kCell);
    Canvas c(kCell, kCell);
    c.Paint([&](P p) {
        Rgba px = ball.At(static_cast<int>(p.x), static_cast<int>(p.y));
        if (p.x < kCell / 2.0f) px.a = 0;
        return px;
    });
    c.Fill(
        [&](P p) {
            return RoundRect(p, {kCell / 2.0f, kCell / 2.0f}, {1.5f, 38}, 1);
        },
        Hex(0xffffff, 0.8f));
    return {"double_" + std::to_string(colour), std::move(c)};
}

// A figure ball's count as that many dots in a ring.
Piece FigureCount(int count) {
    Canvas c(kCell, kCell);
    const P m{kCell / 2.0f, kCell / 2.0f};
    for (int i = 0; i < count; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(count) - kPi / 2;
        const P d{m.x + 27 * std::cos(a), m.y + 27 * std::sin(a)};
        c.Fill([&](P p) { return Circle(p, d, 5.5f); }, Hex(0x20162e));
    }
    return {"figure_" + std::to_string(count), std::move(c)};
}

Piece Arrow() {
    Canvas c(kCell, kCell);
    const float x = kCell / 2.0f;
    c.Fill(
        [&](P p) {
            return Polygon(
                p, {{x, 8}, {x + 18, 32}, {x + 7, 32}, {x + 7, 70}, {x - 7, 70}, {x - 7, 32}, {x - 18, 32}});
        },
        Hex(0xffffff));
    return {"arrow", std::move(c)};
}

Piece Cloud() {
    Canvas c(kCell, kCell);
    const P puffs[] = {{30, 50}, {46, 40}, {60, 52}, {44, 58}, {24, 40}, {64, 38}};
    const float radii[] = {18, 22, 17, 18, 12, 13};
    c.Fill(
        [&](P p) {
            float d = 1e9f;
            for (int i = 0; i < 6; ++i) d = std::min(d, Circle(p, puffs[i], radii[i]));
            return d;
        },
        [](P p) { return Mix(Hex(0xffffff, 0.95f), Hex(0xc8d4e8, 0.95f), Clamp01(p.y / 80.0f)); });
    return {"cloud", std::move(c)};
}

Piece RedPacket(bool background) {
    Canvas c(kCell, kCell);
    const P m{kCell / 2.0f, kCell / 2.0f};
    if (background) {
        c.Fill([&](P p) { return Circle(p, m, 41); }, Hex(0xffe08a));
        c.Fill([&](P p) { return Circle(p, m, 36); }, Hex(0xfff4cc));
        return {"redpacket_bg", std::move(c)};
    }
    c.Fill([&](P p) { return RoundRect(p, m, {20, 27}, 5); }, Hex(0xd8202a));
    c.Fill([&](P p) { return RoundRect(p, {m.x, m.y - 14}, {20, 6}, 4); }, Hex(0xa8141c));
    c.Fill([&](P p) { return Circle(p, {m.x, m.y - 8}, 7); }, Hex(0xffd42a));
    return {"redpacket", std::move(c)};
}

Piece Pot() {
    Canvas c(128, 96);
    c.Fill(
        [](P p) {
            return Polygon(p, {{6, 20}, {122, 20}, {108, 90}, {20, 90}});
        },
        Vertical(Hex(0x6d4cc2), Hex(0x3b2a78), 96));
    c.Fill([](P p) { return RoundRect(p, {64, 20}, {62, 8}, 8); }, Hex(0xa58cf0));
    return {"pot", std::move(c)};
}

Piece Exchange(bool backdrop) {
    Canvas c(kCell, kCell);
    const P m{kCell / 2.0f, kCell / 2.0f};
    if (backdrop) {
        c.Fill([&](P p) { return Circle(p, m, 42); }, Hex(0x2a1f3d, 0.85f));
        return {"exchange_bg", std::move(c)};
    }
    c.Fill([&](P p) { return Arc(p, m, 32, kPi * 0.42f, 4); }, Hex(0xffffff));
    c.Fill(
        [&](P p) {
            return Polygon(p, {{m.x + 24, m.y - 30}, {m.x + 40, m.y - 16}, {m.x + 20, m.y - 12}});
        },
        Hex(0xffffff));
    return {"exchange", std::move(c)};
}

Piece Select() {
    Canvas c(kCell, kCell);
    c.Fill([](P p) { return Arc(p, {kCell / 2.0f, kCell / 2.0f}, 40, kPi, 3); }, Hex(0xffffff, 0.9f));
    return {"select", std::move(c)};
}

// ---- the level editor: its 34 cell pictures in palette order (the empty cell, then each ball kind
// plain and under a cloud, then the cloud placeholder), the frame of the chosen palette button, and
// the fill of the loading screen between the editor and the game.

void Layer(Canvas& dst, const Canvas& src) {
    dst.Paint([&](P p) { return src.At(static_cast<int>(p.x), static_cast<int>(p.y)); });
}

Canvas EmptyCell() {
    Canvas c(kCell, kCell);
    c.Fill([](P p) { return Arc(p, {kCell / 2.0f, kCell / 2.0f}, 38, kPi, 1.5f); }, Hex(0xffffff, 0.3f));
    return c;
}

// A random ball: grey, ringed with dots of the five colours.
Canvas RandomBall() {
    Canvas c(kCell, kCell);
    Sphere(c, 0x9aa0b0, kCell);
    const P m{kCell / 2.0f, kCell / 2.0f};
    for (int k = 0; k < 5; ++k) {
        const float a = 2 * kPi * static_cast<float>(k) / 5.0f - kPi / 2;
        const P d{m.x + 20 * std::cos(a), m.y + 20 * std::sin(a)};
        c.Fill([&](P p) { return Circle(p, d, 7); }, Hex(kBoardColours[k]));
    }
    return c;
}

// The plain picture of the ball kind at odd palette index 2k + 1 (the codes y, a-e, z, f-n).
Canvas PaletteBall(int k) {
    if (k == 0) return RandomBall();
    if (k >= 1 && k <= 5) return BoardBall(k - 1).canvas;
    if (k == 6) {  // double ball: red with a blue right half
        Canvas c = BoardBall(0).canvas;
        Layer(c, DoubleHalf(3).canvas);
        return c;
    }
    return BoardBall(k - 2).canvas;  // bomb (5) to ice (13)
}

Piece EditorCell(int index) {
    Canvas c(kCell, kCell);
    if (index == 0 || index == 33) {
        c = EmptyCell();
    } else {
        c = PaletteBall((index - 1) / 2);
    }
    if (index == 33 || (index > 0 && index % 2 == 0)) Layer(c, Cloud().canvas);
    return {"cell_" + std::to_string(index), std::move(c)};
}

// The loading bar's fill: a plain gradient with no caps, so that a part of it looks like the whole.
Piece LoadingFill() {
    Canvas c(256, 36);
    c.Paint([](P p) { return Mix(Hex(0xffc44a), Hex(0xff8a1c), Clamp01(p.y / 36.0f)); });
    return {"loading_fill", std::move(c)};
}

Piece PaletteSelect() {
    Canvas c(118, 118);
    c.Fill(
        [](P p) {
            const float outer = RoundRect(p, {59, 59}, {57, 57}, 12);
            const float inner = RoundRect(p, {59, 59}, {51, 51}, 8);
            return std::max(outer, -inner);
        },
        Hex(0xffd42a));
    return {"palette_select", std::move(c)};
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

    AtlasRecipe board{"board", {}};
    for (int i = 0; i < 14; ++i) board.pieces.push_back(BoardBall(i));
    for (int i = 0; i < 5; ++i) board.pieces.push_back(DoubleHalf(i));
    for (int n = 3; n <= 8; ++n) board.pieces.push_back(FigureCount(n));
    board.pieces.push_back(Arrow());
    board.pieces.push_back(Cloud());
    board.pieces.push_back(RedPacket(true));
    board.pieces.push_back(RedPacket(false));
    board.pieces.push_back(Pot());
    board.pieces.push_back(Exchange(true));
    board.pieces.push_back(Exchange(false));
    board.pieces.push_back(Select());
    out.push_back(std::move(board));
    out.push_back(ScreenAtlas());

    AtlasRecipe editor{"editor", {}};
    for (int i = 0; i < 34; ++i) editor.pieces.push_back(EditorCell(i));
    editor.pieces.push_back(PaletteSelect());
    editor.pieces.push_back(LoadingFill());
    out.push_back(std::move(editor));
    return out;
}

}  // namespace zeph::artgen
