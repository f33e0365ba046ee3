// One steady frame of play in scene "Game" under the head-up display and the window host: the level
// started and waiting for a shot, the display's hint timer, the outer frame's save ticks and the UI pass
// on the null target, through the whole player loop, with clean sign-in and task records. A steady frame
// must allocate nothing.

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "ads/AdServiceLocator.h"
#include "ads/ScriptedAdService.h"
#include "bench/common/CountedFrames.h"
#include "board/GameManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "engine/app/Rendering.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/UI.h"
#include "screens/ScreenServices.h"
#include "tests/screens/CleanRecords.h"
#include "tests/support/StepFrames.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace zeph {
namespace {

void BM_SteadyFrameUnderTheHud(benchmark::State& state) {
    engine::log::SetEnabled(false);
    const testsupport::TempFolder folder("zeph-hud-bench");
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
    AdServiceLocator::Set(std::make_shared<ScriptedAdService>());
    InstallScreenServices();
    GameServices::UseSignIn(std::make_shared<testing::CleanSignIn>());
    GameServices::UseTasks(std::make_shared<testing::CleanTasks>());
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    for (int i = 0; i < 900 && GameManager::GetGameStatus() != GameStatus::idle; ++i)
        testsupport::StepFrame();
    if (GameManager::GetGameStatus() != GameStatus::idle) {
        state.SkipWithError("the level did not start");
        return;
    }
    testsupport::StepFrames(180);  // the panel's fade, the first hint, glyphs cached
    bench::RunCountedFrames(state, [] { engine::PlayerLoop::RunFrame(1.0 / 60.0); });
    engine::PlayerLoop::Shutdown();
    engine::PlayerLoop::ClearHooks();
    engine::RenderSystem::Shutdown();
    engine::Physics2D::Reset();
    engine::AudioSystem::Shutdown();
    AdServiceLocator::Set(nullptr);
    GameServices::UseStandIns();
    engine::Prefs::Close();
    engine::log::SetEnabled(true);
}
BENCHMARK(BM_SteadyFrameUnderTheHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
