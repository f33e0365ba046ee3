// The board model's hot paths: the nearest cell of a million points, reading a full 880-character level
// string into the cell dictionary, and building that board in scene Game (pooled balls with their
// kinds' looks, put back between runs).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardManager.h"
#include "board/CellDictionary.h"
#include "board/Chess.h"
#include "board/ConfigManager.h"
#include "board/GameScene.h"
#include "board/GameServices.h"
#include "board/LevelString.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/scene/RenderSystem.h"

namespace {

using namespace zeph;

// Every code, row after row; even rows end in "0".
std::string FullBoard() {
    const std::string codes = "abcdeABCDEfghijklmnyzFGHIJKLMNYZ";
    std::string map;
    for (int i = 0; i < BoardGrid::kStringLength; ++i) {
        // The string keeps 11 characters for each row, and the last one of every second row is a
        // filler. Index 21 has 21 / 11 = 1 and 21 % 11 = 10, so it becomes '0', while index 10
        // lies in the first row and keeps its code.
        const bool evenEnd = (i / 11) % 2 == 1 && i % 11 == 10;
        // The 32 codes repeat by string index, so a filler uses up its turn: index 21 would have
        // been 'F', and index 22 carries on with 'G'.
        map += evenEnd ? '0' : codes[static_cast<std::size_t>(i) % codes.size()];
    }
    return map;
}

void BM_NearestCellMillion(benchmark::State& state) {
    const engine::Vec3 start{-4.84f, 8.4f, 0};
    std::vector<engine::Vec3> points;
    // The points run diagonally from (-6, 9) to about (6.09, -61.9). The first ones lie left of
    // and above the start cell, so positions off the grid are measured too.
    for (int i = 0; i < 1000; ++i)
        points.push_back({-6.0f + 0.0121f * static_cast<float>(i), 9.0f - 0.071f * static_cast<float>(i), 0});
    for (auto _ : state) {
        // Starts from zero in every iteration, so the total can't grow with the number of
        // iterations; handing it to DoNotOptimize keeps the lookups alive.
        int sum = 0;
        for (int round = 0; round < 1000; ++round)
            for (const engine::Vec3& p : points) sum += BoardGrid::Nearest(start, p).index;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_NearestCellMillion)->Unit(benchmark::kMillisecond);

void BM_ReadFullLevelString(benchmark::State& state) {
    const std::string map = FullBoard();
    CellDictionary<int> board;
    for (auto _ : state) {
        // The dictionary outlives the iterations, so it is emptied first and each count reflects
        // one reading of the string.
        board.Clear();
        for (const LevelCell& c : LevelString::Cells(map)) board.Set(c.cell, c.code);
        benchmark::DoNotOptimize(board.Count());
    }
}
BENCHMARK(BM_ReadFullLevelString)->Unit(benchmark::kMicrosecond);

void BM_BuildFullBoardInScene(benchmark::State& state) {
    engine::log::SetEnabled(false);
    engine::RenderSystemDef def;
    def.target = engine::RenderTargetKind::Null;
    engine::RenderSystem::Init(def);
    GameServices::UseStandIns();
    // Uses the same string as the reading benchmark, so both figures describe the same level. It
    // is set before the scene loads.
    ConfigManager::UseFixtureMap(FullBoard());
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    // Two frames are stepped before the board is looked up, and the run is skipped with an error
    // if there is still none.
    for (int i = 0; i < 2; ++i) engine::PlayerLoop::RunFrame(1.0 / 60);
    BoardManager* board = BoardManager::Instance();
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state) {
        // The board is reset before each build, including the first, so the reported time covers
        // clearing the old balls as well as creating the new ones.
        board->ResetGame();
        board->createBall();
        benchmark::DoNotOptimize(board->RemanentBallNum());
    }
    engine::PlayerLoop::Shutdown();
}
BENCHMARK(BM_BuildFullBoardInScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
