#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WindowTarget.h"

#include "engine/core/Log.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zeph::engine {
namespace {

void ExpectColour(Colour actual, Colour expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 2.0f / 255) << where;
    EXPECT_NEAR(actual.g, expected.g, 2.0f / 255) << where;
    EXPECT_NEAR(actual.b, expected.b, 2.0f / 255) << where;
    EXPECT_NEAR(actual.a, expected.a, 2.0f / 255) << where;
}

Mesh Rectangle(Rect r, Colour c) {
    Mesh mesh;
    mesh.AddRect(r, {0, 0, 1, 1}, c);
    return mesh;
}

// 64 x 32: a red quad over the bottom-left quarter (screen y grows up), a textured quad (left half green,
// right half blue) over the top-right quarter, a half-transparent white quad over the middle drawn first
// but on a higher layer, and one quad clipped to a 4 x 4 square.
TEST(OffscreenTarget, DrawsAKnownPatternThatTheSavedPngHolds) {
    auto target = OffscreenTarget::Create(64, 32);
    ASSERT_NE(target, nullptr);
    auto texture = test::MakeTexture(2, 1, [](int x, int) { return x == 0 ? 0x00ff00ffu : 0x0000ffffu; });
    DrawList list;
    list.Add(nullptr, Rectangle({24, 12, 16, 8}, {1, 1, 1, 0.5f}), {.sortingLayer = 1});
    list.Add(nullptr, Rectangle({0, 0, 32, 16}, Colour::Red()));
    list.Add(texture.get(), Rectangle({32, 16, 32, 16}, Colour::White()));
    list.Add(nullptr, Rectangle({0, 16, 32, 16}, Colour::White()), {.clip = Rect{4, 20, 4, 4}});
    target->Clear(Colour::Black());
    const FrameStats stats = target->Draw(list);
    EXPECT_EQ(stats.items, 4);
    EXPECT_EQ(stats.uploads, 1);

    const auto path = (test::OutputDir() / "offscreen-pattern.png").string();
    ASSERT_TRUE(target->SaveScreenshot(path));
    auto png = Texture::Load(path);
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(png->Width(), 64);
    ASSERT_EQ(png->Height(), 32);
    // PNG rows run down from the top: screen y = 31 - row.
    ExpectColour(png->PixelAt(2, 29), Colour::Red(), "bottom-left is red");
    ExpectColour(png->PixelAt(2, 2), Colour::Black(), "top-left is clear");
    ExpectColour(png->PixelAt(36, 4), Colour::Green(), "top-right's left half samples green");
    ExpectColour(png->PixelAt(60, 4), Colour::Blue(), "top-right's right half samples blue");
    ExpectColour(png->PixelAt(60, 29), Colour::Black(), "bottom-right is clear");
    // The white quad lies over red on its left and black on its right, at half strength.
    ExpectColour(png->PixelAt(26, 17), {1.0f, 0.5f, 0.5f, 1}, "white over red");
    ExpectColour(png->PixelAt(38, 17), {0.5f, 0.5f, 0.5f, 1}, "white over black");
    // The clip keeps the white quad to screen x 4..8, y 20..24 (rows 8..11).
    ExpectColour(png->PixelAt(5, 9), Colour::White(), "inside the clip");
    ExpectColour(png->PixelAt(10, 9), Colour::Black(), "outside the clip");
    ExpectColour(png->PixelAt(5, 4), Colour::Black(), "above the clip");
    ExpectColour(target->ReadPixel(2, 29), Colour::Red(), "read back directly");
}

TEST(OffscreenTarget, UploadsTexturesOnceAndAgainWhenChanged) {
    auto target = OffscreenTarget::Create(8, 8);
    ASSERT_NE(target, nullptr);
    auto texture = test::SolidTexture(1, 1, 0xff0000ff);
    DrawList list;
    list.Add(texture.get(), Rectangle({0, 0, 8, 8}, Colour::White()));
    EXPECT_EQ(target->Draw(list).uploads, 1);
    EXPECT_EQ(target->Draw(list).uploads, 0);
    static_cast<std::uint8_t*>(texture->Surface()->pixels)[2] = 255;  // now magenta
    texture->MarkChanged();
    EXPECT_EQ(target->Draw(list).uploads, 1);
    ExpectColour(target->ReadPixel(4, 4), {1, 0, 1, 1}, "the changed texture is drawn");
    EXPECT_EQ(target->CachedTextureCount(), 1u);
    // A texture that is gone is dropped from the backend at the next frame.
    list.Clear();
    texture.reset();
    target->Draw(list);
    EXPECT_EQ(target->CachedTextureCount(), 0u);
}

TEST(OffscreenTarget, BadSizesAndUnwritablePathsFailWithALine) {
    log::Capture capture;
    EXPECT_EQ(OffscreenTarget::Create(0, 10), nullptr);
    auto target = OffscreenTarget::Create(4, 4);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->SaveScreenshot("/nonexistent-folder/x.png"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST(NullTarget, CountsWhatItWouldDraw) {
    NullTarget target(100, 100);
    DrawList list;
    list.Add(nullptr, Rectangle({0, 0, 1, 1}, Colour::White()));
    list.Add(nullptr, Rectangle({0, 0, 1, 1}, Colour::White()));
    target.Clear(Colour::Black());
    target.Draw(list);
    target.Draw(list);
    target.Present();
    EXPECT_EQ(target.DrawCalls(), 2);
    EXPECT_EQ(target.Totals().items, 4);
    EXPECT_EQ(target.Totals().batches, 2);
    EXPECT_EQ(target.Totals().vertices, 16);
    EXPECT_EQ(target.Clears(), 1);
    log::Capture capture;
    EXPECT_FALSE(target.SaveScreenshot("x.png"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

// The window target under SDL's dummy video driver: no display needed, a software renderer drawn to.
TEST(WindowTarget, DrawsAndSavesUnderTheDummyDriver) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    auto target = WindowTarget::Create(
        {.windowWidth = 40, .windowHeight = 80, .virtualWidth = 40, .virtualHeight = 80, .software = true});
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 40);
    DrawList list;
    list.Add(nullptr, Rectangle({0, 0, 40, 40}, Colour::Green()));
    target->Clear(Colour::Black());
    EXPECT_EQ(target->Draw(list).batches, 1);
    const auto path = (test::OutputDir() / "window-target.png").string();
    ASSERT_TRUE(target->SaveScreenshot(path));
    target->Present();
    auto png = Texture::Load(path);
    ASSERT_NE(png, nullptr);
    ExpectColour(png->PixelAt(20, 70), Colour::Green(), "bottom half");
    ExpectColour(png->PixelAt(20, 10), Colour::Black(), "top half");
}

}  // namespace
}  // namespace zeph::engine
