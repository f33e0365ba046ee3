#pragma once
// What the art generator draws: each atlas as a list of named pieces, in the order they are packed.

#include "tools/artgen/Canvas.h"

#include <array>
#include <string>
#include <vector>

namespace zeph::artgen {

struct Piece {
    std::string name;
    Canvas canvas;
    std::array<int, 4> border{};  // 9-slice borders l, b, r, t in pixels; all zero when not sliced
};

struct AtlasRecipe {
    std::string name;  // the file stem: assets/art/<name>.png and .json
    std::vector<Piece> pieces;
};

[[nodiscard]] std::vector<AtlasRecipe> AllAtlases();
// The game screens' atlas (ScreenRecipes.cpp).
[[nodiscard]] AtlasRecipe ScreenAtlas();

}  // namespace zeph::artgen
