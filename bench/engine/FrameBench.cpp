// One frame of the player loop over 10,000 objects that each move in their per-frame hook, and the
// delayed-call queue under 100,000 calls scheduled and cancelled. The frame benchmark reports the heap
// allocations of a steady-state frame, which must be zero.

#include <benchmark/benchmark.h>

#include "bench/common/CountedFrames.h"
#include "engine/core/Component.h"
#include "engine/core/Frame.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/time/Time.h"

namespace {

using namespace zeph::engine;

class Mover : public ComponentT<Mover> {
  public:
    void Update() override {
        Vec3 p = transform()->LocalPosition();
        p.x += 0.5f * Time::DeltaTime();
        if (p.x > 10.0f) p.x = -10.0f;
        transform()->SetLocalPosition(p);
    }
};

class Caller : public ComponentT<Caller> {
  public:
    static void RegisterMethods(MethodTable<Caller>& t) { t.Add("Ping", &Caller::Ping); }
    void Ping() { ++pings; }
    int pings = 0;
};

void BM_FrameOf10000Updates(benchmark::State& state) {
    for (int i = 0; i < 10000; ++i) GameObject::Create("Mover")->AddComponent<Mover>();
    // Warm-up: Start runs, caches and queues reach their size.
    for (int i = 0; i < 3; ++i) PlayerLoop::RunFrame(1.0 / 60.0);
    zeph::bench::RunCountedFrames(state, [] { PlayerLoop::RunFrame(1.0 / 60.0); });
    PlayerLoop::Shutdown();
}
BENCHMARK(BM_FrameOf10000Updates)->Unit(benchmark::kMicrosecond);

void BM_ScheduleAndCancel100000DelayedCalls(benchmark::State& state) {
    std::vector<Caller*> callers;
    for (int i = 0; i < 1000; ++i) callers.push_back(GameObject::Create("Caller")->AddComponent<Caller>());
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) callers[i % 1000]->Invoke("Ping", 1.0f + static_cast<float>(i % 7));
        for (Caller* c : callers) c->CancelInvoke("Ping");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    PlayerLoop::Shutdown();
}
BENCHMARK(BM_ScheduleAndCancel100000DelayedCalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
