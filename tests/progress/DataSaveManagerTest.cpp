/*
 * Runs the saved-game holder against an in-memory store and checks the exact JSON it writes, as
 * well as what it makes of stored text, good or damaged. Stored text is put in place first, then
 * Init() reads it; later changes mark the record dirty and reach the store when SaveIfDirty()
 * runs. Prop changes may also raise a global event, which the fixture counts in propEvents. The
 * final test covers a second holder, PropSaveManager, over the same store.
 */
#include "progress/DataSaveManager.h"

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "QelUtils/prefs/MemoryPrefsStore.h"
#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/core/Log.h"
#include "progress/PropSaveManager.h"
#include "progress/RecordFlushRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zeph {
namespace {

class DataSaveManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_shared<MemoryPrefsStore>();
        PrefsJsonStore::Instance().SetStore(store);
        DataSaveManager::Destroy();
        RecordFlushRegistry::Clear();
        // Runs before AddListener(), or the fixture's own listener would be removed along with
        // leftovers from earlier tests.
        GlobalEvent::RemoveAll();
        GlobalEvent::AddListener("PropData_Dirty", this, &DataSaveManagerTest::OnPropDirty);
    }
    void TearDown() override {
        // The listener points at this fixture, which gtest deletes after the test, so it must be
        // gone by then.
        GlobalEvent::RemoveAll();
        DataSaveManager::Destroy();
        RecordFlushRegistry::Clear();
        PrefsJsonStore::Instance().SetStore(nullptr);
    }
    static DataSaveManager& M() { return DataSaveManager::Instance(); }
    std::string Stored() const { return store->GetString("GAMEDataSave"); }

    void OnPropDirty() { ++propEvents; }

    std::shared_ptr<MemoryPrefsStore> store;
    int propEvents = 0;
};

TEST_F(DataSaveManagerTest, FreshInstallHandsOutOneOfEachPropAndWritesOnTheFirstTick) {
    M().Init();
    ASSERT_TRUE(M().IsFirstGame());
    // The start-up's first-game step.
    for (PropType p : kAllProps)
        if (M().GetPropCount(p) <= 0) M().AddProp(p, 1, true);
    M().ClearFirstGame();
    EXPECT_EQ(propEvents, 4);
    EXPECT_EQ(Stored(), "");
    M().SaveIfDirty();
    EXPECT_EQ(
        Stored(),
        R"({"propData":{"keys":["prop_Bomb","prop_Laser","prop_Colouring","prop_Flash"],"values":[1,1,1,1]},)"
        R"("levelStarRecord":{"keys":[],"values":[]},"lv":0,"level":0,"preLv":0,"isFirstGame":false})");
    EXPECT_FALSE(M().IsDirty());
}

TEST_F(DataSaveManagerTest, StoredRecordIsReadBack) {
    store->SetString(
        "GAMEDataSave",
        R"({"propData":{"keys":["prop_Laser"],"values":[4]},"levelStarRecord":{"keys":["star_0","star_1"],)"
        R"("values":[3,1]},"lv":2,"level":2,"preLv":1,"isFirstGame":false})");
    M().Init();
    EXPECT_EQ(M().GetLv(), 2);
    EXPECT_EQ(M().GetLevel(), 2);
    EXPECT_FALSE(M().IsFirstGame());
    EXPECT_EQ(M().GetPropCount(PropType::Laser), 4);
    EXPECT_EQ(M().GetLevelStars(0), 3);
    EXPECT_EQ(M().GetLevelStars(1), 1);
    EXPECT_EQ(M().GetLevelStars(7), 0);
    // Asking for the stars of level 7, which has no entry, leaves the record clean; GetPropCount()
    // on a missing prop does not.
    EXPECT_FALSE(M().IsDirty());
}

