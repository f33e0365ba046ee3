#pragma once
// Runs a benchmark's timed frames and reports as "allocs_per_frame" the heap allocations a frame made,
// counted by the shared replaced operator new (AllocationCounter.h, included once by the program).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/common/AllocationCounter.h"

namespace zeph::bench {

template <class Frame>
void RunCountedFrames(benchmark::State& state, Frame&& frame) {
    long long allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const long long before = gAllocations.load();
        frame();
        allocations += gAllocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

}  // namespace zeph::bench
