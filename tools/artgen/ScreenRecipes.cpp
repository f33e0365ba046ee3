// The game screens' atlas: the four prop icons, the head-up display's buttons, the red-bag box, the
// window pieces that the gallery's atlas does not have and the three combo banners.

#include "tools/artgen/Recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace zeph::artgen {
namespace {

// Builds the screens atlas out of code: small helper functions each paint one canvas and return it
// as a named piece, and ScreenAtlas gathers the pieces into a recipe. A drawing is a stack of Fill
// calls, each pairing a shape function with a flat colour or a gradient, so later fills cover
// earlier ones and their order matters. Shapes are distances that are negative inside, which is
// why std::min joins several into one outline. Coordinates are canvas pixels with y growing
// downwards.
constexpr float kPi = std::numbers::pi_v<float>;

// The gradient runs from y = 0 of the canvas to y = h, not from the top of the shape being filled.
// The lambda captures by value because it outlives the parameters.
auto Down(Rgba top, Rgba bottom, float h) {
    return [=](P p) { return Mix(top, bottom, std::clamp(p.y / h, 0.0f, 1.0f)); };
}

// A round badge that every prop icon sits on.
void Badge(Canvas& c, std::uint32_t rim, std::uint32_t top, std::uint32_t bottom) {
    c.Fill([](P p) { return Circle(p, {48, 48}, 46); }, Hex(rim));
    // The face sits one pixel above the rim's centre, so the rim shows 5 pixels at the top (2 to
    // 7) and 7 at the bottom (87 to 94), which gives the badge some depth.
    c.Fill([](P p) { return Circle(p, {48, 47}, 40); }, Down(Hex(top), Hex(bottom), 90));
    c.Fill([](P p) { return Capsule(p, {30, 24}, {44, 18}, 5); }, Hex(0xffffff, 0.45f));
}

Piece Bomb() {
    Canvas c(96, 96);
    Badge(c, 0x7a2a10, 0xff9a4a, 0xe0501c);
    c.Fill([](P p) { return Circle(p, {46, 54}, 22); }, Hex(0x2b2233));
    c.Fill([](P p) { return Capsule(p, {58, 34}, {66, 24}, 4); }, Hex(0x8a7a6a));
    // Painted after the fuse so that it covers the fuse's tip at (66, 24), which lies inside this
    // circle.
    c.Fill([](P p) { return Circle(p, {68, 21}, 6); }, Hex(0xffe36b));
    c.Fill([](P p) { return Circle(p, {38, 46}, 5); }, Hex(0xffffff, 0.5f));
    return {"prop_bomb", std::move(c)};
}

Piece Laser() {
    Canvas c(96, 96);
    Badge(c, 0x143c7a, 0x6ac8ff, 0x2a72e0);
    c.Fill([](P p) { return Capsule(p, {20, 76}, {76, 20}, 7); }, Hex(0xffffff, 0.9f));
    // Same segment as the white beam but with radius 3 instead of 7, leaving a 4 pixel white edge
    // around the coloured core.
    c.Fill([](P p) { return Capsule(p, {20, 76}, {76, 20}, 3); }, Hex(0xff4a7a));
    return {"prop_laser", std::move(c)};
}

Piece Colouring() {
    Canvas c(96, 96);
    Badge(c, 0x4a1f6a, 0xd08aff, 0x8a3ee0);
    const std::uint32_t colours[] = {0xe8303a, 0xffd42a, 0x3cc24a, 0x2f7cf0};
    for (int i = 0; i < 4; ++i) {
        // Quarter turns starting at 45 degrees: with y downwards, i = 0 lands lower right at about
        // (58.6, 58.6), then lower left, upper left and upper right. Neighbouring centres are
        // about 21.2 apart, under two radii of 11, so the dots overlap slightly.
        const float a = static_cast<float>(i) * kPi / 2 + kPi / 4;
        const P centre{48 + 15 * std::cos(a), 48 + 15 * std::sin(a)};
        c.Fill([=](P p) { return Circle(p, centre, 11); }, Hex(colours[i]));
    }
    return {"prop_colouring", std::move(c)};
}

Piece Flash() {
    Canvas c(96, 96);
    Badge(c, 0x6a5a10, 0xfff27a, 0xf0b020);
    // The points go round the outline in order; changing the order would make the edges cross.
    const std::vector<P> bolt{{54, 14}, {28, 54}, {46, 54}, {38, 84}, {70, 40}, {52, 40}};
    c.Fill([&](P p) { return Polygon(p, bolt); }, Hex(0xffffff));
    return {"prop_flash", std::move(c)};
}

// ---- white icons, tinted by the widgets

const Rgba kWhite = Hex(0xffffff);

Piece Pause() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            // The second vector is a half size: the bars cover x 21 to 35 and 45 to 59, centred on
            // x = 40.
            return std::min(RoundRect(p, {28, 40}, {7, 26}, 4), RoundRect(p, {52, 40}, {7, 26}, 4));
        },
        kWhite);
    return {"icon_pause", std::move(c)};
}

