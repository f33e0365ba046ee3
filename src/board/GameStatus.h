#pragma once
// GameStatus: where the game is: no level (other), a level being set up, the player's turn, a ball on
// its way, an exchange, or the level's end.

#include <cstdint>

namespace zeph {

enum class GameStatus : std::int32_t {
    other = 0,  // no level in play; only `start` leaves it
    start = 1,
    idle = 2,  // the player may aim and shoot
    ballsupplement = 3,
    ballmove = 4,
    ballexchangepos = 5,
    ballexchangeprop = 6,
    gameover = 7,
    win = 8,
};

// The language choice of the game flow (Chinese or English).
enum class LanguageType : std::int32_t { Other = -1, Chinese = 0, English = 1 };

}  // namespace zeph
