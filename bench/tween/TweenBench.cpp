// 5,000 running tweens: the cost of one Tweens::Update, and the heap allocations it makes once the
// tweens are running (counted by the shared replaced operator new; the target is zero).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

#include "bench/common/AllocationCounter.h"

using zeph::bench::gAllocations;

namespace {

using namespace zeph::engine;

constexpr int kTweens = 5000;

// The mix a busy screen has: floats, vectors and colours, eases and loop kinds, some in sequences,
// all looping forever so the set stays running.
struct Scene {
    std::vector<float> floats = std::vector<float>(kTweens);
    std::vector<TweenVec3> vectors = std::vector<TweenVec3>(kTweens);
    std::vector<TweenColor> colours = std::vector<TweenColor>(kTweens);

    void Start() {
        Time::Reset();
        Tweens::Reset();
        Tweens::Reserve(kTweens * 2);
        int made = 0;
        for (int i = 0; made < kTweens; ++i) {
            const auto ease = static_cast<Ease>(i % 31);
            const auto loop = static_cast<LoopType>(i % 3);
            const float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
            switch (i % 4) {
                case 0: {
                    float* f = &floats[static_cast<std::size_t>(i)];
                    Tween::To([f] { return *f; }, [f](float v) { *f = v; }, 10.0f, duration)
                        .SetEase(ease)
                        .SetLoops(kInfiniteLoops, loop)
                        .SetId(i);
                    ++made;
                    break;
                }
                case 1: {
                    TweenVec3* v = &vectors[static_cast<std::size_t>(i)];
                    Tween::To([v] { return *v; }, [v](TweenVec3 n) { *v = n; }, TweenVec3{1, 2, 3}, duration)
                        .SetEase(ease)
                        .SetLoops(kInfiniteLoops, loop)
                        .SetUpdate(i % 8 == 1)
                        .OnUpdate([] {});
                    ++made;
                    break;
                }
                case 2: {
                    TweenColor* c = &colours[static_cast<std::size_t>(i)];
                    Tween::To([c] { return *c; }, [c](TweenColor n) { *c = n; }, TweenColor{0, 0, 0, 0},
                              duration)
                        .SetEase(ease)
                        .SetLoops(kInfiniteLoops, loop)
                        .SetId("fade");
                    ++made;
                    break;
                }
                default: {
                    // Two tweens and a callback in a sequence: four pool slots for two tweens.
                    float* a = &floats[static_cast<std::size_t>(i)];
                    float* b = &floats[static_cast<std::size_t>(i - 1)];
                    Sequence::Create()
                        .Append(Tween::Number(0, 1, duration, [a](float v) { *a = v; }))
                        .Join(Tween::Number(1, 0, duration * 0.5f, [b](float v) { *b = v; }))
                        .AppendCallback([] {})
                        .SetLoops(kInfiniteLoops, LoopType::Yoyo);
                    made += 2;
                    break;
                }
            }
        }
        // Warm up: every tween starts, every sequence passes its loop ends and callbacks.
        for (int f = 0; f < 300; ++f) {
            Time::BeginFrame(1.0 / 60.0);
            Tweens::Update();
        }
    }
};

void BM_Update5000Tweens(benchmark::State& state) {
    Scene scene;
    scene.Start();
    long long frames = 0;
    const long long before = gAllocations.load();
    for (auto _ : state) {
        Time::BeginFrame(1.0 / 60.0);
        Tweens::Update();
        ++frames;
    }
    const long long allocations = gAllocations.load() - before;
    state.counters["pool_slots"] = static_cast<double>(Tweens::ActiveCount());
    state.counters["allocs_per_update"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("steady-state updates allocated");
    benchmark::DoNotOptimize(scene.floats.data());
    Tweens::Reset();
}
BENCHMARK(BM_Update5000Tweens)->Unit(benchmark::kMicrosecond);

// Killing a tween and making one in its place, as a screen that keeps replacing its tweens does:
// slots and callbacks are reused, so this too runs without allocating.
void BM_RecycleTween(benchmark::State& state) {
    Scene scene;
    scene.Start();
    float value = 0.0f;
    float* f = &value;
    Tween t;
    const long long before = gAllocations.load();
    long long rounds = 0;
    for (auto _ : state) {
        t.Kill();
        t = Tween::To([f] { return *f; }, [f](float v) { *f = v; }, 1.0f, 1.0f).SetId(7).OnComplete([] {});
        ++rounds;
    }
    const long long allocations = gAllocations.load() - before;
    state.counters["allocs_per_round"] =
        rounds ? static_cast<double>(allocations) / static_cast<double>(rounds) : 0;
    Tweens::Reset();
}
BENCHMARK(BM_RecycleTween)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