Piece Swap() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            const float upper = Arc(p, {40, 40}, 24, 1.1f, 4.5f);
            const std::vector<P> head1{{62, 22}, {70, 44}, {50, 40}};
            // This is head1 turned half a circle about (40, 40): (62, 22) becomes (18, 58). Change
            // both heads together or the icon loses its symmetry.
            const std::vector<P> head2{{18, 58}, {10, 36}, {30, 40}};
            return std::min({upper, Polygon(p, head1), Polygon(p, head2),
                             Arc(P{80 - p.x, 80 - p.y}, {40, 40}, 24, 1.1f, 4.5f)});
        },
        kWhite);
    return {"icon_swap", std::move(c)};
}

Piece Plus() {
    Canvas c(64, 64);
    c.Fill(
        [](P p) {
            return std::min(Capsule(p, {32, 12}, {32, 52}, 6), Capsule(p, {12, 32}, {52, 32}, 6));
        },
        kWhite);
    return {"icon_plus", std::move(c)};
}

Piece More() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            return std::min({Circle(p, {18, 40}, 7), Circle(p, {40, 40}, 7), Circle(p, {62, 40}, 7)});
        },
        kWhite);
    return {"icon_more", std::move(c)};
}

Piece Map() {
    Canvas c(80, 80);
    const std::vector<P> sheet{{8, 18}, {28, 10}, {52, 18}, {72, 10}, {72, 62}, {52, 70}, {28, 62}, {8, 70}};
    c.Fill([&](P p) { return Polygon(p, sheet); }, kWhite);
    c.Fill(
        [](P p) {
            // The folds stand at x = 28 and x = 52, where the sheet's outline bends, so they must
            // move with those corners.
            return std::min(Capsule(p, {28, 14}, {28, 62}, 2), Capsule(p, {52, 22}, {52, 66}, 2));
        },
        Hex(0x000000, 0.35f));
    return {"icon_map", std::move(c)};
}

Piece Video() {
    Canvas c(80, 80);
    c.Fill([](P p) { return RoundRect(p, {32, 40}, {24, 18}, 6); }, kWhite);
    // The lens starts at x = 54, inside the body's right edge at 56, so no gap opens between them.
    const std::vector<P> lens{{54, 40}, {74, 26}, {74, 54}};
    c.Fill([&](P p) { return Polygon(p, lens); }, kWhite);
    return {"icon_video", std::move(c)};
}

Piece Next() {
    Canvas c(80, 80);
    const std::vector<P> arrow{{22, 12}, {66, 40}, {22, 68}};
    // Subtracting 3 from the distance moves the edge 3 pixels outwards; the left side goes from x
    // = 22 to 19.
    c.Fill([&](P p) { return Polygon(p, arrow) - 3.0f; }, kWhite);
    return {"icon_next", std::move(c)};
}

Piece Replay() {
    Canvas c(80, 80);
    c.Fill(
        [](P p) {
            const std::vector<P> head{{58, 8}, {66, 32}, {44, 26}};
            return std::min(Arc(p, {40, 42}, 26, 2.4f, 5), Polygon(p, head));
        },
        kWhite);
    return {"icon_replay", std::move(c)};
}

// ---- the red-bag box and the window pieces

Piece RedBag() {
    Canvas c(96, 96);
    c.Fill([](P p) { return RoundRect(p, {48, 54}, {34, 36}, 12); }, Hex(0x8a1018));
    c.Fill([](P p) { return RoundRect(p, {48, 54}, {30, 32}, 10); }, Down(Hex(0xff5a4a), Hex(0xd0202a), 90));
    c.Fill([](P p) { return RoundRect(p, {48, 30}, {30, 10}, 8); }, Hex(0xb01820));
    // The seal is centred on y = 40, the flap's lower edge, so it has to be painted after both
    // body and flap.
    c.Fill([](P p) { return Circle(p, {48, 40}, 11); }, Hex(0xffd24a));
    c.Fill([](P p) { return Circle(p, {48, 40}, 6); }, Hex(0xc48a12));
    return {"redbag", std::move(c)};
}

