// zeph_artgen: draws the engine gallery's art and writes the atlases.
//   zeph_artgen DIR     writes DIR/ui.png, ui.json, balls.png, balls.json, board.png, board.json
//   zeph_artgen --list  prints each atlas's sprite names

#include "tools/artgen/AtlasWriter.h"
#include "tools/artgen/Recipes.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace zeph::artgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: zeph_artgen DIR | --list\n");
        return 2;
    }
    const std::string arg = argv[1];
    const std::vector<AtlasRecipe> atlases = AllAtlases();
    if (arg == "--list") {
        for (const AtlasRecipe& atlas : atlases)
            for (const Piece& piece : atlas.pieces)
                std::printf("%s/%s\n", atlas.name.c_str(), piece.name.c_str());
        return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(arg, ec);
    for (const AtlasRecipe& atlas : atlases) {
        std::string error;
        if (!WriteAtlas(atlas, arg, error)) {
            std::fprintf(stderr, "zeph_artgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
