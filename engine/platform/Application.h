#pragma once
// Quitting and restarting the game. Both first run the flush hooks (the preference store's save is one),
// so nothing the player did is lost; then the loop sees QuitRequested and shuts down. A restart in a
// window re-executes the program with its own arguments once the loop is down (ExecRestart); headless,
// it ends with the exit code "app.restartExitCode" so that whatever runs it can start it again.

#include <functional>
#include <string>
#include <vector>

namespace zeph::engine {

class Application {
  public:
    static void AddFlushHook(std::function<void()> hook);
    // Runs every flush hook now, in the order added; a throwing hook is logged and the rest still run.
    static void Flush();

    static void Quit();
    static void Restart();
    [[nodiscard]] static bool QuitRequested();
    [[nodiscard]] static bool RestartRequested();
    // 0 after Quit; the restart code after Restart.
    [[nodiscard]] static int ExitCode();

    // The program's arguments, kept for the restart.
    static void SetCommandLine(int argc, const char* const* argv);
    [[nodiscard]] static std::vector<std::string> CommandLine();
    // Called by the runner after the loop has shut down: in a window, with a restart requested, replaces
    // this process with a fresh run of the same program and arguments. Returns only when it did not
    // (headless, no restart asked, or the exec failed, which is logged); the runner then exits with
    // ExitCode.
    static void ExecRestart();

    // The frame rate the game asks for. A window paces its frames to it; values of kUnpacedFrameRate and
    // above, and values below 1, leave it unpaced. Headless runs keep their fixed step and only record it.
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kUnpacedFrameRate = 1000;
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static int TargetFrameRate();

    // Forgets hooks, requests, the command line and the target frame rate (tests).
    static void Reset();
};

}  // namespace zeph::engine
