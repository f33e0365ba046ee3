#pragma once
// A frame in memory drawn by SDL's software renderer: the headless runner's and the tests' target. It
// needs no window, no video driver and no GPU, and saves what it drew as a PNG.

#include "engine/render/SdlTarget.h"

#include <memory>

namespace zeph::engine {

class OffscreenTarget final : public SdlTarget {
  public:
    // nullptr and one log line when the size is bad or SDL cannot make the frame.
    [[nodiscard]] static std::unique_ptr<OffscreenTarget> Create(int width = 1080, int height = 2400);
    ~OffscreenTarget() override;

    [[nodiscard]] int Width() const override { return TargetWidth(); }
    [[nodiscard]] int Height() const override { return TargetHeight(); }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override;

    // The frame's pixel at column x, row y counted from the TOP (as in the saved PNG).
    [[nodiscard]] Colour ReadPixel(int x, int y);

  private:
    explicit OffscreenTarget(SDL_Surface* frame) : frame_(frame) {}
    SDL_Surface* frame_;
};

}  // namespace zeph::engine
