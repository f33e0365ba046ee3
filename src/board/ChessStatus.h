#pragma once
// ChessStatus: the state of one ball, from sitting on the board to scoring in a pot.

#include <cstdint>

namespace zeph {

enum class ChessStatus : std::int32_t {
    map = 0,        // sits on the board or has just landed
    idle = 1,       // in the launcher or the queue
    move = 2,       // in flight
    awaitani = 3,   // removal scheduled
    ani = 4,        // removal playing
    awaitfall = 5,  // waits to fall
    fall = 6,       // falling with physics
    die = 7,        // scored in a pot
};

}  // namespace zeph
