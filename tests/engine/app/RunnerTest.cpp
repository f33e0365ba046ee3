// The runner refuses inputs given explicitly that it cannot use (exit 2, one error line, no frame run),
// while the user's own settings file in the data folder only warns.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <string>

#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "tests/support/TempFolder.h"

namespace zeph::engine {
namespace {

// Gives each test a data folder of its own through XDG_DATA_HOME, and a set of options that runs
// cleanly. A test then breaks one input at a time, so a refusal can be traced to that input.
class RunnerInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The user's data folder (store and own settings file) inside the test's folder.
        ::setenv("XDG_DATA_HOME", temp_.Path().c_str(), 1);
        // Made up front because an ofstream does not create folders, and one test writes
        // zeph/settings.json.
        std::filesystem::create_directories(temp_ / "zeph");
    }
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        Application::Reset();
    }
    // The stream is a temporary, destroyed at the end of its statement, so the text is on disk
    // before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(temp_ / name, std::ios::binary) << text;
        return (temp_ / name).string();
    }
    // The smallest run that succeeds: three frames of an empty scene, registered in onStart under
    // the name given in scene.
    RunOptions Options() {
        RunOptions options;
        options.headless = true;
        options.frames = 3;
        options.seed = 1;
        options.scene = "RunnerInput";
        options.onStart = [] { SceneManager::RegisterScene("RunnerInput", [](Scene&) {}); };
        return options;
    }

    // A member, so it exists before SetUp uses it and outlives TearDown.
    testsupport::TempFolder temp_{"zeph-runner-input"};
};

TEST_F(RunnerInputTest, ExplicitInputsThatCannotBeUsedEndTheRunWithExitCode2) {
    // Sends the store to p.sqlite. The unknown scene row uses this valid file, so the scene name
    // is the one thing wrong with it.
    const std::string good =
        Write("good.json", R"({"prefs": {"path": ")" + (temp_ / "p.sqlite").string() + R"("}})");
    // cut.json ends in the middle of a value and does not parse; list.json is valid JSON but holds
    // an array, which gets a message of its own.
    const struct {
        const char* name;
        std::string scene;
        std::string settingsFile;
        const char* says;
    } cases[] = {
        {"UnknownScene", "NoSuchScene", good, "there is no scene named 'NoSuchScene'"},
        {"MissingSettings", "RunnerInput", (temp_ / "absent.json").string(), "absent.json' cannot be used"},
        {"UnreadableSettings", "RunnerInput", Write("cut.json", R"({"a": )"), "cut.json' cannot be used"},
        {"SettingsNotAnObject", "RunnerInput", Write("list.json", "[1]"), "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunOptions options = Options();
        options.scene = c.scene;
        options.settingsFile = c.settingsFile;
        // Created anew for each row, so the error count below covers one run.
        log::Capture capture;
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.frames, 0);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.HasPart(c.says));
        Application::Reset();
    }
    // Nothing made a store in the user's data folder for a refused settings file.
    EXPECT_FALSE(std::filesystem::exists(temp_ / "zeph" / "prefs.sqlite"));
}

TEST_F(RunnerInputTest, ABrokenUserSettingsFileOnlyWarns) {
    // This is the user's own file, found through XDG_DATA_HOME, while the options name a second
    // file that is valid. Both are looked at in one run, and the explicit one is enough to go on.
    Write("zeph/settings.json", R"({"a": )");
    RunOptions options = Options();
    options.settingsFile =
        Write("good.json", R"({"prefs": {"path": ")" + (temp_ / "p.sqlite").string() + R"("}})");
    log::Capture capture;
    const RunResult result = RunHeadless(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 3);
    // The skipped file is reported below error level, so the run still ends with exit code 0.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(capture.HasPart("settings.json' skipped"));
}

TEST_F(RunnerInputTest, AHeadlessRunKeepsItsFixedStepWhateverRateTheGameAsksAndRecordsIt) {
    RunOptions options = Options();
    options.settingsFile =
        Write("good.json", R"({"prefs": {"path": ")" + (temp_ / "p.sqlite").string() + R"("}})");
    options.frames = 30;
    int frame = 0;
    // Asks for 30 frames per second at the tenth frame. If the step followed the request, the run
    // would last 10/60 + 20/30, about 0.83 s, and not the 0.5 s expected below.
    options.onFrame = [&frame] {
        if (++frame == 10) Application::SetTargetFrameRate(30);
    };
    Application::SetTargetFrameRate(5);  // a run starts at the default, whatever came before
    const RunResult result = RunHeadless(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 30);
    EXPECT_DOUBLE_EQ(result.gameSeconds, 30.0 / 60.0);
    // The request changes no step but is still reported in the result.
    EXPECT_EQ(result.targetFrameRate, 30);

    options.onFrame = nullptr;
    // No Application::Reset comes between the runs, so the default here shows that a run drops the
    // 30 left by the one before.
    EXPECT_EQ(RunHeadless(options).targetFrameRate, Application::kDefaultFrameRate);
}

TEST(FrameBudgetTest, AWindowPacesToTheTargetRateAndRunsUnpacedFromAThousand) {
    using std::chrono::nanoseconds;
    // The budget is a second divided by the rate, rounded down: 1,000,000,000 / 60 gives
    // 16,666,666 ns. 999 is the last rate that is paced; from 1000 on, and for 0 or less, the
    // budget is 0, which means no waiting.
    const struct {
        int rate;
        nanoseconds budget;
    } cases[] = {
        {60, nanoseconds(16'666'666)},
        {30, nanoseconds(33'333'333)},
        {1, nanoseconds(1'000'000'000)},
        {999, nanoseconds(1'001'001)},
        {1000, nanoseconds(0)},
        {std::numeric_limits<int>::max(), nanoseconds(0)},
        {0, nanoseconds(0)},
        {-1, nanoseconds(0)},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameBudget(c.rate), c.budget) << c.rate;
}

}  // namespace
}  // namespace zeph::engine
