#pragma once
// A forked copy of this test process, killed once it has done its part, for tests of what survives a kill.
// `child` gets the write end of a pipe and writes one byte to it when its part is done; then it plays on
// or pauses, and never returns. The parent reads that byte, lets `grace` pass and kills the child.
// PlayHeadless is a child that plays the real headless runner, for a kill of the game as it runs.

#include "engine/app/Runner.h"
#include "engine/core/Log.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace zeph::testsupport {

struct KilledChild {
    std::optional<char> report;  // none: the child ended or could not start before reporting
    bool wasRunning = false;     // the kill found it running
};

inline KilledChild RunAndKill(const std::function<void(int reportFd)>& child,
                              std::chrono::milliseconds grace = std::chrono::milliseconds(0)) {
    KilledChild out;
    int fds[2];
    if (::pipe(fds) != 0) return out;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return out;
    }
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
        ::_exit(4);  // it was not meant to return
    }
    ::close(fds[1]);
    char byte = 0;
    if (::read(fds[0], &byte, 1) == 1) out.report = byte;
    ::close(fds[0]);
    if (out.report) std::this_thread::sleep_for(grace);
    ::kill(pid, SIGKILL);
    int status = 0;
    out.wasRunning = ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status);
    return out;
}

// Writes the child's report, ending the child when the pipe is gone.
inline void Report(int reportFd, char byte) {
    if (::write(reportFd, &byte, 1) != 1) ::_exit(3);
}

// Plays the real headless runner (no log, seed 3) with the settings file `settings` until the parent
// kills it; `onStart` and `onFrame` are the run's hooks.
[[noreturn]] inline void PlayHeadless(const std::filesystem::path& settings, std::function<void()> onStart,
                                      std::function<void()> onFrame) {
    engine::log::SetEnabled(false);
    engine::RunOptions options;
    options.headless = true;
    options.seed = 3;
    options.settingsFile = settings.string();
    options.onStart = std::move(onStart);
    options.onFrame = std::move(onFrame);
    engine::RunHeadless(options);
    ::_exit(0);
}

}  // namespace zeph::testsupport
