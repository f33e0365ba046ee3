#pragma once
// BoardLayers: the named collision layers of the board. Balls carry "ball" (the laser's and arrows' casts
// and the pots find them by it); the walls that the aim path reflects off carry "Border"; the aim path
// ends at "TopBorder" (above row 1) and, with a prop armed, at "PropTopBorder" (above the top visible row).

#include <string_view>

namespace zeph {

struct BoardLayers {
    static constexpr int kBall = 8;
    static constexpr int kBorder = 9;
    static constexpr int kTopBorder = 10;
    static constexpr int kPropTopBorder = 11;
    static constexpr std::string_view kBallName = "ball";
    static constexpr std::string_view kBorderName = "Border";
    static constexpr std::string_view kTopBorderName = "TopBorder";
    static constexpr std::string_view kPropTopBorderName = "PropTopBorder";
    // Names the layers in the physics world (again after a physics reset); the two top borders only
    // stop the aim and never touch a ball.
    static void Install();
};

}  // namespace zeph
