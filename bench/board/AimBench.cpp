// The aim's guide path on the game scene: the real DrawLine casting over the real board. A shallow aim
// bounces between the side walls under the lowest row of a full board and ends on it: 15 casts, the
// most a path takes, rebuilt every frame while the player aims.

#include "QelUtils/MyRandom.h"
#include "board/BoardManager.h"
#include "board/ConfigManager.h"
#include "board/DrawLine.h"
#include "board/GameManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/RenderSystem.h"
#include "tests/support/StepFrames.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

namespace zeph {
namespace {

void BM_GuidePathOnAFullBoard(benchmark::State& state) {
    engine::log::SetEnabled(false);
    engine::RenderSystemDef def;
    def.target = engine::RenderTargetKind::Null;
    engine::RenderSystem::Init(def);
    engine::Physics2D::Install();
    GameServices::UseStandIns();
    // Ten full rows: the view's whole board.
    std::string map;
    for (int row = 1; row <= 10; ++row) map += row % 2 == 1 ? "abcdeabcdea" : "bcdeabcdea0";
    ConfigManager::UseFixtureMap(map);
    MyRandom::SetSeed(3);
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    for (int i = 0; i < 900 && GameManager::GetGameStatus() != GameStatus::idle; ++i)
        testsupport::StepFrame();
    DrawLine* aim = DrawLine::Instance();
    if (!aim || GameManager::GetGameStatus() != GameStatus::idle) {
        state.SkipWithError("the level did not start");
        return;
    }
    const engine::Vec3 from = aim->transform()->Position();
    // The shallowest aim whose path takes all 15 casts and ends on a ball (its last leg not on a wall).
    std::vector<engine::Vec3> points;
    engine::Vec2 direction{};
    for (float degrees = 1.0f; degrees < 30.0f; degrees += 0.01f) {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const engine::Vec2 d{std::cos(a), std::sin(a)};
        points.clear();
        aim->TracePath({from.x, from.y}, d, PropType::Other, points);
        if (points.size() == 16 && std::fabs(points.back().x) < 4.5f) {
            direction = d;
            break;
        }
    }
    if (direction.x == 0.0f) {
        state.SkipWithError("no aim of 15 casts found");
        return;
    }
    for (auto _ : state) {
        points.clear();
        aim->TracePath({from.x, from.y}, direction, PropType::Other, points);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(points.size());
    engine::PlayerLoop::Shutdown();
}
BENCHMARK(BM_GuidePathOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
