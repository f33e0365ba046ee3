#pragma once
// Helpers the render tests share: generated textures, the fonts folder and the build folder for output.

#include "engine/render/Texture.h"
#include "tests/support/OutputDir.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeph::engine::test {

inline std::string FontsDir() {
    const char* assets = std::getenv("ZEPH_ASSETS");
    return (std::filesystem::path(assets != nullptr && *assets ? assets : ZEPH_SOURCE_DIR "/assets") /
            "fonts")
        .string();
}

using testsupport::OutputDir;

// A w x h texture whose pixels come from f(x, y) -> 0xRRGGBBAA.
template <class F>
std::shared_ptr<Texture> MakeTexture(int w, int h, F f, std::string name = "generated") {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = f(x, y);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(c >> 24);
            p[1] = static_cast<std::uint8_t>(c >> 16);
            p[2] = static_cast<std::uint8_t>(c >> 8);
            p[3] = static_cast<std::uint8_t>(c);
        }
    }
    return Texture::FromPixels(w, h, rgba.data(), std::move(name));
}

inline std::shared_ptr<Texture> SolidTexture(int w, int h, std::uint32_t rgba) {
    return MakeTexture(
        w, h, [rgba](int, int) { return rgba; }, "solid");
}

}  // namespace zeph::engine::test
