#pragma once
// GameServices: where the board finds the services of the subsystems built after it (saved progress,
// sign-in, daily tasks, the window host and the tips). Each starts as its stand-in (InMemoryProgress,
// WindowRecorder); the subsystem that owns it installs the real one with Use(...). Installed services
// are shared pointers, so a test can keep its stand-in and look inside.

#include "board/GameWindows.h"
#include "board/InMemoryProgress.h"
#include "board/ProgressServices.h"
#include "board/WindowRecorder.h"

#include <memory>

namespace zeph {

class GameServices {
  public:
    [[nodiscard]] static IDataSave& DataSave();
    [[nodiscard]] static ISignInRecord& SignIn();
    [[nodiscard]] static IDailyTasks& Tasks();
    [[nodiscard]] static IGameWindows& Windows();
    [[nodiscard]] static IGameTips& Tips();

    static void UseDataSave(std::shared_ptr<IDataSave> service);
    static void UseSignIn(std::shared_ptr<ISignInRecord> service);
    static void UseTasks(std::shared_ptr<IDailyTasks> service);
    static void UseWindows(std::shared_ptr<IGameWindows> service);
    static void UseTips(std::shared_ptr<IGameTips> service);

    // Back to fresh stand-ins; returns them for a test to inspect.
    struct StandIns {
        std::shared_ptr<InMemoryProgress> progress;
        std::shared_ptr<WindowRecorder> windows;
    };
    static StandIns UseStandIns();
};

}  // namespace zeph
