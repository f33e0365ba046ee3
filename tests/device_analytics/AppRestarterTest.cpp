// The app restart: the preference store is on disk before the restart is asked for, and a headless run
// ends with the restart code, keeping its command line for the next run.

#include "device_analytics/AppRestarter.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Runner.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

using engine::Application;

// Changes a saved value on its third frame, restarts, and reads the store's file as a fresh run would.
class RestartOnThirdFrame : public engine::ComponentT<RestartOnThirdFrame> {
  public:
    void Update() override {
        if (++frames_ != 3) return;
        engine::Prefs::SetString("maxAppKey", "new-key");
        AppRestarter::RestartApp();
        engine::PrefStore onDisk(path);
        seenOnDisk = onDisk.GetString("maxAppKey", "unsaved");
    }
    static inline std::filesystem::path path;
    static inline std::optional<std::string> seenOnDisk;

  private:
    int frames_ = 0;
};

TEST(AppRestarter, AHeadlessRestartSavesThePrefsFirstThenEndsWithTheRestartCode) {
    const struct {
        const char* overlay;
        int exitCode;
    } cases[] = {
        {"", 75},
        {R"(, "app": {"restartExitCode": 42})", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        const testsupport::TempFolder temp("zeph-restart");
        RestartOnThirdFrame::path = temp / "prefs.sqlite";
        RestartOnThirdFrame::seenOnDisk.reset();
        testsupport::WriteFile(temp / "settings.json", std::string(R"({"prefs": {"path": ")") +
                                                           RestartOnThirdFrame::path.string() + "\"}" +
                                                           c.overlay + "}");
        engine::RunOptions options;
        options.headless = true;
        options.frames = 100;
        options.settingsFile = (temp / "settings.json").string();
        options.scene = "RestartTest";
        options.arguments = {"zeph", "--headless", "--settings", options.settingsFile};
        options.onStart = [] {
            engine::SceneManager::RegisterScene("RestartTest", [](engine::Scene&) {
                engine::GameObject::Create("restarter")->AddComponent<RestartOnThirdFrame>();
            });
        };
        const engine::RunResult result = engine::RunHeadless(options);
        EXPECT_EQ(RestartOnThirdFrame::seenOnDisk, "new-key");
        EXPECT_TRUE(result.restartRequested);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_LT(result.frames, options.frames);  // ended by the restart, not by the frame count
        EXPECT_EQ(Application::CommandLine(), options.arguments);
        Application::Reset();
    }
}

}  // namespace
}  // namespace zeph
