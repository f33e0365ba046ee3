// Saved-progress costs: the per-frame save ticks of scene "Game" while every record is clean (they run
// every frame and must cost nothing: the progress, sign-in, task and session ticks of the game manager,
// then the second prop store, the earning idle timer and the session store of the outer frame), and a dirty
// progress record with a full level map of 1009 best star counts, written as JSON and committed to a real
// store file.

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "ads/EarningIdleTimer.h"
#include "bench/common/AllocationCounter.h"
#include "engine/prefs/Prefs.h"
#include "online/OSDataManager.h"
#include "progress/DataSaveManager.h"
#include "progress/PropSaveManager.h"
#include "progress/TaskManager.h"
#include "progress/TimeRecord.h"

#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using zeph::DataSaveManager;

// The ticks in the order the frame runs them. The task tick is given no time: a frame that ends an
// online minute is dirty, not clean.
void BM_CleanSaveTicks(benchmark::State& state) {
    const zeph::testsupport::TempFolder folder("zeph-progress-bench");
    zeph::engine::Prefs::Open(folder / "prefs.sqlite");
    zeph::UseEnginePrefs();
    DataSaveManager::Instance().Init();
    zeph::TimeRecord::Instance().Init();
    zeph::TaskManager::Instance().Load();
    zeph::OSDataManager::Instance().Init();
    const auto ticks = [] {
        DataSaveManager::Instance().SaveIfDirty();
        zeph::TimeRecord::Instance().CheckSave();
        zeph::TaskManager::Instance().Tick(0.0f);
        zeph::OSDataManager::Instance().SaveIfDirty();
        zeph::PropSaveManager::Instance().SaveIfDirty();
        zeph::EarningIdleTimer::Tick();
        zeph::OSDataManager::Instance().SaveIfDirty();
    };
    ticks();
    const std::size_t before = zeph::bench::gAllocations.load();
    for (auto _ : state) {
        ticks();
        benchmark::ClobberMemory();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(zeph::bench::gAllocations.load() - before) /
                           static_cast<double>(state.iterations()));
    zeph::engine::Prefs::Close();
}
BENCHMARK(BM_CleanSaveTicks);

// A won level with every level's stars on record: the tick writes the JSON and commits the store (the
// commit syncs the store's log to the disk). Argument 0 changes a prop count instead, which is written
// but left to the store's own commit within a second: the record's share of the cost alone.
void BM_DirtyFullRecordSavedAndCommitted(benchmark::State& state) {
    const bool commit = state.range(0) != 0;
    const zeph::testsupport::TempFolder folder("zeph-progress-bench");
    zeph::engine::Prefs::Open(folder / "prefs.sqlite");
    zeph::UseEnginePrefs();
    DataSaveManager::Destroy();
    DataSaveManager& save = DataSaveManager::Instance();
    save.Init();
    for (int level = 0; level < DataSaveManager::kLevelCount; ++level)
        save.SetLevelStars(level, 1 + level % 3);
    save.SaveIfDirty();
    int lv = 0;
    for (auto _ : state) {
        if (commit) {
            save.SetLv(lv++ % DataSaveManager::kLevelCount);
        } else {
            save.AddProp(zeph::PropType::Bomb, 1, false);
        }
        save.SaveIfDirty();
    }
    state.counters["json bytes"] =
        static_cast<double>(zeph::PrefsJsonStore::Instance().Store()->GetString("GAMEDataSave", "").size());
    zeph::engine::Prefs::Close();
    DataSaveManager::Destroy();
}
BENCHMARK(BM_DirtyFullRecordSavedAndCommitted)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The disk's share of a commit: the same store with the full record in it, one small key changed and
// committed, no record written.
void BM_StoreCommitAlone(benchmark::State& state) {
    const zeph::testsupport::TempFolder folder("zeph-progress-bench");
    zeph::engine::Prefs::Open(folder / "prefs.sqlite");
    zeph::UseEnginePrefs();
    DataSaveManager::Destroy();
    DataSaveManager& save = DataSaveManager::Instance();
    save.Init();
    for (int level = 0; level < DataSaveManager::kLevelCount; ++level)
        save.SetLevelStars(level, 1 + level % 3);
    save.SaveIfDirty();
    int n = 0;
    for (auto _ : state) {
        zeph::engine::Prefs::SetInt("bench.counter", n++);
        benchmark::DoNotOptimize(zeph::engine::Prefs::Save());
    }
    zeph::engine::Prefs::Close();
    DataSaveManager::Destroy();
}
BENCHMARK(BM_StoreCommitAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
