// The withdrawal screen's list refresh: two providers of eight options each, switching the provider tab
// back and forth as a player does. Each RefreshList is timed; the objects of the window are counted
// after the first fill, and a refresh that makes any (a row or a tab not reused) fails the run.

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "ads/AdServiceLocator.h"
#include "ads/ScriptedAdService.h"
#include "board/GameManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "cash/UIRBWithdrawCash.h"
#include "cash/UIWithdrawCashRootWithItems.h"
#include "engine/app/Rendering.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/UI.h"
#include "online/IServerApi.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "online/ServerApiLocator.h"
#include "screens/ScreenServices.h"
#include "screens/UIManager.h"
#include "tests/screens/CleanRecords.h"
#include "tests/support/SilentServerApi.h"
#include "tests/support/StepFrames.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace zeph {
namespace {

// Answers every request at once with nothing: the silent country-list prefetch of each refresh.
using QuietApi = testsupport::SilentServerApi;

// Builds the reply that both tabs are filled from. The two providers have the same number of
// options, so the rows made for the first tab are enough for the second, and the later object
// count can demand that no more appear. Option ids run 0 to 7 and 10 to 17, so none is shared
// between the tabs.
WithdrawalInfoResponseData TwoProviders() {
    WithdrawalInfoResponseData reply;
    reply.code = "2000";
    auto& d = reply.data.emplace();
    d.countryCode = std::string("BR");
    d.currencyCode = std::string("BRL");
    d.udAmount = Money::FromUnits(50);
    d.udCoin = 100;
    for (int p = 0; p < 2; ++p) {
        PaymentProviders provider;
        provider.id = p + 1;
        provider.name = std::string(p == 0 ? "PIX" : "Bank");
        for (int i = 0; i < 8; ++i) {
            PaymentProviderItem item;
            item.id = p * 10 + i;
            item.amount = Money::FromUnits(5 * (i + 1));
            item.coin = 5000 * (i + 1);
            item.currencyCode = std::string("BRL");
            // Cycles through 0, 1 and 2, while the commission switch alternates 0 and 1, so the
            // rows carry a mix of states and not one repeated option.
            item.remainTimes = i % 3;
            item.allTimes = 2;
            item.commissionSwitch = i % 2;
            item.commissionAmount = Money::FromMicros(1'500'000);
            item.commissionCoin = 50;
            item.type = 1;
            provider.items.push_back(item);
        }
        d.paymentProviders.push_back(provider);
    }
    return reply;
}

// Counts Transform components as the measure of how many objects the window holds.
int ObjectsUnder(engine::GameObject* root) {
    return static_cast<int>(root->GetComponentsInChildren<engine::Transform>(true).size());
}

// Brings up the game headless, opens the withdrawal window, fills it once and then times only the
// tab switches. No frame runs inside the loop, so work that a refresh leaves to a later frame is
// not in the figure.
void BM_RefreshListSwitchingTabs(benchmark::State& state) {
    engine::log::SetEnabled(false);
    const testsupport::TempFolder folder("zeph-withdraw-bench");
    // The folder is declared first and the store is closed at the end of the run, so the file is
    // closed before the folder goes away.
    engine::Prefs::Open(folder / "prefs.sqlite");
    UseEnginePrefs();
    engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
    engine::AudioSystem::Init(true);
    engine::RenderSystemDef def;
    def.headless = true;
    def.target = engine::RenderTargetKind::Null;
    engine::StartRendering(def);
    engine::UI::SetScreenSize(1080, 2400);
    engine::Physics2D::Install();
    // The ad, server, sign-in and task services are all put in place before the scene loads, so
    // the game starts with these substitutes.
    AdServiceLocator::Set(std::make_shared<ScriptedAdService>());
    QuietApi api;
    ServerApiLocator::Use(&api);
    InstallScreenServices();
    GameServices::UseSignIn(std::make_shared<testing::CleanSignIn>());
    GameServices::UseTasks(std::make_shared<testing::CleanTasks>());
    OSGameManager::EnsureSessionObject();
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    // Waits for the board to become idle, for at most 900 frames, so a start that never settles
    // cannot hang the run.
    for (int i = 0; i < 900 && GameManager::GetGameStatus() != GameStatus::idle; ++i)
        testsupport::StepFrame();
    OSDataManager::Instance().SetIsTutorialWithDraw(true);  // the guide is not what is measured
    UIManager* host = UIManager::Instance();
    UIRBWithdrawCash* screen = host ? host->OpenWindow<UIRBWithdrawCash>(true) : nullptr;
    if (!screen || !screen->uIWithdrawCashRootWithItems) {
        state.SkipWithError("no withdrawal screen");
        return;
    }
    testsupport::StepFrames(2);
    UIWithdrawCashRootWithItems& content = *screen->uIWithdrawCashRootWithItems;
    content.Open(true);
    const WithdrawalInfoResponseData reply = TwoProviders();
    content.RefreshBalance(reply);
    content.RefreshList(reply, 0);
    testsupport::StepFrames(2);
    // The baseline is taken after the first fill and two frames, so the objects made by opening
    // and filling the window are not counted against the refreshes.
    const int objects = ObjectsUnder(screen->gameObject());
    int provider = 0;
    for (auto _ : state) {
        // Flips between 0 and 1. The first fill showed provider 0, so the first timed refresh
        // already switches to provider 1, and each later one is a real change of tab.
        provider = 1 - provider;
        content.ReceiveMessageRefreshList(provider);
    }
    testsupport::StepFrames(2);
    const int made = ObjectsUnder(screen->gameObject()) - objects;
    state.counters["objects_made"] = made;
    // Any difference fails the run, a negative one included, so a refresh that loses objects is
    // caught too.
    if (made != 0) state.SkipWithError("a refresh made objects: rows or tabs were not reused");
    // The locator holds the address of a local object, so it is cleared before that object goes
    // out of scope.
    ServerApiLocator::Use(nullptr);
    engine::PlayerLoop::Shutdown();
    engine::Prefs::Close();
}
BENCHMARK(BM_RefreshListSwitchingTabs);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
