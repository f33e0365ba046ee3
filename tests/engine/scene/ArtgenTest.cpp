// The art generator, run as the program `tools/artgen/generate` runs: its output repeats byte for byte,
// every sprite the committed frame lists name is still generated (with the same pixels), and the files
// stay small.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/scene/SceneTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Base names, each standing for a .png and a .json; both tests loop over this list.
const char* const kAtlases[] = {"ui", "balls"};

// A file that cannot be opened gives an empty vector, not an error, so callers must check for
// emptiness before they compare.
std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the generator into an emptied folder of its own and returns that folder even when the
// command fails; the failure is recorded and the caller's checks go on.
fs::path Generate(const std::string& name) {
    const fs::path dir = zeph::engine::test::OutputDir() / "artgen" / name;
    fs::remove_all(dir);
    // The quotes keep a path with spaces as one shell argument.
    const std::string command = std::string(ZEPH_ARTGEN) + " '" + dir.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir;
}

fs::path CommittedDir() {
    const char* assets = std::getenv("ZEPH_ASSETS");
    // An unset and an empty variable both fall back to the source tree. ZEPH_SOURCE_DIR must be a
    // string literal, as it is joined to "/assets" at compile time.
    return fs::path(assets != nullptr && *assets ? assets : ZEPH_SOURCE_DIR "/assets") / "art";
}

struct Frame {
    int x, y, w, h;
};

// Keyed by name, so a repeated name keeps its last frame. A missing or malformed file gives an
// empty map.
std::map<std::string, Frame> Frames(const fs::path& json) {
    std::ifstream in(json);
    // The false turns parse exceptions off; a bad document comes back as discarded.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::map<std::string, Frame> out;
    if (doc.is_discarded()) return out;
    for (const auto& f : doc["frames"])
        out[f["name"].get<std::string>()] = {f["x"].get<int>(), f["y"].get<int>(), f["w"].get<int>(),
                                             f["h"].get<int>()};
    return out;
}

// The frame's pixels as RGBA bytes.
std::vector<std::uint8_t> Pixels(SDL_Surface* image, const Frame& f) {
    // Both images get the same byte order, so their stored pixel formats cannot make equal
    // pictures differ.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<std::uint8_t> out;
    for (int y = f.y; y < f.y + f.h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width times 4. A frame at x = 10
        // starts 40 bytes into its row.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + f.x * 4;
        out.insert(out.end(), row, row + f.w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST(Artgen, OutputRepeatsByteForByte) {
    const fs::path a = Generate("a"), b = Generate("b");
    for (const char* atlas : kAtlases) {
        for (const char* ext : {".png", ".json"}) {
            const std::string file = std::string(atlas) + ext;
            const auto first = Bytes(a / file);
            // Two missing files would otherwise compare equal.
            EXPECT_FALSE(first.empty()) << file;
            EXPECT_EQ(first, Bytes(b / file)) << file;
        }
    }
}

// Compares frame by frame, each at its own place in its own atlas, so a sprite that merely moved
// within the sheet does not fail.
TEST(Artgen, CommittedAtlasesAreTheGeneratorsCurrentOutput) {
    const fs::path fresh = Generate("fresh");
    for (const char* atlas : kAtlases) {
        SCOPED_TRACE(atlas);
        const auto committed = Frames(CommittedDir() / (std::string(atlas) + ".json"));
        const auto generated = Frames(fresh / (std::string(atlas) + ".json"));
        ASSERT_FALSE(committed.empty());
        SDL_Surface* committedImage =
            IMG_Load((CommittedDir() / (std::string(atlas) + ".png")).string().c_str());
        SDL_Surface* freshImage = IMG_Load((fresh / (std::string(atlas) + ".png")).string().c_str());
        ASSERT_NE(committedImage, nullptr);
        ASSERT_NE(freshImage, nullptr);
        for (const auto& [name, frame] : committed) {
            const auto it = generated.find(name);
            ASSERT_NE(it, generated.end()) << name << " is committed but no longer generated";
            EXPECT_EQ(it->second.w, frame.w) << name;
            EXPECT_EQ(it->second.h, frame.h) << name;
            EXPECT_EQ(Pixels(committedImage, frame), Pixels(freshImage, it->second))
                << name << ": run tools/artgen/generate";
        }
        // The loop finds committed names that are gone; the count finds new ones that were never
        // committed.
        EXPECT_EQ(committed.size(), generated.size()) << "run tools/artgen/generate";
        SDL_FreeSurface(committedImage);
        SDL_FreeSurface(freshImage);
        EXPECT_LT(fs::file_size(CommittedDir() / (std::string(atlas) + ".png")), 300u * 1024u);
    }
}

}  // namespace