Piece Ribbon() {
    Canvas c(192, 64);
    const std::vector<P> band{{0, 14}, {192, 14}, {176, 34}, {192, 54}, {0, 54}, {16, 34}};
    c.Fill([&](P p) { return Polygon(p, band); }, Down(Hex(0xff7a4a), Hex(0xd03a2a), 64));
    // The 40 pixel left and right borders hold the 16 pixel notches, so stretching the ribbon
    // widens just the 112 pixels between them. Top and bottom are not sliced.
    return {"ribbon", std::move(c), {40, 0, 40, 0}};
}

// A combo banner at the size it shows (the tip takes its native size): a notched band with a gold rim, a
// gloss stripe and a star at each end; its words are drawn over it by the display.
Piece ComboBanner(int index, std::uint32_t top, std::uint32_t bottom) {
    Canvas c(640, 160);
    const std::vector<P> rim{{0, 28}, {640, 28}, {596, 80}, {640, 132}, {0, 132}, {44, 80}};
    const std::vector<P> band{{14, 36}, {626, 36}, {586, 80}, {626, 124}, {14, 124}, {54, 80}};
    c.Fill([&](P p) { return Polygon(p, rim); }, Hex(0xffd24a));
    // The gradient counts from y = 0, so the band's top edge at 36 is already about 29% of the way
    // to the bottom colour, which it reaches at 124.
    c.Fill([&](P p) { return Polygon(p, band); }, Down(Hex(top), Hex(bottom), 124));
    c.Fill([](P p) { return RoundRect(p, {320, 52}, {250, 6}, 6); }, Hex(0xffffff, 0.35f));
    for (const float x : {96.0f, 544.0f}) {
        // The stars come after the gloss stripe, which spans x 70 to 570, and cover it where they
        // meet.
        const auto star = StarPoints({x, 80}, 40, 17, 5);
        c.Fill([&](P p) { return Polygon(p, star); }, Hex(0xb07a10));
        const auto inner = StarPoints({x, 80}, 33, 14, 5);
        c.Fill([&](P p) { return Polygon(p, inner); }, Down(Hex(0xfff27a), Hex(0xf0b020), 120));
    }
    return {"combo_" + std::to_string(index), std::move(c)};
}

Piece Frame() {
    // A plain rounded tile for counters and slots.
    Canvas c(64, 64);
    c.Fill([](P p) { return RoundRect(p, {32, 32}, {31, 31}, 16); }, Hex(0x2a1f3d, 0.85f));
    c.Fill([](P p) { return RoundRect(p, {32, 32}, {27, 27}, 13); }, Hex(0x4a3b63, 0.85f));
    // The borders of 20 exceed the corner's reach of 17 (a 1 pixel margin plus radius 16), so the
    // rounded corners keep their shape when the tile is stretched.
    return {"tile", std::move(c), {20, 20, 20, 20}};
}

}  // namespace

AtlasRecipe ScreenAtlas() {
    AtlasRecipe screens{"screens", {}};
    screens.pieces.push_back(Bomb());
    screens.pieces.push_back(Laser());
    screens.pieces.push_back(Colouring());
    screens.pieces.push_back(Flash());
    screens.pieces.push_back(Pause());
    screens.pieces.push_back(Swap());
    screens.pieces.push_back(Plus());
    screens.pieces.push_back(More());
    screens.pieces.push_back(Map());
    screens.pieces.push_back(Video());
    screens.pieces.push_back(Next());
    screens.pieces.push_back(Replay());
    screens.pieces.push_back(RedBag());
    screens.pieces.push_back(Ribbon());
    screens.pieces.push_back(Frame());
    // The first argument becomes the name's suffix, giving combo_0 to combo_2, so each must
    // differ.
    screens.pieces.push_back(ComboBanner(0, 0x6ad66a, 0x1f9a4a));
    screens.pieces.push_back(ComboBanner(1, 0x6ac8ff, 0x2a62e0));
    screens.pieces.push_back(ComboBanner(2, 0xd08aff, 0x8a2ee0));
    return screens;
}

}  // namespace zeph::artgen
