// A change the session store's holder wrote survives a kill: the engine commits changed keys within
// about a second, without anyone calling Save. The game is a forked copy of this test process running
// the real headless runner; it is killed 1.5 s after its last change.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/prefs/PrefStore.h"
#include "online/OSDataManager.h"
#include "online/OSDataSave.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

namespace fs = std::filesystem;

// The game: on its first frame the holder stores one token, on its second another; then it plays on.
[[noreturn]] void Game(const fs::path& settings, int reportFd) {
    int frame = 0;
    testsupport::PlayHeadless(
        settings, [] { UseEnginePrefs(); },
        [&frame, reportFd] {
            ++frame;
            if (frame == 1) {
                OSDataManager::Instance().Init();
                OSDataManager::Instance().SetAccessToken(std::string("first-token"));
                OSDataManager::Instance().SaveIfDirty();
            } else if (frame == 2) {
                // Within a second of the first commit: this one waits for the next.
                OSDataManager::Instance().SetAccessToken(std::string("second-token"));
                OSDataManager::Instance().SaveIfDirty();
                testsupport::Report(reportFd, 1);
            }
        });
}

TEST(SessionDurability, AChangeThroughTheHolderSurvivesAKillWithoutASave) {
    testsupport::TempFolder folder("zeph-durability");
    const fs::path store = folder / "prefs.sqlite";
    const fs::path settings = folder / "settings.json";
    std::ofstream(settings) << R"({"prefs": {"path": ")" << store.string()
                            << R"("}, "app": {"firstScene": ""}})";

    const testsupport::KilledChild run = testsupport::RunAndKill(
        [&](int reportFd) { Game(settings, reportFd); }, std::chrono::milliseconds(1500));
    ASSERT_TRUE(run.report.has_value()) << "the game ended before its change";
    ASSERT_TRUE(run.wasRunning) << "the game was not running when it was killed";

    engine::PrefStore reopened(store);
    const std::string saved = reopened.GetString(PrefsJsonStore::Key<OSDataSave>(OSDataManager::kPrefix));
    EXPECT_NE(saved.find("second-token"), std::string::npos) << saved;
}

}  // namespace
}  // namespace zeph
