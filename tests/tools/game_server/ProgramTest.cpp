// The zeph_game_server program: it prints its address, serves the scenario file it was given, stops
// cleanly on SIGTERM, and refuses a scenario file it does not understand.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Net.h"
#include "tests/tools/game_server/WireClient.h"

extern char** environ;

namespace zeph::gameserver::test {
namespace {

namespace fs = std::filesystem;

// The program, started with its stdout on a pipe and its stderr discarded.
class Program {
  public:
    explicit Program(std::vector<std::string> args) {
        const std::string path = (BuildDir() / "tools/game_server/main/zeph_game_server").string();
        args.insert(args.begin(), path);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
    }

    // The first line on stdout, or empty when none came within the limit.
    std::string FirstLine() {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char c = 0;
            if (read(out_, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return {};
    }

    // Sends `signal` (0: none) and waits for the exit; its status, or -1 when it did not exit normally
    // (or not within the limit, when it is killed so a failed test never hangs).
    int Finish(int signal) {
        if (pid_ <= 0) return -1;
        if (signal != 0) kill(pid_, signal);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                pid_ = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    // ZEPH_BINARY_DIR when the runner sets it, else the build folder this test program sits in
    // (<build>/tests/tools/game_server/).
    static fs::path BuildDir() {
        if (const char* dir = std::getenv("ZEPH_BINARY_DIR"); dir != nullptr && *dir != '\0') return dir;
        return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path().parent_path();
    }

    pid_t pid_ = -1;
    int out_ = -1;
};

class ProgramTest : public GameServerTest {
  protected:
    fs::path WriteScenario(const std::string& text) {
        // One file per test: ctest runs tests of one program side by side.
        const fs::path file = fs::path(testing::TempDir()) /
                              (std::string("zeph-game-server-") +
                               testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        std::ofstream(file) << text;
        return file;
    }
    std::string CertDir() const { return certificates_->CertFile().parent_path().string(); }
};

TEST_F(ProgramTest, PrintsItsAddressAndServesItsScenarioFile) {
    const fs::path scenario =
        WriteScenario(R"({"rules": [{"path": "/st", "kind": "minusOne", "count": 1}]})");
    Program program({"--port", "0", "--cert", CertDir(), "--scenario", scenario.string()});
    const std::string address = program.FirstLine();
    ASSERT_EQ(address.rfind("https://127.0.0.1:", 0), 0u) << address;

    WireClient client(address, GameServerOptions{}.keyText, GameServerOptions{}.salt);
    ASSERT_EQ(client.Login().Code(), "2000");
    EXPECT_EQ(client.Send("/st", true, {{"scene", "START"}}).response.text, "-1");
    EXPECT_EQ(client.Send("/st", true, {{"scene", "START"}}).Code(), "2000");
    engine::Net::Shutdown();
    EXPECT_EQ(program.Finish(SIGTERM), 0);
}

TEST_F(ProgramTest, RefusesAScenarioFileItDoesNotUnderstand) {
    const fs::path scenario = WriteScenario(R"({"rules": [{"path": "/st", "kind": "sometimes"}]})");
    Program program({"--port", "0", "--cert", CertDir(), "--scenario", scenario.string()});
    EXPECT_TRUE(program.FirstLine().empty());
    EXPECT_EQ(program.Finish(0), 2);
}

}  // namespace
}  // namespace zeph::gameserver::test
