/*
 * Checks that a won level outlives an abrupt end of the process and that quitting writes whatever
 * records are still dirty. Apart from the last test, which runs without a store, the tests open a
 * real file through FileStore, change records through the singletons, then open the file anew and
 * look at what it holds. Between two launches the old store has to be dropped, and the holder too
 * where it is read again, or the values would come from memory and not from the file.
 */
#include "progress/RecordFlushRegistry.h"

#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PrefStore.h"
#include "progress/DataSaveManager.h"
#include "progress/PropSaveManager.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace zeph {
namespace {

// The records' store over one engine store file, so a test can drop it unsaved, as a kill does.
class FileStore final : public IPrefsStore {
  public:
    explicit FileStore(const std::filesystem::path& path)
        : prefs_(std::make_unique<engine::PrefStore>(path)) {}
    void SetString(std::string_view key, std::string_view value) override { prefs_->SetString(key, value); }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def) const override {
        return prefs_->GetString(key, def);
    }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return prefs_->HasKey(key); }
    void DeleteKey(std::string_view key) override { prefs_->DeleteKey(key); }
    bool Save() override {
        ++saves;
        return prefs_->Save();
    }
    int saves = 0;

  private:
    std::unique_ptr<engine::PrefStore> prefs_;
};

class RecordFlushRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        PrefsJsonStore::Instance().SetStore(nullptr);
    }
    // These singletons live as long as the process, so they are cleared both before and after a
    // test; a leftover entry would, for one, upset the full comparison of Names().
    static void Reset() {
        DataSaveManager::Destroy();
        PropSaveManager::Destroy();
        RecordFlushRegistry::Clear();
        engine::Application::Reset();
    }
    // The pointer is shared with PrefsJsonStore, so dropping the store takes SetStore(nullptr) as
    // well as letting go of the returned one.
    std::shared_ptr<FileStore> Open() {
        auto store = std::make_shared<FileStore>(folder / "prefs.db");
        PrefsJsonStore::Instance().SetStore(store);
        return store;
    }

    testsupport::TempFolder folder;
};

TEST_F(RecordFlushRegistryTest, AWonLevelSurvivesAKillAfterItsTick) {
    {
        auto store = Open();
        DataSaveManager::Instance().Init();
        DataSaveManager::Instance().ClearFirstGame();
        DataSaveManager::Instance().SaveIfDirty();
        ASSERT_TRUE(store->Save());
        // Level index 4 won with 2 stars: the level moves on, then its stars.
        DataSaveManager::Instance().SetLv(5);
        DataSaveManager::Instance().SetLevelStars(4, 2);
        DataSaveManager::Instance().SaveIfDirty();  // the next frame's tick
        // One is the explicit Save() above, the other the commit that goes with the won level.
        EXPECT_EQ(store->saves, 2);
        PrefsJsonStore::Instance().SetStore(nullptr);
    }  // killed: the store is dropped without a save of its own
    // Without this, Instance() would still hold the values from before the kill.
    DataSaveManager::Destroy();
    Open();
    DataSaveManager::Instance().Init();
    EXPECT_EQ(DataSaveManager::Instance().GetLv(), 5);
    EXPECT_EQ(DataSaveManager::Instance().GetLevelStars(4), 2);
    EXPECT_FALSE(DataSaveManager::Instance().IsFirstGame());
}

// The same win in a process of its own, killed once its tick has run: nothing but what the tick
// committed can reach the file.
TEST_F(RecordFlushRegistryTest, AWonLevelSurvivesAProcessKilledAfterItsTick) {
    const testsupport::KilledChild run = testsupport::RunAndKill([this](int reportFd) {
        auto store = Open();
        DataSaveManager::Instance().Init();
        DataSaveManager::Instance().SaveIfDirty();
        store->Save();
        DataSaveManager::Instance().SetLv(5);
        DataSaveManager::Instance().SetLevelStars(4, 2);
        DataSaveManager::Instance().SaveIfDirty();  // the next frame's tick
        testsupport::Report(reportFd, 1);
        // pause() returns after a handled signal, hence the loop; leaving the lambda would let the
        // child shut down in the normal way.
        for (;;) ::pause();  // the parent kills it here
    });
    ASSERT_TRUE(run.report.has_value()) << "the child did not tick";
    // Had the child ended by itself, its shutdown could have written the file, and the check would
    // prove nothing about the tick.
    ASSERT_TRUE(run.wasRunning);
    Open();
    DataSaveManager::Instance().Init();
    EXPECT_EQ(DataSaveManager::Instance().GetLv(), 5);
    EXPECT_EQ(DataSaveManager::Instance().GetLevelStars(4), 2);
}

TEST_F(RecordFlushRegistryTest, QuitWritesEveryDirtyRecordBeforeTheStoreSaves) {
    {
        auto store = Open();
        DataSaveManager::Instance().Init();
        PropSaveManager::Instance();
        // A flush that throws must not keep the other records or the store from being saved.
        RecordFlushRegistry::Register("throws", [] { throw std::runtime_error("broken holder"); });
        EXPECT_EQ(RecordFlushRegistry::Names(),
                  (std::vector<std::string>{"DataSaveManager", "PropSaveManager", "throws"}));
        DataSaveManager::Instance().SetPreLv(3);  // no commit of its own
        PropSaveManager::Instance().Add(PropType::Laser, 2, false);
        RecordFlushRegistry::Install();
        engine::Application::Quit();
        EXPECT_FALSE(DataSaveManager::Instance().IsDirty());
        EXPECT_FALSE(PropSaveManager::Instance().IsDirty());
        // Both records share a single save, and the reopened file below shows that it came after
        // they were handed over.
        EXPECT_EQ(store->saves, 1);
        PrefsJsonStore::Instance().SetStore(nullptr);
    }
    auto store = Open();
    EXPECT_NE(store->GetString("GAMEDataSave", "").find(R"("preLv":3)"), std::string::npos);
    EXPECT_NE(store->GetString("gamePropSaveManager.SaveData", "").find(R"("values":[2])"),
              std::string::npos);
}

TEST_F(RecordFlushRegistryTest, FlushWithoutAStoreReportsFailure) {
    PrefsJsonStore::Instance().SetStore(nullptr);
    // SetUp() emptied the registry, so the result comes from the missing store and not from a
    // holder.
    EXPECT_FALSE(RecordFlushRegistry::Flush());
}

}  // namespace
}  // namespace zeph
