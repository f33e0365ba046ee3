#pragma once
// The frame's render pass. Init makes the target (an offscreen frame when headless, else a window, or a
// null target that only counts); RenderFrame, run from the player loop's Render phase, walks the active
// objects of the active and the persistent scene, lets every enabled Renderer add its geometry through the
// main camera, then lets each contributor (the UI canvas) add its own items to the same DrawList, and draws
// the list to the target. The list's storage is kept between frames, so a steady frame allocates nothing
// for it.
//
// Wiring for a runner: Init after start-up, PlayerLoop::AddHook(LoopPhase::Render,
// RenderSystem::RenderFrame), SaveScreenshot after the last frame if asked, Shutdown before SDL goes.

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Window;

namespace zeph::engine {

class FontLibrary;
class TextEngine;

enum class RenderTargetKind {
    Auto,  // offscreen when headless, a window otherwise
    Null,  // counts what would be drawn, keeps no pixels (a screenshot rasterises the last frame alone)
};

struct RenderSystemDef {
    bool headless = true;
    int width = 1080;  // the virtual screen, pixels
    int height = 2400;
    RenderTargetKind target = RenderTargetKind::Auto;
    // The window (not headless): its title and size; a zero size fits the virtual screen to the display.
    std::string title = "zeph";
    int windowWidth = 0;
    int windowHeight = 0;
    std::string fontsDir;  // empty: the assets' fonts folder
    // Null target only: frames are not collected at all, and SaveScreenshot collects the state of the
    // moment for its picture; the frame list and stats are then those of the last screenshot. A headless
    // run that saves at most its last frame pays nothing for the frames nobody sees.
    bool collectOnDemand = false;
};

class RenderSystem {
  public:
    // False and one log line when the target cannot be made (nothing is drawn then). Initialising again
    // replaces the target.
    static bool Init(const RenderSystemDef& def = {});
    [[nodiscard]] static bool IsInitialised();
    static void RenderFrame();
    // The last frame drawn as a PNG of the virtual screen's size; false and one log line when it cannot.
    // On the null target the last frame's draw list is rasterised offscreen for it, so a headless run
    // that only saves its last frame draws that frame alone.
    static bool SaveScreenshot(const std::string& path);
    // Drops the target, the fonts, the text engine and the contributors.
    static void Shutdown();

    // Adds items after the world's each frame, sorted with them by layer and order. Returns an id for
    // RemoveContributor; removing one from inside a contributor is safe.
    static int AddContributor(std::function<void(DrawList&)> contributor);
    static void RemoveContributor(int id);

    // Null before Init.
    [[nodiscard]] static RenderTarget* Target();
    [[nodiscard]] static SDL_Window* Window();  // null unless a window target
    [[nodiscard]] static TextEngine* Text();
    [[nodiscard]] static FontLibrary* Fonts();

    // The last frame's list and what drawing it took (tests, benchmarks, the UI's hit tests).
    [[nodiscard]] static const DrawList& FrameDrawList();
    [[nodiscard]] static const FrameStats& LastFrameStats();
    [[nodiscard]] static std::int64_t FramesRendered();
};

}  // namespace zeph::engine
