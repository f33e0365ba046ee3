// A whole level played headless by the bot on the board's scene, through the player loop at the fixed
// step: "x_real_time" is game seconds per wall second. The second argument collects the draw list every
// frame (as a drawn frame does) instead of only when a screenshot asks for it (as headless runs do).

#include "QelUtils/csv/CSVManager.h"
#include "board/ConfigManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/UI.h"
#include "tests/support/StepFrames.h"
#include "tools/bot/AutoPlayer.h"

#include <benchmark/benchmark.h>

namespace zeph {
namespace {

void BM_WholeLevelHeadless(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    engine::log::SetEnabled(false);
    engine::RenderSystemDef def;
    def.target = engine::RenderTargetKind::Null;
    def.collectOnDemand = state.range(1) == 0;
    engine::RenderSystem::Init(def);
    engine::UI::SetScreenSize(1080, 2400);
    engine::Physics2D::Install();
    GameServices::UseStandIns();
    RegisterGameScene();
    std::int64_t frames = 0;
    double gameSeconds = 0;
    std::string result;
    for (auto _ : state) {
        AutoplayRun run(level, level, 1, {});
        run.Begin();
        for (std::int64_t i = 0; !run.Done() && i <= AutoplayRun::kTimeoutFrames; ++i) {
            testsupport::StepFrame();
            run.OnFrame();
        }
        frames = run.Results().empty() ? 0 : run.Results().back().frames;
        result = run.Results().empty() ? "none" : run.Results().back().result;
        gameSeconds += static_cast<double>(frames) * testsupport::kFrameTime;
    }
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(frames);
    state.SetLabel(result);
    engine::PlayerLoop::Shutdown();
    engine::RenderSystem::Shutdown();
}
BENCHMARK(BM_WholeLevelHeadless)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({290, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
