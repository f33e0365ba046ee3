// One shot's resolution on a full board: 839 balls and one free cell. The landing completes a red group,
// touches a bomb whose ring catches a flash (a whole row), and the fall check walks the support of
// everything left. Two boards: a typical group (the landing's two rings of red) and a group of about
// 400 (five columns of red top to bottom). The board is restored between iterations outside the timing.

#include "board/ShotBoard.h"

#include "QelUtils/MyRandom.h"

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

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
