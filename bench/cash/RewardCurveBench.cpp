// The practice grant's arithmetic: a million grants of the built-in stage (sine out, 1500 steps,
// target 10000) along its curve, a Normal step each, wrapping to the start when the curve is paid out.

#include "cash/RewardCurveCalculator.h"
#include "cash/StageConfig.h"
#include "engine/random/Random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zeph;

void BM_MillionGrants(benchmark::State& state) {
    const AccountItemConfig item = StageConfig::DefaultItem();
    FRBAccountStage stage;
    stage.name = item.name;
    stage.totalSteps = item.totalSteps;
    stage.target = item.target;
    stage.curveKind = item.curveKind;
    stage.bigStep = item.bigStep;
    stage.smallStep = item.smallStep;
    RewardCurveCalculator calc;
    engine::Random::Seed(7);
    for (auto _ : state) {
        long long paid = 0;
        for (int i = 0; i < 1000000; ++i) {
            const int grant = calc.GetGrant(stage, RewardAddType::Normal);
            paid += grant;
            stage.grantedSum += grant;
            stage.curStep += 1.0f;
            if (stage.curStep > stage.totalSteps) stage.curStep = 0, stage.grantedSum = 0;
        }
        benchmark::DoNotOptimize(paid);
    }
}
BENCHMARK(BM_MillionGrants)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
