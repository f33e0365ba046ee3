// One rewarded decision of the network choice: the rewarded and interstitial bids collected from the
// pools' published bests and the TopOn wrapper's fills, the interstitial bid for the reward, and the
// comparison; then a shown unit leaving a pool of ten and the next best published.
#include "ads/MaxBiddingManager.h"
#include "ads/OverSeaADBiddingManager.h"
#include "ads/TopAdManager.h"
#include "bench/common/AllocationCounter.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using zeph::MaxBiddingManager;
using zeph::OverSeaADBiddingManager;

void FillPools() {
    MaxBiddingManager& max = MaxBiddingManager::Instance();
    for (int i = 0; i < 10; ++i) {
        zeph::platform::ads::MaxAdInfo info;
        info.AdUnitIdentifier = "u" + std::to_string(i);
        info.Revenue = 0.001 * (i + 1);
        max.reward.pool[info.AdUnitIdentifier] = info;
        max.inter.pool[info.AdUnitIdentifier] = info;
    }
    max.reward.best = max.reward.pool["u9"];
    max.inter.best = max.inter.pool["u5"];
    zeph::TopAdManager::Instance().reward_ATAdEventArgs =
        zeph::TopOnAdResult::Read("p", R"({"adsource_price": 7.5, "network_firm_id": 6})");
    zeph::TopAdManager::Instance().inter_ATAdEventArgs =
        zeph::TopOnAdResult::Read("q", R"({"adsource_price": 3.5, "network_firm_id": 6})");
}

void BM_RewardedDecision(benchmark::State& state) {
    zeph::engine::log::SetEnabled(false);
    FillPools();
    OverSeaADBiddingManager& choice = OverSeaADBiddingManager::Instance();
    const std::size_t before = zeph::bench::gAllocations.load();
    for (auto _ : state) {
        choice.CollectRewardBids();
        choice.CollectInterBids();
        const double inter = choice.BestInterBidForReward();
        benchmark::DoNotOptimize(inter < choice.rewardBidValue);
    }
    state.counters["allocs/decision"] = static_cast<double>(zeph::bench::gAllocations.load() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_RewardedDecision);

void BM_ShownUnitLeavesAPoolOfTen(benchmark::State& state) {
    zeph::engine::log::SetEnabled(false);
    FillPools();
    MaxBiddingManager& max = MaxBiddingManager::Instance();
    const auto full = max.reward.pool;
    for (auto _ : state) {
        state.PauseTiming();
        max.reward.pool = full;
        state.ResumeTiming();
        max.OnRewardedShown("u9");
        benchmark::DoNotOptimize(max.reward.best);
    }
}
BENCHMARK(BM_ShownUnitLeavesAPoolOfTen);

}  // namespace

BENCHMARK_MAIN();