TEST_F(DataSaveManagerTest, AddPropRules) {
    M().Init();
    bool freeLevel = false;
    // The query captures a local by reference, so it must not be called once the test body has
    // ended.
    M().SetFreePropLevelQuery([&] { return freeLevel; });
    struct Case {
        const char* what;
        bool free;
        PropType type;
        int count;
        bool notify;
        int expected;  // Bomb's count after the call
        int events;
    };
    // The cases share one holder, so each count builds on the one before: 0+3=3, 3-1=2, 2-5=-3,
    // then the use on a free level leaves -3, -3+4=1, and Other leaves 1.
    const Case cases[] = {
        {"grant", false, PropType::Bomb, 3, true, 3, 1},
        {"use without notify", false, PropType::Bomb, -1, false, 2, 0},
        {"no lower bound", false, PropType::Bomb, -5, true, -3, 1},
        {"use on the free level is ignored", true, PropType::Bomb, -1, true, -3, 0},
        {"grant on the free level counts", true, PropType::Bomb, 4, true, 1, 1},
        {"Other changes nothing", false, PropType::Other, 5, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freeLevel = c.free;
        propEvents = 0;
        // Clears the dirty mark left by the previous case, so that IsDirty() below speaks for this
        // call alone.
        M().SaveIfDirty();
        M().AddProp(c.type, c.count, c.notify);
        freeLevel = false;
        EXPECT_EQ(M().GetPropCount(PropType::Bomb), c.expected);
        EXPECT_EQ(propEvents, c.events);
        // A call without notify still dirties the record, just without an event. The two cases
        // with notify set and no event are those that change nothing, so they must stay clean.
        EXPECT_EQ(M().IsDirty(), c.events > 0 || !c.notify);
    }
    EXPECT_EQ(Stored().find("prop_Other"), std::string::npos);
}

TEST_F(DataSaveManagerTest, GetPropCountAddsADirtyZeroEntryWithoutEvent) {
    M().Init();
    EXPECT_FALSE(M().IsDirty());
    EXPECT_EQ(M().GetPropCount(PropType::Flash), 0);
    EXPECT_TRUE(M().IsDirty());
    EXPECT_EQ(propEvents, 0);
    M().SaveIfDirty();
    EXPECT_NE(Stored().find(R"("keys":["prop_Flash"],"values":[0])"), std::string::npos) << Stored();
    EXPECT_FALSE(M().HasProp(PropType::Flash));
    bool freeLevel = true;
    M().SetFreePropLevelQuery([&] { return freeLevel; });
    EXPECT_TRUE(M().HasProp(PropType::Flash));
}

TEST_F(DataSaveManagerTest, LevelStarsKeepTheBestAndAKeptValueIsNotDirty) {
    M().Init();
    M().SetLevelStars(4, 3);
    // Without this write, the mark from the first call would hide whether the next ones dirty the
    // record.
    M().SaveIfDirty();
    M().SetLevelStars(4, 2);
    EXPECT_FALSE(M().IsDirty());
    EXPECT_EQ(M().GetLevelStars(4), 3);
    M().SetLevelStars(4, 3);
    EXPECT_FALSE(M().IsDirty());
    M().SetLevelStars(5, 1);
    M().SetLevelStars(5, 2);
    EXPECT_TRUE(M().IsDirty());
    EXPECT_EQ(M().GetLevelStars(5), 2);
}

TEST_F(DataSaveManagerTest, UnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
    const char* damaged[] = {
        R"({"propData":{"keys":["prop_Bomb"],"values":[2]},"lv":)",           // not JSON
        R"({"lv":"seven"})",                                                  // wrong type
        R"({"propData":{"keys":["prop_Bomb","prop_Bomb"],"values":[1,2]}})",  // repeated key
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        DataSaveManager::Destroy();
        store->SetString("GAMEDataSave", text);
        engine::log::Capture log;
        M().Init();  // must not throw
        EXPECT_TRUE(log.HasPart("GAMEDataSave cannot be read"));
        EXPECT_EQ(store->GetString("GAMEDataSave.damaged"), text);
        EXPECT_TRUE(M().IsFirstGame());
        EXPECT_EQ(M().GetLv(), 0);
        M().SaveIfDirty();
        // SaveIfDirty() has replaced the damaged text, so the fresh record was already dirty after
        // Init().
        EXPECT_EQ(Stored(), ToJson(DataSave{}));
    }
}

TEST_F(DataSaveManagerTest, OutOfRangeLevelAndStarsAreClampedOnLoad) {
    struct Case {
        int lv;
        int stars;
        int expectedLv;
        int expectedStars;
    };
    // Levels are held to 0..1009 and stars to 0..3: -4 becomes 0 and 7 becomes 3, 5000 becomes
    // 1009 and -2 becomes 0, while 1009 and 3 sit on the upper limits and stay.
    for (const Case c : {Case{-4, 7, 0, 3}, Case{5000, -2, 1009, 0}, Case{1009, 3, 1009, 3}}) {
        SCOPED_TRACE(c.lv);
        DataSaveManager::Destroy();
        store->SetString("GAMEDataSave", R"({"levelStarRecord":{"keys":["star_3"],"values":[)" +
                                             std::to_string(c.stars) + R"(]},"lv":)" + std::to_string(c.lv) +
                                             "}");
        engine::log::Capture log;
        M().Init();
        EXPECT_EQ(M().GetLv(), c.expectedLv);
        EXPECT_EQ(M().GetLevelStars(3), c.expectedStars);
        const bool clamped = c.lv != c.expectedLv || c.stars != c.expectedStars;
        // A corrected value leaves the record dirty, so the next save stores it; values in range
        // leave it clean.
        EXPECT_EQ(M().IsDirty(), clamped);
        EXPECT_EQ(log.HasPart("out of range") || log.HasPart("star_3 is"), clamped);
    }
}

TEST_F(DataSaveManagerTest, PropStoreIsWrittenUnderItsOwnKeyAndNeverRead) {
    store->SetString("gamePropSaveManager.SaveData", R"({"propData":{"keys":["prop_Bomb"],"values":[9]}})");
    // SetUp() does not reset this singleton, so the test destroys it before and after use.
    PropSaveManager::Destroy();
    PropSaveManager& props = PropSaveManager::Instance();
    EXPECT_EQ(props.GetCount(PropType::Bomb), 0);
    EXPECT_FALSE(props.HasProp(PropType::Bomb));
    props.SaveIfDirty();
    // The stored 9 was not read; looking up Bomb added an entry of 0, and saving wrote it over the
    // old text.
    EXPECT_EQ(store->GetString("gamePropSaveManager.SaveData"),
              R"({"propData":{"keys":["prop_Bomb"],"values":[0]},"levelUpFruitCount":0,"highScore":0})");
    PropSaveManager::Destroy();
}

}  // namespace
}  // namespace zeph
