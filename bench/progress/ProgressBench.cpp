// Saved-progress costs: the per-frame save ticks of scene "Game" while every record is clean (they run
// every frame and must cost nothing), and a dirty progress record with a full level map of 1009 best
// star counts, written as JSON and committed to a real store file.

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "bench/common/AllocationCounter.h"
#include "engine/prefs/Prefs.h"
#include "online/OSDataManager.h"
#include "progress/DataSaveManager.h"
#include "progress/PropSaveManager.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using zeph::DataSaveManager;

class TempStoreFolder {
  public:
    TempStoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "zeph-progress-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempStoreFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path Store() const { return path_ / "prefs.sqlite"; }

  private:
    fs::path path_;
};

// The ticks in the order the frame runs them: progress, second prop store, session store.
void BM_CleanSaveTicks(benchmark::State& state) {
    TempStoreFolder folder;
    zeph::engine::Prefs::Open(folder.Store());
    zeph::UseEnginePrefs();
    DataSaveManager::Instance().Init();
    DataSaveManager::Instance().SaveIfDirty();
    zeph::PropSaveManager::Instance().SaveIfDirty();
    zeph::OSDataManager::Instance().Init();
    zeph::OSDataManager::Instance().SaveIfDirty();
    const std::size_t before = zeph::bench::gAllocations.load();
    for (auto _ : state) {
        DataSaveManager::Instance().SaveIfDirty();
        zeph::PropSaveManager::Instance().SaveIfDirty();
        zeph::OSDataManager::Instance().SaveIfDirty();
        benchmark::ClobberMemory();
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(zeph::bench::gAllocations.load() - before) /
                           static_cast<double>(state.iterations()));
    zeph::engine::Prefs::Close();
}
BENCHMARK(BM_CleanSaveTicks);

// A won level with every level's stars on record: the tick writes the JSON and commits the store.
void BM_DirtyFullRecordSavedAndCommitted(benchmark::State& state) {
    TempStoreFolder folder;
    zeph::engine::Prefs::Open(folder.Store());
    zeph::UseEnginePrefs();
    DataSaveManager::Destroy();
    DataSaveManager& save = DataSaveManager::Instance();
    save.Init();
    for (int level = 0; level < DataSaveManager::kLevelCount; ++level)
        save.SetLevelStars(level, 1 + level % 3);
    save.SaveIfDirty();
    int lv = 0;
    for (auto _ : state) {
        save.SetLv(lv++ % DataSaveManager::kLevelCount);
        save.SaveIfDirty();
    }
    state.counters["json bytes"] =
        static_cast<double>(zeph::PrefsJsonStore::Instance().Store()->GetString("GAMEDataSave", "").size());
    zeph::engine::Prefs::Close();
    DataSaveManager::Destroy();
}
BENCHMARK(BM_DirtyFullRecordSavedAndCommitted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
