// A change the session store's holder wrote survives a kill: the engine commits changed keys within
// about a second, without anyone calling Save. The game is a forked copy of this test process running
// the real headless runner; it is killed 1.5 s after its last change.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/app/Runner.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "online/OSDataManager.h"
#include "online/OSDataSave.h"
#include "tests/support/TempFolder.h"

namespace zeph {
namespace {

namespace fs = std::filesystem;

// The game: on its first frame the holder stores one token, on its second another; then it plays on.
[[noreturn]] void Game(const fs::path& settings, int reportFd) {
    engine::log::SetEnabled(false);
    engine::RunOptions options;
    options.headless = true;
    options.seed = 3;
    options.settingsFile = settings.string();
    options.onStart = [] { UseEnginePrefs(); };
    int frame = 0;
    options.onFrame = [&frame, reportFd] {
        ++frame;
        if (frame == 1) {
            OSDataManager::Instance().Init();
            OSDataManager::Instance().SetAccessToken(std::string("first-token"));
            OSDataManager::Instance().SaveIfDirty();
        } else if (frame == 2) {
            // Within a second of the first commit: this one waits for the next.
            OSDataManager::Instance().SetAccessToken(std::string("second-token"));
            OSDataManager::Instance().SaveIfDirty();
            const char done = 1;
            if (::write(reportFd, &done, 1) != 1) ::_exit(3);
        }
    };
    engine::RunHeadless(options);
    ::_exit(0);
}

TEST(SessionDurability, AChangeThroughTheHolderSurvivesAKillWithoutASave) {
    testsupport::TempFolder folder("zeph-durability");
    const fs::path store = folder / "prefs.sqlite";
    const fs::path settings = folder / "settings.json";
    std::ofstream(settings) << R"({"prefs": {"path": ")" << store.string()
                            << R"("}, "app": {"firstScene": ""}})";

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        Game(settings, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char done = 0;
    const bool changed = ::read(pipeFds[0], &done, 1) == 1;
    ::close(pipeFds[0]);
    if (changed) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(changed) << "the game ended before its change";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game was not running when it was killed";

    engine::PrefStore reopened(store);
    const std::string saved = reopened.GetString(PrefsJsonStore::Key<OSDataSave>(OSDataManager::kPrefix));
    EXPECT_NE(saved.find("second-token"), std::string::npos) << saved;
}

}  // namespace
}  // namespace zeph
