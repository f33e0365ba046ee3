#pragma once
// BallColor: the kind of a ball, with the class tests the board rules use (colour, common, special,
// obstacle, prop, destroy) on a bare kind. The level-string code of each kind is in BallCode.

#include <cstdint>

namespace zeph {

enum class BallColor : std::int32_t {
    other = -1,  // no kind; the reset value of kind fields
    random = 0,  // replaced by a random colour when the level is built
    red = 1,
    violet = 2,
    green = 3,
    blue = 4,
    yellow = 5,
    bomb = 6,
    laser = 7,
    colouring = 8,
    flash = 9,
    figure = 10,
    colourful = 11,
    arrows = 12,
    stone = 13,
    ice = 14,
    doubleball = 15,
    bombprop = 16,
    laserprop = 17,
    colouringprop = 18,
    flashprop = 19,
    redPacket = 20,
};

namespace ball_kind {

[[nodiscard]] constexpr int Value(BallColor c) {
    return static_cast<int>(c);
}
[[nodiscard]] constexpr bool IsColor(BallColor c) {
    return Value(c) >= 1 && Value(c) <= 5;
}
[[nodiscard]] constexpr bool IsCommon(BallColor c) {
    return IsColor(c) || c == BallColor::doubleball;
}
[[nodiscard]] constexpr bool IsSpecial(BallColor c) {
    return Value(c) >= 6 && Value(c) <= 12;
}
[[nodiscard]] constexpr bool IsObstacle(BallColor c) {
    return c == BallColor::stone || c == BallColor::ice;
}
[[nodiscard]] constexpr bool IsProp(BallColor c) {
    return Value(c) >= 16 && Value(c) <= 19;
}
[[nodiscard]] constexpr bool IsDestroy(BallColor c) {
    return c == BallColor::bomb || c == BallColor::laser || c == BallColor::flash || c == BallColor::arrows ||
           IsProp(c);
}
[[nodiscard]] constexpr bool IsAlmighty(BallColor c) {
    return c == BallColor::figure;
}
[[nodiscard]] constexpr bool IsOther(BallColor c) {
    return c == BallColor::other;
}

}  // namespace ball_kind

}  // namespace zeph
