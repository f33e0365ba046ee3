// Textures from encoded bytes: what the header declares is read before decoding, so a picture that claims
// to be huge is refused without its pixels ever being made; anything but a PNG or JPEG is refused.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace zeph::engine {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (const std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A JPEG start with an application segment, then a baseline frame header of w x h.
std::vector<std::uint8_t> JpegHeader(int w, int h) {
    std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8};
    b.insert(b.end(), {static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
                       static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 1, 1, 0x11, 0});
    return b;
}

std::vector<std::uint8_t> CutPng() {
    std::vector<std::uint8_t> b = PngHeader(1, 1);
    b.resize(18);
    return b;
}

std::vector<std::uint8_t> ArtSheet() {
    std::ifstream in(std::string(ZEPH_SOURCE_DIR) + "/assets/art/ui.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextureEncoded, TheHeaderSizeIsReadWithoutDecoding) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int w, h;
    } cases[] = {
        {"Png", PngHeader(300, 200), 300, 200},
        {"Jpeg", JpegHeader(640, 480), 640, 480},
        {"Text", Bytes("not an image"), 0, 0},
        {"Empty", {}, 0, 0},
        {"CutPng", CutPng(), 0, 0},
        {"JpegWithoutFrame", {0xFF, 0xD8, 0xFF, 0xDA, 0, 2}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [w, h] = Texture::EncodedSize(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST(TextureEncoded, DecodesWithinItsLimitAndRefusesTheRest) {
    log::Capture capture;
    const std::vector<std::uint8_t> sheet = ArtSheet();
    ASSERT_FALSE(sheet.empty());
    const auto good = Texture::FromEncoded(sheet.data(), sheet.size(), "ui", 2048);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->Width(), 512);
    EXPECT_EQ(Texture::FromEncoded(sheet.data(), sheet.size(), "ui", 256), nullptr);  // 512 a side
    const auto huge = PngHeader(10000, 10000);
    EXPECT_EQ(Texture::FromEncoded(huge.data(), huge.size(), "huge", 2048), nullptr);
    const auto text = Bytes("not an image");
    EXPECT_EQ(Texture::FromEncoded(text.data(), text.size(), "text", 2048), nullptr);
    const auto lying = PngHeader(16, 16);  // a header and nothing to decode
    EXPECT_EQ(Texture::FromEncoded(lying.data(), lying.size(), "cut", 2048), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
}

TEST(TextureEncoded, BytesAreDecodedOnlyAsTheKindTheirHeaderNames) {
    // The start of a JPEG (a frame header of 257 x 257, no zero byte), then a drawing in another format the
    // image library knows: left to guess, it would decode the drawing (and its parser leaks on damaged
    // input).
    std::vector<std::uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xFF, 0xC2, 0xC2, 0xC2, 0xC2,
                                    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    const std::string drawing =
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
        "<rect width='16' height='16' fill='red'/></svg>";
    bytes.insert(bytes.end(), drawing.begin(), drawing.end());
    ASSERT_EQ(Texture::EncodedSize(bytes.data(), bytes.size()), (std::pair<int, int>{257, 257}));
    log::Capture capture;
    EXPECT_EQ(Texture::FromEncoded(bytes.data(), bytes.size(), "drawing", 2048), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace zeph::engine
