#include "board/GameServices.h"

namespace zeph {
namespace {

struct Installed {
    std::shared_ptr<IDataSave> dataSave;
    std::shared_ptr<ISignInRecord> signIn;
    std::shared_ptr<IDailyTasks> tasks;
    std::shared_ptr<IGameWindows> windows;
    std::shared_ptr<IGameTips> tips;
};

GameServices::StandIns Install(Installed& into) {
    auto progress = std::make_shared<InMemoryProgress>();
    // Aliasing pointers: each points at a member but shares ownership of the whole progress
    // object, which lives until the last of the three is replaced and no outside holder remains.
    into.dataSave = std::shared_ptr<IDataSave>(progress, &progress->dataSave);
    into.signIn = std::shared_ptr<ISignInRecord>(progress, &progress->signIn);
    into.tasks = std::shared_ptr<IDailyTasks>(progress, &progress->tasks);
    auto recorder = std::make_shared<WindowRecorder>();
    // One recorder serves both interfaces, so replacing only the windows leaves tips going to it.
    into.windows = recorder;
    into.tips = recorder;
    return {progress, recorder};
}

Installed& Services() {
    static Installed installed = [] {
        Installed fresh;
        Install(fresh);
        return fresh;
    }();
    return installed;
}

}  // namespace

IDataSave& GameServices::DataSave() {
    return *Services().dataSave;
}
ISignInRecord& GameServices::SignIn() {
    return *Services().signIn;
}
IDailyTasks& GameServices::Tasks() {
    return *Services().tasks;
}
IGameWindows& GameServices::Windows() {
    return *Services().windows;
}
IGameTips& GameServices::Tips() {
    return *Services().tips;
}

// A reference fetched earlier does not keep the old service alive; fetch it again after a swap.
void GameServices::UseDataSave(std::shared_ptr<IDataSave> service) {
    Services().dataSave = std::move(service);
}
void GameServices::UseSignIn(std::shared_ptr<ISignInRecord> service) {
    Services().signIn = std::move(service);
}
void GameServices::UseTasks(std::shared_ptr<IDailyTasks> service) {
    Services().tasks = std::move(service);
}
void GameServices::UseWindows(std::shared_ptr<IGameWindows> service) {
    Services().windows = std::move(service);
}
void GameServices::UseTips(std::shared_ptr<IGameTips> service) {
    Services().tips = std::move(service);
}

GameServices::StandIns GameServices::UseStandIns() {
    // Replaces all five slots, including real services installed before.
    return Install(Services());
}

}  // namespace zeph
