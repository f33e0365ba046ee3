// One steady frame of the home screen while its level map scrolls, in scene "Game" under the window host
// on the null target: each frame moves the map a step, sweeping from the first page to the last of all
// 168 and back, so pages leave the view and come into it (made again from their templates and filled
// with their levels, the current level's pulse started and killed) and the background pages are taken
// from their pool and put back. One whole sweep runs before the timing, so every glyph and every pooled
// object exists; after that a frame must allocate nothing.

#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "bench/common/CountedFrames.h"
#include "bench/common/GameSceneBench.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/widgets/RecyclingListView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "progress/DataSaveManager.h"
#include "screens/UIMain.h"
#include "tests/support/StepFrames.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace zeph {
namespace {

UIMain* FindHome() {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().GetRootGameObjects())
        if (UIMain* home = root->GetComponentInChildren<UIMain>(true)) return home;
    return nullptr;
}

// The map's scroll position over a sweep there and back of 2 × kSweepFrames frames.
constexpr int kSweepFrames = 840;  // 5 frames a page
float SweepPosition(long long frame) {
    const long long at = frame % (2 * kSweepFrames);
    const long long up = at < kSweepFrames ? at : 2 * kSweepFrames - at;
    return static_cast<float>(up) / static_cast<float>(kSweepFrames);
}

void BM_SteadyFrameWhileTheMapScrolls(benchmark::State& state) {
    const bench::GameSceneBench scene("zeph-map-bench");
    if (!bench::GameSceneBench::LevelStarted()) {
        state.SkipWithError("the level did not start");
        return;
    }
    DataSaveManager::Instance().SetLv(500);  // passed, current and locked levels along the way
    GlobalEvent::Dispatcher(GameEvents::Game_Map);
    testsupport::StepFrames(60);  // past the opening ease
    UIMain* home = FindHome();
    engine::RecyclingListView* list = home ? home->mLevelListView.Get() : nullptr;
    engine::ScrollRect* scroll = list ? list->scroll.Get() : nullptr;
    if (list && !scroll) scroll = list->GetComponent<engine::ScrollRect>();
    if (scroll == nullptr || !home->gameObject()->ActiveInHierarchy() || list->Count() != 168) {
        state.SkipWithError("the map did not open");
        return;
    }
    long long frame = 0;
    const auto step = [&] {
        // The list runs bottom to top: 0 shows the first page, 1 the last.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(SweepPosition(frame++));
        engine::PlayerLoop::RunFrame(1.0 / 60.0);
    };
    int furthest = 0;
    for (int i = 0; i < 2 * kSweepFrames; ++i) {  // warm-up: one sweep there and back
        step();
        furthest = std::max(furthest, list->LastVisible());
    }
    if (furthest != list->Count() - 1) {
        state.SkipWithError("the sweep did not reach the last page");
        return;
    }
    bench::RunCountedFrames(state, step);
}
BENCHMARK(BM_SteadyFrameWhileTheMapScrolls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeph

BENCHMARK_MAIN();
