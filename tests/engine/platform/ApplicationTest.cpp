/*
 * Checks how a quit or restart request runs the flush hooks, raises its flags and picks the exit
 * code, and when ExecRestart replaces the process. Application, Platform and Settings keep static
 * state, so the fixture resets all three around each test. Hooks and command line are set first,
 * then Quit or Restart is called, then ExecRestart. The last test lets the replacement happen,
 * inside a death test's child process.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zeph::engine {
namespace {

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Application::Reset();
        Platform::Reset();
        Settings::Reset();
    }
    void TearDown() override {
        Application::Reset();
        Platform::Reset();
        Settings::Reset();
    }
};

TEST_F(ApplicationTest, QuitFlushesFirstThenAsksTheLoopToStop) {
    std::vector<std::string> order;
    // The hook notes whether the quit flag is already up, so a plain "prefs" in the result proves
    // that hooks run before QuitRequested turns true.
    Application::AddFlushHook(
        [&] { order.push_back(Application::QuitRequested() ? "prefs after quit" : "prefs"); });
    Application::AddFlushHook([&] { order.push_back("queue"); });
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_EQ(order, (std::vector<std::string>{"prefs", "queue"}));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(Application::RestartRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
}

TEST_F(ApplicationTest, RestartFlushesAndQuitsWithTheRestartCode) {
    struct Case {
        nlohmann::json setting;  // null: not set
        int code;
        std::size_t warnings;
    };
    // Codes from 1 to 255 are accepted; others fall back to 75 with one warning, and an unset code
    // gives 75 silently. Zero would look like a normal exit, and 256 would become 0 in the eight
    // bits a POSIX exit status keeps.
    const Case cases[] = {
        {75, 75, 0}, {3, 3, 0}, {255, 255, 0}, {nullptr, 75, 0}, {0, 75, 1}, {256, 75, 1}, {-1, 75, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.dump());
        // The hook added below refers to a local of this pass, so it has to be dropped before the
        // next pass asks for a restart.
        Application::Reset();
        Settings::Reset();
        if (!c.setting.is_null()) Settings::Set("app.restartExitCode", c.setting);
        int flushed = 0;
        Application::AddFlushHook([&] { ++flushed; });
        log::Capture capture;
        Application::Restart();
        EXPECT_EQ(flushed, 1);
        EXPECT_TRUE(Application::RestartRequested());
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(Application::ExitCode(), c.code);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings);
        // A quit after a restart keeps the restart.
        Application::Quit();
        EXPECT_EQ(Application::ExitCode(), c.code);
    }
}

TEST_F(ApplicationTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    int ran = 0;
    Application::AddFlushHook([] { throw std::runtime_error("disk full"); });
    Application::AddFlushHook([&] { ++ran; });
    // An empty function must not stop the quit either.
    Application::AddFlushHook({});
    log::Capture capture;
    Application::Quit();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.HasPart("disk full"));
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ApplicationTest, AHookThatQuitsDoesNotFlushAgain) {
    int ran = 0;
    Application::AddFlushHook([&] {
        ++ran;
        // Were the hooks run again here, this one would call itself without end. The nested call
        // costs one warning, and the restart asked for outside still stands.
        Application::Quit();
    });
    log::Capture capture;
    Application::Restart();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Application::RestartRequested());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST_F(ApplicationTest, HeadlessRestartLeavesTheExitToTheRunner) {
    const char* argv[] = {"zeph", "--headless", "--frames", "10"};
    // Nothing here calls SetHeadless: headless is the state that Platform::Reset leaves.
    Application::SetCommandLine(4, argv);
    EXPECT_EQ(Application::CommandLine(), (std::vector<std::string>{"zeph", "--headless", "--frames", "10"}));
    Application::Restart();
    Application::ExecRestart();  // returns: headless restarts are the supervisor's job
    EXPECT_EQ(Application::ExitCode(), 75);
}

TEST_F(ApplicationTest, NoExecWithoutARestartOrACommandLine) {
    // Without this, ExecRestart would return for being headless, and the two reasons tested here
    // would not be reached.
    Platform::SetHeadless(false);
    Application::ExecRestart();  // nothing asked
    log::Capture capture;
    Application::Restart();
    Application::ExecRestart();  // asked, but no command line to run
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

using ApplicationDeathTest = ApplicationTest;

// The program run again is this test binary with a filter that matches nothing, which exits 0.
void RestartAsWindowedTestBinary() {
    Platform::SetHeadless(false);
    // The first argument is not a path to the test binary, so the restart has to find the running
    // program by other means.
    const char* argv[] = {"again", "--gtest_filter=NoSuchSuite.NoSuchTest"};
    Application::SetCommandLine(2, argv);
    Application::Restart();
    Application::ExecRestart();
}

TEST_F(ApplicationDeathTest, RestartInAWindowRunsTheProgramAgain) {
    // In this style the child starts by running the test binary anew up to the statement, instead
    // of going on from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Had the exec not happened, the statement would return and the death test fail.
    EXPECT_EXIT(RestartAsWindowedTestBinary(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zeph::engine
