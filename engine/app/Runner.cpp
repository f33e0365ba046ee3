#include "engine/app/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/app/Rendering.h"
#include "engine/app/SdlEvents.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/res/Resources.h"
#include "engine/scene/RenderSystem.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRandom.h"
#include "engine/ui/UI.h"
#include "engine/ui/widgets/InputField.h"

namespace zeph::engine {
namespace {

constexpr double kFixedStep = 1.0 / 60.0;

// The exit code of a run whose explicit inputs cannot be used.
constexpr int kBadInput = 2;

// Settings, the log switch, the preference store and the random sources, in the order each needs the
// one before: the store's path and the log switch are settings. Returns 0, or kBadInput when a file or
// scene named on the command line cannot be used (the user's own settings file only warns).
int StartEngine(const RunOptions& options) {
    Time::Reset();
    Application::SetTargetFrameRate(Application::kDefaultFrameRate);
    MainThread::ClaimCurrentThread();
    Platform::SetHeadless(options.headless);
    Platform::SetScreenSize(options.screenWidth, options.screenHeight);
    Input::SetScreenSize(options.screenWidth, options.screenHeight);
    InputField::SetTextEntrySwitch(&SdlTextEntry);

    const std::filesystem::path assets = Resources::Root();
    std::vector<std::filesystem::path> overlays;
    const std::filesystem::path userFile = Prefs::DefaultPath().parent_path() / "settings.json";
    if (std::filesystem::exists(userFile)) overlays.push_back(userFile);
    if (!options.settingsFile.empty()) {
        if (const std::string why = Settings::CheckFile(options.settingsFile); !why.empty()) {
            log::Error("the settings file '{}' cannot be used: {}", options.settingsFile, why);
            return kBadInput;
        }
        overlays.emplace_back(options.settingsFile);
    }
    Settings::Load(assets / "config" / "settings.json", overlays);
    Platform::ApplyLogSettings();

    const std::string prefsPath = Settings::GetString("prefs.path");
    Prefs::Open(prefsPath.empty() ? Prefs::DefaultPath() : std::filesystem::path(prefsPath));
    Application::AddFlushHook([] { Prefs::Save(); });
    // Changes reach the disk within about a second, not only at quit.
    PlayerLoop::AddHook(LoopPhase::Render, [] { Prefs::SaveIfDue(); });

    std::vector<const char*> argv;
    for (const std::string& a : options.arguments) argv.push_back(a.c_str());
    Application::SetCommandLine(static_cast<int>(argv.size()), argv.data());

    if (options.seed) {
        Random::Seed(*options.seed);
        // The tweens' own source too (shakes): a replay with the same seed moves the camera the same way.
        TweenRandom::Seed(static_cast<std::uint32_t>(*options.seed));
    } else {
        Random::SeedFromSystem();
    }
    Physics2D::Install();
    if (options.onStart) options.onStart();

    if (!options.scene.empty() && !SceneManager::HasScene(options.scene)) {
        log::Error("there is no scene named '{}'", options.scene);
        return kBadInput;
    }
    const std::string scene = options.scene.empty() ? Settings::GetString("app.firstScene") : options.scene;
    if (!scene.empty()) SceneManager::LoadScene(scene);
    if (options.input) Input::Play(*options.input);
    return 0;
}

RunResult StopEngine(std::int64_t frames) {
    RunResult result;
    result.frames = frames;
    result.gameSeconds = Time::Now();
    result.lastScene = SceneManager::ActiveScene().Name();
    result.restartRequested = Application::RestartRequested();
    PlayerLoop::Shutdown();
    // A quit or restart has flushed already; a run that ended by its frame count must not lose values,
    // neither the store's nor those that the game's flush hooks still hold. (Close saves; with nothing
    // open, as after a refused settings file, it makes no store.)
    if (!Application::QuitRequested()) Application::Flush();
    Prefs::Close();
    result.exitCode = Application::ExitCode();
    return result;
}

bool GoesToBackground(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    const auto what = event.window.event;
    return what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN ||
           what == SDL_WINDOWEVENT_FOCUS_LOST;
}

// Minimised or hidden is the background of a phone; restored or shown again, the foreground. Focus alone
// changes neither: a window behind another is still on screen.
std::optional<bool> PauseChange(const SDL_Event& event) {
    if (event.type == SDL_APP_DIDENTERBACKGROUND) return true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return false;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    const auto what = event.window.event;
    if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) return true;
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN) return false;
    return std::nullopt;
}

