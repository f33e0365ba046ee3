/*
 * Places the pieces from left to right in shelves, copies their pixels into one buffer, then saves
 * that as a PNG and the pieces' rectangles as JSON. Placement runs first because the buffer's
 * height is known only once the last shelf is laid. Its results go into `placed`, which shares its
 * index with recipe.pieces.
 */
#include "tools/artgen/AtlasWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace zeph::artgen {
namespace {

// Transparent texels between pieces, so filtering at a piece's edge never reads its neighbour.
constexpr int kPadding = 2;
constexpr int kMinWidth = 512;

struct Placed {
    int x = 0, y = 0;
};

}  // namespace

bool WriteAtlas(const AtlasRecipe& recipe, const std::filesystem::path& dir, std::string& error) {
    // The atlas is 512 texels wide unless a piece needs more: a wider piece widens it rather than
    // spilling over its shelf.
    int width = kMinWidth;
    for (const Piece& piece : recipe.pieces) width = std::max(width, piece.canvas.W() + 2 * kPadding);
    std::vector<Placed> placed;
    int x = kPadding, y = kPadding, shelf = 0;
    for (const Piece& piece : recipe.pieces) {
        // With 96-texel pieces in a 512-texel atlas x runs 2, 100, 198, 296, 394; the sixth piece
        // would need 492 + 96 + 2 = 590, so it starts a new shelf.
        if (x + piece.canvas.W() + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        placed.push_back({x, y});
        x += piece.canvas.W() + kPadding;
        shelf = std::max(shelf, piece.canvas.H());
    }
    // Rounds up to a multiple of 4: one shelf of 62-texel pieces needs 2 + 62 + 2 = 66 and gets
    // 68.
    const int height = (y + shelf + kPadding + 3) / 4 * 4;

    std::vector<std::uint8_t> image(static_cast<std::size_t>(width) * height * 4, 0);
    nlohmann::json frames = nlohmann::json::array();
    for (std::size_t i = 0; i < recipe.pieces.size(); ++i) {
        const Piece& piece = recipe.pieces[i];
        const std::vector<std::uint8_t> bytes = piece.canvas.Bytes();
        for (int row = 0; row < piece.canvas.H(); ++row) {
            std::memcpy(&image[(static_cast<std::size_t>(placed[i].y + row) * width + placed[i].x) * 4],
                        &bytes[static_cast<std::size_t>(row) * piece.canvas.W() * 4],
                        static_cast<std::size_t>(piece.canvas.W()) * 4);
        }
        nlohmann::json frame = {{"name", piece.name},
                                {"x", placed[i].x},
                                {"y", placed[i].y},
                                {"w", piece.canvas.W()},
                                {"h", piece.canvas.H()}};
        if (std::any_of(piece.border.begin(), piece.border.end(), [](int b) { return b > 0; }))
            frame["border"] = piece.border;
        frames.push_back(std::move(frame));
    }

    // The surface borrows the pixels of `image`, which must outlive it. RGBA32 means R, G, B, A in
    // memory on either byte order, as Canvas::Bytes writes them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const std::string png = (dir / (recipe.name + ".png")).string();
    const bool saved = IMG_SavePNG(surface, png.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        error = "cannot write " + png + ": " + IMG_GetError();
        return false;
    }
    // The image is already on disk by now, so a failure here leaves it without its new list.
    const std::filesystem::path json = dir / (recipe.name + ".json");
    std::ofstream out(json, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"pixelsPerUnit", 100}, {"frames", frames}}.dump(1) << '\n';
    if (!out) {
        error = "cannot write " + json.string();
        return false;
    }
    return true;
}

}  // namespace zeph::artgen
