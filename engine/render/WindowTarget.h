#pragma once
// The game's window: an SDL window and renderer (accelerated when the system has one, else software)
// showing the virtual screen scaled to fit, letterboxed.

#include "engine/render/SdlTarget.h"

#include <memory>
#include <string>

namespace zeph::engine {

struct WindowTargetDef {
    std::string title = "zeph";
    int windowWidth = 540;
    int windowHeight = 1200;
    int virtualWidth = 1080;
    int virtualHeight = 2400;
    bool software = false;  // skip the accelerated renderer
    bool vsync = true;
    bool resizable = true;
};

class WindowTarget final : public SdlTarget {
  public:
    // Starts SDL's video subsystem for the window's lifetime. nullptr and one log line when it cannot.
    [[nodiscard]] static std::unique_ptr<WindowTarget> Create(const WindowTargetDef& def = {});
    ~WindowTarget() override;

    [[nodiscard]] int Width() const override { return TargetWidth(); }
    [[nodiscard]] int Height() const override { return TargetHeight(); }
    void Present() override;
    [[nodiscard]] SDL_Window* Window() const { return window_; }

  private:
    explicit WindowTarget(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

}  // namespace zeph::engine
