#pragma once
// BoardLayers: the named collision layers of the board. Balls carry "ball" (the laser's and arrows' casts
// and the pots find them by it); the walls and borders that the aim path reflects off carry "Border".

#include <string_view>

namespace zeph {

struct BoardLayers {
    static constexpr int kBall = 8;
    static constexpr int kBorder = 9;
    static constexpr std::string_view kBallName = "ball";
    static constexpr std::string_view kBorderName = "Border";
    // Names both layers in the physics world (again after a physics reset).
    static void Install();
};

}  // namespace zeph
