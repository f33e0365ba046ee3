// A quadtree of 1,000 moving bodies rebuilt every frame, with a query per frame; reports allocations
// per frame after warm-up.
#include "bench/common/AllocationCounter.h"

#include "QelUtils/QuadTree.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct Body : zeph::QuadTree::IQuadTreeBody {
    zeph::Vector2 p;
    zeph::Vector2 v;
    zeph::Vector2 Position() const override { return p; }
    bool QuadTreeIgnore() const override { return false; }
};

// Moves first and turns the velocity afterwards without clamping, so a body can spend a frame just
// outside the area. At x = 1078 with speed 5 it goes to 1083, its speed becomes -5, and the next
// step brings it back to 1078.
void Step(std::vector<Body>& bodies) {
    for (auto& b : bodies) {
        b.p = b.p + b.v;
        if (b.p.x < 0 || b.p.x > 1080) b.v.x = -b.v.x;
        if (b.p.y < 0 || b.p.y > 2400) b.v.y = -b.v.y;
    }
}

void RebuildEveryFrame(benchmark::State& state) {
    std::vector<Body> bodies(1000);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Spreads the bodies without a random source, so each run starts alike: body 30 gets x =
        // 1110 % 1080 = 30 and y = 2730 % 2400 = 330.
        bodies[i].p = {static_cast<float>(i * 37 % 1080), static_cast<float>(i * 91 % 2400)};
        bodies[i].v = {std::sin(static_cast<float>(i)) * 6, std::cos(static_cast<float>(i)) * 6};
    }
    zeph::QuadTree tree({0, 0, 1080, 2400});
    std::size_t found = 0;
    const auto frame = [&] {
        Step(bodies);
        // The bodies have just moved, so the tree is emptied before they are added again. It is
        // given their addresses, which hold because the vector is never resized after this point.
        tree.Clear();
        for (auto& b : bodies) tree.AddBody(&b);
        // Adding up the result sizes gives the query a visible use, so the compiler can't discard
        // it.
        found += tree.GetBodies(zeph::Vector2{540, 1200}, 150).size();
    };
    for (int i = 0; i < 2000; ++i) frame();  // warm-up: node body lists reach their working sizes
    const std::size_t before = zeph::bench::gAllocations.load();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = static_cast<double>(zeph::bench::gAllocations.load() - before) /
                                     static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(found);
}
BENCHMARK(RebuildEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
