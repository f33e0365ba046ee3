#pragma once
// The two ways the program runs: headless (no window, no audio device, fixed 1/60 s step, a virtual
// screen) for tests, tools and replays, and in an SDL window for play. Both start the engine the same way:
// settings, the log switch, the preference store, the random sources, then the first scene.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace zeph::engine {

struct RunOptions {
    bool headless = false;
    int frames = -1;  // stop after this many frames; -1 runs until quit
    // Frames of a fixed 1/60 s that keep to the wall clock (each frame waits for its time), in a window
    // too: a scripted input then meets the replies of servers and other threads as a player's would.
    bool realTime = false;
    std::optional<std::uint64_t> seed;
    std::string settingsFile;          // an overlay on the shipped settings
    std::string scene;                 // the first scene; empty takes the setting "app.firstScene"
    std::string screenshot;            // a PNG of the last frame; headless runs rasterise that frame alone
    std::optional<InputScript> input;  // scripted input, frame 0 being the first frame of the run
    int screenWidth = 1080;
    int screenHeight = 2400;
    std::vector<std::string> arguments;  // the command line, kept for an app restart
    // Called once after start-up and before the first scene loads (the game registers its scenes here).
    std::function<void()> onStart;
    // Called each frame after the frame has run (the desktop runner's debug view draws here).
    std::function<void()> onFrame;
};

struct RunResult {
    int exitCode = 0;
    std::int64_t frames = 0;
    double gameSeconds = 0.0;
    std::string lastScene;
    bool restartRequested = false;
    // The frame rate the game last asked for (a headless run keeps its fixed step whatever it is).
    int targetFrameRate = 60;
};

// A settings file or a scene given in the options that cannot be used ends the run before its first
// frame with exit code 2 and one error line.
RunResult RunHeadless(const RunOptions& options);
// In a window, each frame waits until it has taken the game's target frame rate's budget (unless the run
// keeps to the wall clock, --realtime); a rate below 1, or of Application::kUnpacedFrameRate and above,
// has none and runs unpaced.
RunResult RunDesktop(const RunOptions& options);
// The time one frame takes at `targetFrameRate`; zero when unpaced.
[[nodiscard]] std::chrono::nanoseconds FrameBudget(int targetFrameRate);

}  // namespace zeph::engine
