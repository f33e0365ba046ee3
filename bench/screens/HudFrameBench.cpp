// One steady frame of play in scene "Game" under the head-up display and the window host: the level
// started and waiting for a shot, the display's hint timer, the outer frame's save ticks and the UI pass
// on the null target, through the whole player loop, with clean sign-in and task records. A steady frame
// must allocate nothing.

#include "bench/common/CountedFrames.h"
#include "bench/common/GameSceneBench.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/StepFrames.h"

#include <benchmark/benchmark.h>

namespace zeph {
namespace {

void BM_SteadyFrameUnderTheHud(benchmark::State& state) {
    const bench::GameSceneBench scene("zeph-hud-bench");
    if (!bench::GameSceneBench::LevelStarted()) {
        state.SkipWithError("the level did not start");
        return;
    }
    testsupport::StepFrames(180);  // the panel's fade, the first hint, glyphs cached
    bench::RunCountedFrames(state, [] { engine::PlayerLoop::RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_SteadyFrameUnderTheHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
