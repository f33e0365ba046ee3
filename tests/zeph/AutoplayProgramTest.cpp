// The zeph program's bot runs, as a person or CI starts them: `--autoplay` ends with 0 when every level
// ended, 3 when one ran out of time, and 1 on an error, a bad switch of its own included; the levels'
// lines come out on stdout.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

namespace zeph {
namespace {

struct Ended {
    int exitCode = -1;  // -1: killed, or it did not exit by itself within the limit
    std::string out;
};

// Runs the program with `args`, stdout into a file of `folder`, stderr discarded.
Ended RunZeph(const testsupport::TempFolder& folder, std::vector<std::string> args) {
    const std::string out = (folder / "stdout.txt").string();
    args.insert(args.begin(), ZEPH_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, ZEPH_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Ended ended;
    if (spawned != 0) return ended;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return ended;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
    ended.out = testsupport::ReadFile(out);
    return ended;
}

TEST(AutoplayProgram, ExitsZeroWhenTheLevelsEndThreeOnATimeoutAndOneOnAnError) {
    const testsupport::TempFolder folder("zeph-autoplay");
    // Two reds: the bot's first red takes them and wins. The preference file stays in the folder.
    testsupport::WriteFile(folder / "two-reds.level", "aa000000000\n");
    auto settings = [&](const std::string& name, const std::string& game) {
        const std::string path = (folder / name).string();
        testsupport::WriteFile(path, R"({"prefs": {"path": ")" + (folder / "prefs.sqlite").string() +
                                         R"("}, "game": {"levelFile": ")" +
                                         (folder / "two-reds.level").string() + "\"" + game + "}}");
        return path;
    };
    const std::string plays = settings("plays.json", "");
    const std::string runsOut = settings("runs-out.json", R"(, "autoplayTimeoutFrames": 5)");

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* line;  // what stdout holds; empty: no level's line
    };
    const Case cases[] = {
        {"every level ends",
         {"--headless", "--autoplay", "--levels", "0-0", "--seed", "1", "--settings", plays},
         0,
         R"({"level":0,"result":"win","shots":1,)"},
        {"a level runs out of time",
         {"--headless", "--autoplay", "--levels", "0-0", "--seed", "1", "--settings", runsOut},
         3,
         R"({"level":0,"result":"timeout","shots":0,"score":0,"stars":0,"frames":5,)"},
        {"levels the wrong way round",
         {"--headless", "--autoplay", "--levels", "3-1", "--settings", plays},
         1,
         ""},
        {"levels that are no range",
         {"--headless", "--autoplay", "--levels", "7", "--settings", plays},
         1,
         ""},
        {"not headless", {"--autoplay", "--levels", "0-0", "--settings", plays}, 1, ""},
        // Without --autoplay a bad switch keeps the program's own code.
        {"a bad range outside a bot run", {"--headless", "--levels", "3-1"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ended ended = RunZeph(folder, c.args);
        EXPECT_EQ(ended.exitCode, c.exitCode);
        if (*c.line == '\0') {
            EXPECT_EQ(ended.out.find("{\"level\""), std::string::npos) << ended.out;
        } else {
            EXPECT_EQ(ended.out.rfind(c.line, 0), 0u) << ended.out;
            EXPECT_EQ(std::count(ended.out.begin(), ended.out.end(), '\n'), 1) << ended.out;
        }
    }
}

}  // namespace
}  // namespace zeph
