// 10,000,000 seeded draws of MyRandom.
#include "QelUtils/MyRandom.h"

#include <benchmark/benchmark.h>

namespace {

void TenMillionDraws(benchmark::State& state) {
    // Seeded once, outside the loop, so later iterations continue the same sequence instead of
    // repeating it.
    zeph::MyRandom::SetSeed(5);
    long long sum = 0;
    for (auto _ : state)
        for (int i = 0; i < 10'000'000; ++i) sum += zeph::MyRandom::Range(0, 100);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(TenMillionDraws)->Unit(benchmark::kMillisecond);

void Seeding(benchmark::State& state) {
    int seed = 0;
    // The seed changes on each call, starting at 1, so no two iterations repeat the same work.
    for (auto _ : state) zeph::MyRandom::SetSeed(++seed);
}
BENCHMARK(Seeding);

}  // namespace

BENCHMARK_MAIN();
