#pragma once
// Where a DrawList is drawn. Three targets: a window (WindowTarget), an offscreen software frame that
// saves PNG screenshots (OffscreenTarget, for headless runs and tests), and NullTarget, which draws
// nothing and only counts, for tests that need no pixels at all.
//
// A target's size is its virtual screen in pixels; draw lists are in those pixels, origin bottom-left.

#include "engine/render/DrawList.h"

#include <string>

namespace zeph::engine {

struct FrameStats {
    int items = 0;
    int batches = 0;  // one SDL_RenderGeometry call each
    int vertices = 0;
    int indices = 0;
    int uploads = 0;  // textures sent to the backend (new or changed)
};

class RenderTarget {
  public:
    virtual ~RenderTarget() = default;

    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    virtual void Clear(Colour colour) = 0;
    // Draws the list over what the frame holds; the stats are those of this call.
    virtual FrameStats Draw(const DrawList& list) = 0;
    // Shows the frame (windows); a no-op elsewhere.
    virtual void Present() = 0;
    // Writes the current frame as a PNG; false and one log line when it cannot.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

class NullTarget final : public RenderTarget {
  public:
    NullTarget(int width = 1080, int height = 2400) : width_(width), height_(height) {}

    [[nodiscard]] int Width() const override { return width_; }
    [[nodiscard]] int Height() const override { return height_; }
    void Clear(Colour) override { ++clears_; }
    FrameStats Draw(const DrawList& list) override;
    void Present() override { ++presents_; }
    bool SaveScreenshot(const std::string& path) override;

    // Totals since construction.
    [[nodiscard]] const FrameStats& Totals() const { return totals_; }
    [[nodiscard]] int DrawCalls() const { return draws_; }
    [[nodiscard]] int Clears() const { return clears_; }
    [[nodiscard]] int Presents() const { return presents_; }

  private:
    int width_, height_;
    FrameStats totals_;
    int draws_ = 0, clears_ = 0, presents_ = 0;
};

}  // namespace zeph::engine
