// One shot's resolution on a full board: 839 balls and one free cell. The landing completes a red group,
// touches a bomb whose ring catches a flash (a whole row), and the fall check walks the support of
// everything left. Two boards: a typical group (the landing's two rings of red) and a group of about
// 400 (five columns of red top to bottom). The board is restored between iterations outside the timing.

#include "board/ShotBoard.h"

#include "QelUtils/MyRandom.h"
#include "board/BoardManager.h"
#include "board/Chess.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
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

#include <algorithm>

namespace zeph {
namespace {

constexpr int kLandRow = 40;
constexpr int kLandCol = 3;

// Colours in diagonal stripes of five, so that no two neighbours share one.
BallColor Stripe(int row, int col) {
    return static_cast<BallColor>(1 + (2 * row + col + (row % 2) * 3) % 5);
}

ShotBoard FullBoard(bool bigGroup) {
    ShotBoard board;
    board.viewTopY = 1e9f;  // every row in view: the worst case
    const CellIndex land = BoardGrid::Index(kLandRow, kLandCol);
    const auto& patch = BoardGrid::Near18(land);
    for (int row = 1; row <= BoardGrid::kRows; ++row) {
        for (int col = 1; col <= BoardGrid::RowWidth(row); ++col) {
            if (row == kLandRow && col == kLandCol) continue;
            const CellIndex cell = BoardGrid::Index(row, col);
            const bool inPatch =
                std::find(patch.view().begin(), patch.view().end(), cell) != patch.view().end();
            BallColor kind =
                bigGroup ? (col <= 5 ? BallColor::red : (row % 2 != 0 ? BallColor::blue : BallColor::green))
                         : (inPatch ? BallColor::red : Stripe(row, col));
            if (!bigGroup && kind == BallColor::red && !inPatch) kind = BallColor::violet;
            if (row == kLandRow && col == kLandCol + 1) kind = BallColor::bomb;
            if (row == kLandRow - 1 && col == kLandCol + 2) kind = BallColor::flash;
            board.Place(BoardGrid::Index(row, col), board.NewBall(kind));
        }
    }
    return board;
}

void BM_ShotResolution(benchmark::State& state) {
    const ShotBoard prepared = FullBoard(state.range(0) != 0);
    ShotBoard board = prepared;
    const engine::Vec3 target = board.Centre(BoardGrid::Index(kLandRow, kLandCol));
    int fell = 0;
    std::size_t removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board = prepared;
        const BallId shot = board.NewBall(BallColor::red);
        state.ResumeTiming();
        board.ResetAllBallStorageColor();
        board.ResetBallPos(shot, target);
        fell = board.CheckFallBallInChessDic();
        removed = board.AwaitBalls().size();
        benchmark::DoNotOptimize(board.maxRemoveDelay);
    }
    state.counters["left_board"] = static_cast<double>(removed);
    state.counters["fell"] = fell;
}
BENCHMARK(BM_ShotResolution)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What restoring the board costs (left out of the figure above).
void BM_BoardCopy(benchmark::State& state) {
    const ShotBoard prepared = FullBoard(false);
    ShotBoard board = prepared;
    for (auto _ : state) {
        board = prepared;
        benchmark::DoNotOptimize(board.RemanentBallNum());
    }
}
BENCHMARK(BM_BoardCopy)->Unit(benchmark::kMicrosecond);

// A whole shot cycle with real balls in scene Game: the flight, the landing of a red shot that takes a
// group of seven, their fall into the pots, the fall check, the end of the turn and the next supply,
// frame by frame at the fixed step (physics on, nothing drawn). The level restarts between shots,
// outside the timing.
void BM_ShotCycleInScene(benchmark::State& state) {
    engine::log::SetEnabled(false);
    engine::RenderSystemDef def;
    def.target = engine::RenderTargetKind::Null;
    engine::RenderSystem::Init(def);
    engine::Physics2D::Install();
    GameServices::UseStandIns();
    ConfigManager::UseFixtureMap(std::string("aabbccddeea") + "aabbccddee" + "0" + "aabbccddeea");
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    auto idle = [] { return GameManager::GetGameStatus() == GameStatus::idle; };
    auto runUntilIdle = [&] {
        int frames = 0;
        for (; frames < 900 && !idle(); ++frames) testsupport::StepFrame();
        return frames;
    };
    runUntilIdle();
    BoardManager* board = BoardManager::Instance();
    if (!board || !idle()) {
        state.SkipWithError("the level did not start");
        return;
    }
    const engine::Vec3 target =
        board->ballPosDic[static_cast<std::size_t>(BoardGrid::Index(4, 1))]->Position();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board->StartGame();
        runUntilIdle();
        board->curBall->color(BallColor::red);
        state.ResumeTiming();
        board->DoShotAni(target, {target});
        frames = runUntilIdle();
        while (!board->awaitDestroyDic.empty() && frames < 2000) {
            testsupport::StepFrame();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    engine::PlayerLoop::Shutdown();
}
BENCHMARK(BM_ShotCycleInScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
