// Screenshots are written for speed, so the one thing to pin is that what is read back is every byte of
// what was drawn (translucent pixels included), and that a file that cannot be written says so.

#include "engine/render/PngFile.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

namespace zeph::engine {
namespace {

TEST(PngFile, ReadsBackEveryByteOfTheFrame) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(frame, nullptr);
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, so the rows can be
    // written out literally. Colours under alpha 0, 1 and 128 would be lost or altered if the
    // pixels were premultiplied on the way.
    const Uint8 pixels[2][12] = {{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0},
                                 {17, 34, 51, 1, 255, 255, 255, 255, 0, 0, 0, 254}};
    // Rows are copied one by one because pitch may be larger than the 12 bytes of pixels.
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<Uint8*>(frame->pixels) + y * frame->pitch, pixels[y], 12);
    const testsupport::TempFolder folder;
    const std::string path = (folder / "frame.png").string();
    std::string error;
    ASSERT_TRUE(SavePng(*frame, path, error)) << error;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader chooses its own surface format, so the pixels are brought back to RGBA32 before
    // bytes are compared.
    SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->w, 3);
    ASSERT_EQ(read->h, 2);
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(read->pixels) + y * read->pitch, pixels[y], 12), 0)
            << y;
    SDL_FreeSurface(read);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(frame);
}

TEST(PngFile, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(frame, nullptr);
    const testsupport::TempFolder folder;
    std::string error;
    EXPECT_FALSE(SavePng(*frame, (folder / "no such folder" / "frame.png").string(), error));
    EXPECT_FALSE(error.empty());
    // Here the folder exists and the pixel format is the difference: ARGB8888 is refused with a
    // reason, not converted.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(other, nullptr);
    // Emptied so that the text of the first failure can't satisfy the second check.
    error.clear();
    EXPECT_FALSE(SavePng(*other, (folder / "argb.png").string(), error));
    EXPECT_FALSE(error.empty());
    SDL_FreeSurface(other);
    SDL_FreeSurface(frame);
}

}  // namespace
}  // namespace zeph::engine
