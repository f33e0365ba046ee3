// Frames of scene "Game" while red-bag flights of the cash layer are in the air: each flight of seven
// copies (the most a flight has) starts (outside the timing) every 75 frames from the middle of the screen
// to the balance display, and the frames that move its copies are timed and their heap allocations
// counted. Once the pool and the emitter's spare copies are warm, a frame of flight may not allocate, nor
// may the flight's own start (the emitter from the pool, its burst routine). Its sound does: "CoinFly"
// costs 4 allocations per start, counted apart: the clip's path built by the sound player and copied by
// the clip lookup, the sound's play-once entry, and the play record of the headless audio device, which
// a phone's device does not keep.

#include "QelUtils/MyRandom.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "bench/common/AllocationCounter.h"
#include "bench/common/GameSceneBench.h"
#include "board/GameManager.h"
#include "cash/OSRpCtr.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "online/OSGameManager.h"
#include "tests/support/StepFrames.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace zeph {
namespace {

// A seed of the game's random source whose first draw of a flight's copy count gives seven.
std::int32_t SevenCopiesSeed() {
    for (std::int32_t seed = 1;; ++seed) {
        MyRandom::SetSeed(seed);
        if (MyRandom::Range(5, 8) == 7) return seed;
    }
}

long long gArrivals = 0;
void OnArrival() {
    ++gArrivals;
}

void Fly(std::int32_t seed) {
    MyRandom::SetSeed(seed);
    OSRpCtr* ctr = OSRpCtr::I();
    engine::Transform* target = ctr->trsRedBagRoot.Get();
    ctr->FlyItem({540, 1200, 0}, target ? target->Position() : engine::Vec3::Zero(), ctr->trsEffectRoot.Get(),
                 nullptr, OSRpCtr::SpawnType::Explode, OSRpCtr::FlyKind::RB);
}

void BM_FrameWithARedBagFlight(benchmark::State& state) {
    // Earning on at start, so the controller makes its pool of flights.
    const bench::GameSceneBench scene("zeph-cash-bench", [] {
        OSGameManager::EnsureSessionObject();
        OSGameManager::I()->earningSwitch = true;
    });
    if (!OSRpCtr::I() || !OSRpCtr::I()->poolFactory) {
        state.SkipWithError("no red-bag controller with its pool");
        return;
    }
    const std::int32_t seed = SevenCopiesSeed();
    GlobalEvent::AddListener(OSRpCtr::ArrivalEvent(OSRpCtr::FlyKind::RB), &OnArrival);
    // Warm: the pool's emitter, its spare copies, the routine frames and the tweens' slots.
    for (int i = 0; i < 10; ++i) {
        Fly(seed);
        testsupport::StepFrames(75);
    }
    gArrivals = 0;
    long long allocations = 0;
    long long startAllocations = 0;
    std::int64_t frames = 0;
    std::int64_t flights = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 75 == 0) {
            state.PauseTiming();
            const long long beforeStart = bench::gAllocations.load();
            Fly(seed);
            startAllocations += bench::gAllocations.load() - beforeStart;
            ++flights;
            state.ResumeTiming();
        }
        const long long before = bench::gAllocations.load();
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
        allocations += bench::gAllocations.load() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Starting a flight (taking the emitter from the pool, its burst routine, the sound) is counted
    // apart, outside the timing; all of it is the sound's (see above).
    state.counters["allocs_per_flight_start"] =
        static_cast<double>(startAllocations) / static_cast<double>(flights);
    // Copies that reached the display per flight started (the last flight may still be in the air).
    state.counters["arrivals_per_flight"] = static_cast<double>(gArrivals) / static_cast<double>(flights);
    GlobalEvent::RemoveListener(OSRpCtr::ArrivalEvent(OSRpCtr::FlyKind::RB), &OnArrival);
}
BENCHMARK(BM_FrameWithARedBagFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