// A frame that ran late is not made up for by hurrying the next ones: the run only ever waits.
void WaitForFrameTime(std::chrono::steady_clock::time_point begin, std::int64_t frames) {
    const auto due = begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(static_cast<double>(frames) * kFixedStep));
    std::this_thread::sleep_until(due);
}

// Keeps the frames of a window to the game's target frame rate. Each frame is due one budget after the
// previous one was due, so a sleep's overshoot does not add up to a slower rate; a frame that ran late
// starts the count afresh from now rather than hurrying the next ones.
class FramePacer {
  public:
    void Wait() {
        const auto budget = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            FrameBudget(Application::TargetFrameRate()));
        const auto now = std::chrono::steady_clock::now();
        if (budget.count() == 0) {
            due_ = now;
            return;
        }
        due_ = std::max(due_ + budget, now);
        std::this_thread::sleep_until(due_);
    }

  private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

bool ShouldStop(const RunOptions& options, std::int64_t frame) {
    return Application::QuitRequested() || (options.frames >= 0 && frame >= options.frames);
}

// Headless runs draw nothing but the last frame, and that only when a screenshot is asked for
// (SaveScreenshot collects and rasterises it from the null target): the software rasteriser costs tens of
// milliseconds a frame, collecting the draw list a good part of a frame's time, and tests, replays and the
// bot run thousands of frames.
bool StartRendering(const RunOptions& options) {
    RenderSystemDef def;
    def.headless = options.headless;
    def.width = options.screenWidth;
    def.height = options.screenHeight;
    if (options.headless) {
        def.target = RenderTargetKind::Null;
        def.collectOnDemand = true;
    }
    return engine::StartRendering(def);
}

int StopRendering(const RunOptions& options, int exitCode) {
    if (!options.screenshot.empty() && !RenderSystem::SaveScreenshot(options.screenshot) && exitCode == 0)
        exitCode = 1;
    return exitCode;
}

// Both runners end alike: the screenshot while the last frame is still on the target, then the world,
// then what the engine set up for drawing and physics.
RunResult FinishRun(const RunOptions& options, std::int64_t frames, int startCode) {
    const int screenshotCode = startCode == 0 ? StopRendering(options, 0) : 0;
    const int targetFrameRate = Application::TargetFrameRate();
    RunResult result = StopEngine(frames);
    result.targetFrameRate = targetFrameRate;
    if (startCode != 0) result.exitCode = startCode;
    if (result.exitCode == 0) result.exitCode = screenshotCode;
    RenderSystem::Shutdown();
    PlayerLoop::ClearHooks();
    Physics2D::Reset();
    return result;
}

}  // namespace

std::chrono::nanoseconds FrameBudget(int targetFrameRate) {
    if (targetFrameRate < 1 || targetFrameRate >= Application::kUnpacedFrameRate) return {};
    return std::chrono::nanoseconds(1'000'000'000 / targetFrameRate);
}

RunResult RunHeadless(const RunOptions& options) {
    StartRendering(options);
    const int startCode = StartEngine(options);
    std::int64_t frame = 0;
    const auto begin = std::chrono::steady_clock::now();
    while (startCode == 0 && !ShouldStop(options, frame)) {
        PlayerLoop::RunFrame(kFixedStep);
        if (options.onFrame) options.onFrame();
        ++frame;
        if (options.realTime) WaitForFrameTime(begin, frame);
    }
    return FinishRun(options, frame, startCode);
}

RunResult RunDesktop(const RunOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !StartRendering(options)) {
        log::Error("the window could not open ({}); run with --headless", SDL_GetError());
        RunResult failed;
        failed.exitCode = 1;
        return failed;
    }
    const int startCode = StartEngine(options);
    std::int64_t frame = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const auto begin = std::chrono::steady_clock::now();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FramePacer pacer;
    while (startCode == 0 && !ShouldStop(options, frame)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) Application::Quit();
            // The system may end a program in the background without a word: what changed is saved now.
            if (GoesToBackground(event)) Prefs::Save();
            if (const auto paused = PauseChange(event)) Frame::ApplicationPause(*paused);
            ForwardSdlEvent(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) counts as one long frame, never as seconds of game time.
        const double delta =
            options.realTime ? kFixedStep : std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        PlayerLoop::RunFrame(delta);
        if (options.onFrame) options.onFrame();
        ++frame;
        if (options.realTime)
            WaitForFrameTime(begin, frame);
        else
            pacer.Wait();
    }
    RunResult result = FinishRun(options, frame, startCode);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return result;
}

}  // namespace zeph::engine
