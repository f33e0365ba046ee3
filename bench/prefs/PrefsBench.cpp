// Preference store costs: a durable Save of 100 changed values on a real file (each Save syncs the
// write-ahead log, so this measures the disk as much as the code), and a read of a cached value.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// Measures the preference store on a real SQLite file in a temporary folder that lives as long as
// one benchmark run. Each benchmark declares the folder before the store, so the store is
// destroyed first and its file is deleted afterwards.
class TempStoreFolder {
  public:
    TempStoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "zeph-prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempStoreFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor needs.
        fs::remove_all(path_, ec);
    }
    fs::path Store() const { return path_ / "prefs.sqlite"; }

  private:
    fs::path path_;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("level_" + std::to_string(i) + "_best_score");
    return keys;
}

void BM_SaveHundredChangedValues(benchmark::State& state) {
    TempStoreFolder folder;
    zeph::engine::PrefStore store(folder.Store());
    const auto keys = Keys(100);
    for (const auto& key : keys) store.SetInt(key, 0);
    // Commits the zeros first, so the timed saves update existing keys.
    store.Save();
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Round 1 writes 1000 to 1099 and round 2 writes 2000 to 2099, so every key differs from
        // its saved value.
        for (std::size_t i = 0; i < keys.size(); ++i)
            store.SetInt(keys[i], round * 1000 + static_cast<int>(i));
        if (!store.Save()) state.SkipWithError("Save failed");
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
// Waiting for the disk uses no CPU time, so wall time is measured.
BENCHMARK(BM_SaveHundredChangedValues)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetCachedValue(benchmark::State& state) {
    TempStoreFolder folder;
    zeph::engine::PrefStore store(folder.Store());
    const auto keys = Keys(1000);
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i));
    store.Save();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(keys[i]));
        // 7 shares no factor with 1000, so every key is read before one repeats: 0, 7, ... 994,
        // then 1.
        i = (i + 7) % keys.size();
    }
}
BENCHMARK(BM_GetCachedValue);

}  // namespace

BENCHMARK_MAIN();
