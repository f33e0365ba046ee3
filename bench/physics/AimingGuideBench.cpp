// The aiming guide's cost: one guide path is 15 circle casts, each starting where the last one touched
// with its direction mirrored on the hit normal, across a board of 840 static balls (80 hexagonal rows
// alternating 11 and 10 balls of radius 0.5) closed by walls so that every cast of the path hits.

#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace zeph::engine {
namespace {

constexpr float kBallRadius = 0.5f;
constexpr int kRows = 80;
constexpr int kCastsPerPath = 15;
constexpr float kCastLength = 200.0f;

struct Board {
    PhysicsWorld world{PhysicsWorldDef{.gravity = {0.0f, 0.0f}}};
    int balls = 0;

    Board() {
        const float rowHeight = std::sqrt(3.0f) * kBallRadius;
        const BodyHandle grid = world.CreateBody({.type = BodyType::Static});
        for (int row = 0; row < kRows; ++row) {
            const bool shortRow = row % 2 == 1;
            const int count = shortRow ? 10 : 11;
            for (int i = 0; i < count; ++i) {
                const b2Vec2 centre{kBallRadius + 2.0f * kBallRadius * static_cast<float>(i) +
                                        (shortRow ? kBallRadius : 0.0f),
                                    static_cast<float>(row) * rowHeight};
                world.AddCollider(grid, ColliderDef::Circle(kBallRadius, centre));
                ++balls;
            }
        }
        const float top = static_cast<float>(kRows) * rowHeight;
        const BodyHandle walls = world.CreateBody({.type = BodyType::Static});
        world.AddCollider(
            walls,
            ColliderDef::Chain({{0.0f, -20.0f}, {0.0f, top}, {11.0f, top}, {11.0f, -20.0f}, {0.0f, -20.0f}}));
    }
};

// Returns the number of casts that hit, so the work cannot be optimised away.
int GuidePath(const PhysicsWorld& world, b2Vec2 origin, b2Vec2 direction) {
    int hits = 0;
    for (int i = 0; i < kCastsPerPath; ++i) {
        const std::optional<RaycastHit> hit = world.CircleCast(origin, kBallRadius, direction, kCastLength);
        if (!hit) break;
        ++hits;
        origin = hit->centroid;
        direction = direction - 2.0f * b2Dot(direction, hit->normal) * hit->normal;
    }
    return hits;
}

void BM_AimingGuidePath(benchmark::State& state) {
    Board board;
    // Aims fanned over the upper half-plane, so paths cross the board at every slant.
    constexpr int kAims = 32;
    b2Vec2 aims[kAims];
    for (int i = 0; i < kAims; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / (kAims - 1));
        aims[i] = {std::cos(angle), std::sin(angle)};
    }
    std::int64_t casts = 0;
    int next = 0;
    for (auto _ : state) {
        const int hits = GuidePath(board.world, {5.5f, -15.0f}, aims[next]);
        benchmark::DoNotOptimize(hits);
        casts += hits;
        next = (next + 1) % kAims;
    }
    state.counters["casts_per_path"] =
        benchmark::Counter(static_cast<double>(casts) / static_cast<double>(state.iterations()));
    state.counters["balls"] = board.balls;
}
BENCHMARK(BM_AimingGuidePath)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeph::engine

BENCHMARK_MAIN();
