#include "engine/app/Runner.h"

#include <SDL.h>

#include <filesystem>

#include "engine/app/PlayerLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace zeph::engine {
namespace {

constexpr double kFixedStep = 1.0 / 60.0;

// Settings, the log switch, the preference store and the random sources, in the order each needs the
// one before: the store's path and the log switch are settings.
void StartEngine(const RunOptions& options) {
    Time::Reset();
    MainThread::ClaimCurrentThread();
    Platform::SetHeadless(options.headless);
    Platform::SetScreenSize(options.screenWidth, options.screenHeight);
    Input::SetScreenSize(options.screenWidth, options.screenHeight);

    const std::filesystem::path assets = Resources::Root();
    std::vector<std::filesystem::path> overlays;
    const std::filesystem::path userFile = Prefs::DefaultPath().parent_path() / "settings.json";
    if (std::filesystem::exists(userFile)) overlays.push_back(userFile);
    if (!options.settingsFile.empty()) overlays.emplace_back(options.settingsFile);
    Settings::Load(assets / "config" / "settings.json", overlays);
    Platform::ApplyLogSettings();

    const std::string prefsPath = Settings::GetString("prefs.path");
    Prefs::Open(prefsPath.empty() ? Prefs::DefaultPath() : std::filesystem::path(prefsPath));
    Application::AddFlushHook([] { Prefs::Save(); });

    std::vector<const char*> argv;
    for (const std::string& a : options.arguments) argv.push_back(a.c_str());
    Application::SetCommandLine(static_cast<int>(argv.size()), argv.data());

    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromSystem();
    }
    if (options.onStart) options.onStart();

    const std::string scene = options.scene.empty() ? Settings::GetString("app.firstScene") : options.scene;
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

RunResult StopEngine(std::int64_t frames) {
    RunResult result;
    result.frames = frames;
    result.gameSeconds = Time::Now();
    result.lastScene = SceneManager::ActiveScene().Name();
    result.restartRequested = Application::RestartRequested();
    PlayerLoop::Shutdown();
    // A quit or restart has flushed already; a run that ended by its frame count must not lose values.
    Prefs::Save();
    Prefs::Close();
    result.exitCode = Application::ExitCode();
    return result;
}

bool ShouldStop(const RunOptions& options, std::int64_t frame) {
    return Application::QuitRequested() || (options.frames >= 0 && frame >= options.frames);
}

// Until the renderer draws sprites, the window shows each active object as a square: enough to see the
// scene move. The camera looks at the origin and shows 10 world units of height.
void DrawTree(SDL_Renderer* renderer, Transform* t, float pixelsPerUnit, int width, int height) {
    if (!t->gameObject()->ActiveInHierarchy()) return;
    const Vec3 p = t->Position();
    const SDL_FRect rect{width * 0.5f + p.x * pixelsPerUnit - 8.0f,
                         height * 0.5f - p.y * pixelsPerUnit - 8.0f, 16.0f, 16.0f};
    SDL_RenderFillRectF(renderer, &rect);
    for (int i = 0; i < t->ChildCount(); ++i)
        DrawTree(renderer, t->GetChild(i), pixelsPerUnit, width, height);
}

void DrawObjects(SDL_Renderer* renderer, int width, int height) {
    const float pixelsPerUnit = static_cast<float>(height) / 10.0f;
    SDL_SetRenderDrawColor(renderer, 250, 200, 60, 255);
    for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()})
        for (GameObject* root : scene->GetRootGameObjects())
            DrawTree(renderer, root->transform(), pixelsPerUnit, width, height);
}

}  // namespace

RunResult RunHeadless(const RunOptions& options) {
    StartEngine(options);
    std::int64_t frame = 0;
    while (!ShouldStop(options, frame)) {
        PlayerLoop::RunFrame(kFixedStep);
        if (options.onFrame) options.onFrame();
        ++frame;
    }
    return StopEngine(frame);
}

RunResult RunDesktop(const RunOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("the window could not open ({}); run with --headless", SDL_GetError());
        RunResult failed;
        failed.exitCode = 1;
        return failed;
    }
    // Portrait, scaled to fit the display.
    SDL_DisplayMode display{};
    int width = options.screenWidth / 3, height = options.screenHeight / 3;
    if (SDL_GetDesktopDisplayMode(0, &display) == 0 && display.h > 0) {
        const double scale = 0.85 * display.h / options.screenHeight;
        width = static_cast<int>(options.screenWidth * scale);
        height = static_cast<int>(options.screenHeight * scale);
    }
    SDL_Window* window = SDL_CreateWindow("zeph", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log::Error("the window could not open ({}); run with --headless", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        RunResult failed;
        failed.exitCode = 1;
        return failed;
    }

    StartEngine(options);
    Input::SetScreenSize(width, height);
    std::int64_t frame = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!ShouldStop(options, frame)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) Application::Quit();
            Input::HandleSdlEvent(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A stall (a dragged window, a breakpoint) counts as one long frame, never as seconds of game time.
        const double delta = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        PlayerLoop::RunFrame(delta);
        SDL_GetRendererOutputSize(renderer, &width, &height);
        SDL_SetRenderDrawColor(renderer, 24, 28, 48, 255);
        SDL_RenderClear(renderer);
        DrawObjects(renderer, width, height);
        if (options.onFrame) options.onFrame();
        SDL_RenderPresent(renderer);
        ++frame;
    }
    RunResult result = StopEngine(frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

}  // namespace zeph::engine
