// The stack pool under steady use: 10,000 Get/Put pairs of pooled objects per iteration, and the heap
// allocations they make once the pool is warm (reported as a counter; the goal is zero).

#include "bench/common/AllocationCounter.h"

#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using zeph::BhvEasyPool;
using zeph::engine::GameObject;

BhvEasyPool* MakePool(const char* templateName, int cache) {
    GameObject* root = GameObject::Create("pool");
    root->SetActive(false);
    GameObject::Create(templateName, root);
    auto* pool = root->AddComponent<BhvEasyPool>();
    pool->initCacheSize = cache;
    root->SetActive(true);
    return pool;
}

// Takes `batch` objects out and puts them back, 10,000 pairs per iteration.
void GetPutPairs(benchmark::State& state, const char* templateName) {
    const int batch = static_cast<int>(state.range(0));
    BhvEasyPool* pool = MakePool(templateName, batch);
    std::vector<GameObject*> taken(static_cast<std::size_t>(batch));
    auto cycle = [&] {
        for (int done = 0; done < 10000; done += batch) {
            for (int k = 0; k < batch; ++k) taken[static_cast<std::size_t>(k)] = pool->Get();
            for (int k = 0; k < batch; ++k) pool->Put(taken[static_cast<std::size_t>(k)]);
        }
    };
    cycle();  // warm: every clone has been handed out once and lost its "(Clone)"
    const std::size_t before = zeph::bench::gAllocations.load();
    std::int64_t iterations = 0;
    for (auto _ : state) {
        cycle();
        ++iterations;
    }
    const std::size_t made = zeph::bench::gAllocations.load() - before;
    state.counters["allocs_per_10k"] = static_cast<double>(made) / static_cast<double>(iterations);
    state.counters["pairs_per_s"] =
        benchmark::Counter(10000.0 * static_cast<double>(iterations), benchmark::Counter::kIsRate);
    zeph::engine::PlayerLoop::Shutdown();
}

void BM_GetPutShortName(benchmark::State& state) {
    GetPutPairs(state, "Ball");
}
void BM_GetPutLongName(benchmark::State& state) {
    GetPutPairs(state, "Effect_BallExplosionBlue");
}

BENCHMARK(BM_GetPutShortName)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetPutLongName)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
