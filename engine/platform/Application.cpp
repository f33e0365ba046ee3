/*
 * Quit and Restart run the flush hooks on the calling thread and then set atomic flags, which the
 * loop polls; neither ends the process itself. Hooks and the command line sit behind one mutex,
 * while the flags, exit code and frame rate are read without it. ExecRestart comes last, after the
 * loop is down, and needs both the restart flag and a stored command line.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>

namespace zeph::engine {
namespace {

// EX_TEMPFAIL: "try again", which is what a restart asks of whoever runs the game.
constexpr int kDefaultRestartCode = 75;

struct AppState {
    std::mutex mutex;
    std::vector<std::function<void()>> hooks;
    std::vector<std::string> commandLine;
    bool flushing = false;
};

// Built on first use, so a hook can be added from another source's static initialisation, whatever
// order those run in.
AppState& State() {
    static AppState state;
    return state;
}

std::atomic<bool> gQuit{false};
std::atomic<bool> gRestart{false};
std::atomic<int> gExitCode{0};
std::atomic<int> gTargetFrameRate{Application::kDefaultFrameRate};

int RestartCode() {
    const int code = Settings::GetInt("app.restartExitCode", kDefaultRestartCode);
    // 0 would read as a normal quit, and codes past 255 are cut by the system into something else.
    if (code < 1 || code > 255) {
        log::Warn("Application: app.restartExitCode {} is not an exit code from 1 to 255; using {}", code,
                  kDefaultRestartCode);
        return kDefaultRestartCode;
    }
    return code;
}

}  // namespace

void Application::AddFlushHook(std::function<void()> hook) {
    if (!hook) {
        log::Warn("Application: empty flush hook ignored");
        return;
    }
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.hooks.push_back(std::move(hook));
}

void Application::Flush() {
    AppState& s = State();
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard lock(s.mutex);
        // A hook that quits would run every hook again, itself included, without end.
        if (s.flushing) {
            log::Warn("Application: flush asked for while flushing; ignored");
            // Only the flush is skipped: a hook that calls Quit or Restart still gets its flags
            // set.
            return;
        }
        s.flushing = true;
        // The hooks run from a copy with the mutex released, so a hook may add another without
        // deadlock; the new one waits for the next flush.
        hooks = s.hooks;
    }
    for (auto& hook : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            log::Error("Application: flush hook threw: {}", e.what());
        } catch (...) {
            log::Error("Application: flush hook threw a non-standard exception");
        }
    }
    std::lock_guard lock(s.mutex);
    s.flushing = false;
}

void Application::Quit() {
    Flush();
    // A Quit that follows a Restart keeps the restart code.
    if (!gRestart) gExitCode = 0;
    gQuit = true;
}

void Application::Restart() {
    Flush();
    gExitCode = RestartCode();
    gRestart = true;
    // Set last, so a thread that sees the quit request also sees the restart flag and its exit
    // code.
    gQuit = true;
}

bool Application::QuitRequested() {
    return gQuit;
}
bool Application::RestartRequested() {
    return gRestart;
}
int Application::ExitCode() {
    return gExitCode;
}

void Application::SetCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Stops at the first null entry even if argc is larger; a null argv gives an empty command
    // line.
    for (int i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i) args.emplace_back(argv[i]);
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    s.commandLine = std::move(args);
}

std::vector<std::string> Application::CommandLine() {
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    return s.commandLine;
}

void Application::ExecRestart() {
    if (!gRestart || Platform::Headless()) return;
    std::vector<std::string> args = CommandLine();
    if (args.empty()) {
        log::Error("Application: restart asked but the command line was never set; exiting instead");
        return;
    }
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must stay alive and unchanged until
    // execv.
    for (std::string& a : args) argv.push_back(a.data());
    // execv finds the end of the list by this null.
    argv.push_back(nullptr);
    // exec discards unwritten stdio buffers along with the old process image, so they go out
    // first.
    std::fflush(nullptr);
    // The running program's own file, not argv[0]: argv[0] may be relative or name another program.
    execv("/proc/self/exe", argv.data());
    // execv does not return on success, so getting here means it failed.
    log::Error("Application: restart failed: {}", std::strerror(errno));
}

void Application::Reset() {
    AppState& s = State();
    {
        std::lock_guard lock(s.mutex);
        s.hooks.clear();
        s.commandLine.clear();
        s.flushing = false;
    }
    gQuit = false;
    gRestart = false;
    gExitCode = 0;
    gTargetFrameRate = kDefaultFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    gTargetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate() {
    return gTargetFrameRate;
}

}  // namespace zeph::engine
