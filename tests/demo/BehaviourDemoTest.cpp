// The demo scene runs headless to its end and draws a screenshot.

#include "demo/BehaviourDemo.h"
#include "engine/app/Runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zeph {
namespace {

TEST(BehaviourDemo, RunsHeadlessAndDrawsItsLastFrame) {
    // Without the variable the picture goes to the system's temporary folder.
    const char* dir = std::getenv("ZEPH_BINARY_DIR");
    const std::filesystem::path shot =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
        "behaviour_demo.png";
    // A picture left by an earlier run would satisfy the last check even if this run drew nothing.
    std::filesystem::remove(shot);
    engine::RunOptions options;
    options.headless = true;
    options.frames = 150;
    options.seed = 3;
    options.scene = "behaviour_demo";
    options.screenshot = shot.string();
    // Registers the scene that `options.scene` asks for by name; the runner is given no other
    // source for it.
    options.onStart = [] { RegisterBehaviourDemo(); };
    const engine::RunResult result = engine::RunHeadless(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.lastScene, "behaviour_demo");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace zeph
