// 1,000,000 event dispatches with no argument and with three, reporting allocations per dispatch.
#include "bench/common/AllocationCounter.h"

#include "QelUtils/QelEvents/GlobalEvent.h"

#include <benchmark/benchmark.h>

namespace {

struct Listener {
    // One iteration of Dispatch3 adds 500,001,500,000, far beyond 32 bits, hence the wide type.
    long long sum = 0;
    void OnEvent() { ++sum; }
    // The cast drops the fraction and the bool counts as 0 or 1: for a = 4, b = 1.5 and c = true
    // the sum grows by 4 + 1 + 1 = 6.
    void OnThree(int a, float b, bool c) { sum += a + static_cast<long long>(b) + c; }
};

void Dispatch0(benchmark::State& state) {
    Listener l;
    zeph::GlobalEvent::AddListener("Data_Score_Dirty", &l, &Listener::OnEvent);
    // One dispatch runs before the counter is read, so whatever only a first dispatch allocates
    // stays out of the reported figure.
    zeph::GlobalEvent::Dispatcher("Data_Score_Dirty");
    const std::size_t before = zeph::bench::gAllocations.load();
    for (auto _ : state)
        for (int i = 0; i < 1'000'000; ++i) zeph::GlobalEvent::Dispatcher("Data_Score_Dirty");
    // The counter's growth is divided by a million times the iterations, so a single allocation
    // per dispatch would show as 1.
    state.counters["allocs/dispatch"] = static_cast<double>(zeph::bench::gAllocations.load() - before) /
                                        (1e6 * static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(l.sum);
    // The listener is a local registered by address, so it must be removed before the function
    // returns; otherwise a later dispatch could reach a dead object.
    zeph::GlobalEvent::RemoveAll();
}
BENCHMARK(Dispatch0)->Unit(benchmark::kMillisecond);

void Dispatch3(benchmark::State& state) {
    Listener l;
    zeph::GlobalEvent::AddListener("Data_StarProgress_Dirty", &l, &Listener::OnThree);
    const std::size_t before = zeph::bench::gAllocations.load();
    for (auto _ : state)
        for (int i = 0; i < 1'000'000; ++i)
            zeph::GlobalEvent::Dispatcher("Data_StarProgress_Dirty", i, 1.5f, true);
    state.counters["allocs/dispatch"] = static_cast<double>(zeph::bench::gAllocations.load() - before) /
                                        (1e6 * static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(l.sum);
    zeph::GlobalEvent::RemoveAll();
}
BENCHMARK(Dispatch3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
