// The level table: rows by level, random levels, the colour rotation and the cached level string.
#include "board/ConfigManager.h"

#include "QelUtils/MyRandom.h"
#include "QelUtils/csv/CSVManager.h"
#include "board/GameData.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zeph {
namespace {

// A table of `rows` rows whose level i has i + 1 balls and the string "a" + i's digits as letters, in
// reverse file order so that rows are found by level, not by position.
std::string Table(int rows) {
    std::string text = "level,ballNum,map\nlevel,balls,board\n";
    for (int i = rows - 1; i >= 0; --i)
        text += std::to_string(i) + "," + std::to_string(i + 1) + ",aAb0cde\n";
    return text;
}

class ConfigManagerTest : public ::testing::Test {
  protected:
    void Load(int rows) {
        ConfigManager::ResetForTests();
        CSVManager::Register(ConfigManager::kLevelTable, Table(rows));
        ConfigManager::Init();
    }
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
        GameData::ResetForTests();
    }
    void TearDown() override {
        ConfigManager::ResetForTests();
        CSVManager::Unregister(ConfigManager::kLevelTable);
        engine::Resources::SetRoot({});
    }
    static int RowOf(int index) {
        const CSVLevelData* row = ConfigManager::GetLevelDataForIndex(index);
        return row ? row->level : -1;
    }
};

TEST_F(ConfigManagerTest, TableLevelsAreFoundByTheirLevelValue) {
    Load(300);
    EXPECT_EQ(ConfigManager::LevelTrueCount(), 300);
    for (const int index : {0, 1, 150, 299}) {
        ASSERT_NE(ConfigManager::GetDataForIndex(index), nullptr);
        EXPECT_EQ(ConfigManager::GetDataForIndex(index)->ballNum, index + 1);
    }
    EXPECT_EQ(ConfigManager::GetDataForIndex(300), nullptr);
}

TEST_F(ConfigManagerTest, RandomLevelsTakeTheirPinnedRows) {
    Load(300);
    struct Case {
        int index;
        int row;
    };
    for (const Case c : {Case{300, 228}, Case{301, 296}, Case{302, 234}, Case{500, 292}, Case{1008, 213}})
        EXPECT_EQ(RowOf(c.index), c.row) << c.index;
    // The same row after other draws from the shared source.
    MyRandom::Range(0, 1000);
    MyRandom::Range(0.0f, 1.0f);
    EXPECT_EQ(RowOf(500), 292);
    EXPECT_EQ(RowOf(500), 292);
}

TEST_F(ConfigManagerTest, WithOneRowToDrawFromEveryRandomLevelTakesRow169) {
    Load(171);
    for (const int index : {171, 172, 600, 1008}) EXPECT_EQ(RowOf(index), 169) << index;
}

TEST_F(ConfigManagerTest, RandomLevelsRotateTheirColoursAndTableLevelsDoNot) {
    Load(300);
    GameData::I().mLv = 300;
    EXPECT_EQ(ConfigManager::ReplaceMapStr("aAb0cde"), "bBc0dea");
    EXPECT_EQ(ConfigManager::ReplaceMapStr("EeZzm0"), "AaZzm0");
    // A marker already in the string is turned as well.
    EXPECT_EQ(ConfigManager::ReplaceMapStr("!)x"), "bAx");
    GameData::I().mLv = 5;
    EXPECT_EQ(ConfigManager::ReplaceMapStr("aAb0cde"), "aAb0cde");
}

TEST_F(ConfigManagerTest, AFixtureLevelTakesItsBallsFromTheSettingOrTheRow) {
    Load(300);
    GameData::I().mLv = 3;
    ConfigManager::UseFixtureMap(std::string("aa0"));
    EXPECT_EQ(ConfigManager::ballNum(), 4);  // the row's
    engine::Settings::Set("game.levelBalls", 1);
    EXPECT_EQ(ConfigManager::ballNum(), 1);
    GameData::I().mLv = 400;  // past the table: still the setting's
    EXPECT_EQ(ConfigManager::ballNum(), 1);
    engine::Settings::Set("game.levelBalls", -1);
    EXPECT_EQ(ConfigManager::ballNum(), 40);
    ConfigManager::UseFixtureMap(std::nullopt);
    engine::Settings::Set("game.levelBalls", 1);  // the table's own levels keep their count
    GameData::I().mLv = 3;
    EXPECT_EQ(ConfigManager::ballNum(), 4);
    engine::Settings::Set("game.levelBalls", -1);
}

TEST_F(ConfigManagerTest, TheLevelStringIsKeptUntilReset) {
    Load(300);
    GameData::I().mLv = 3;
    ConfigManager::ResetLastMap();
    EXPECT_EQ(ConfigManager::map(), "aAb0cde");
    EXPECT_EQ(ConfigManager::allBallNum(), 6);
    EXPECT_EQ(ConfigManager::ballNum(), 4);
    GameData::I().mLv = 400;  // a random level: rotated, but only after the reset
    EXPECT_EQ(ConfigManager::map(), "aAb0cde");
    ConfigManager::ResetLastMap();
    EXPECT_EQ(ConfigManager::map(), "bBc0dea");
}

TEST_F(ConfigManagerTest, LevelPastTheLastIsWrittenBack) {
    Load(300);
    struct Case {
        int lv, read, after;
    };
    for (const Case c :
         {Case{1009, 1008, 1008}, Case{1008, 1008, 1008}, Case{1010, 1010, 1010}, Case{0, 0, 0}}) {
        GameData::I().mLv = c.lv;
        EXPECT_EQ(ConfigManager::GameData_lv(), c.read);
        EXPECT_EQ(GameData::I().mLv, c.after);
    }
}

TEST_F(ConfigManagerTest, RandomSequenceDrawsDistinctNumbers) {
    MyRandom::SetSeed(4);
    auto picked = ConfigManager::GetRandomSequence2(10, 10);
    std::sort(picked.begin(), picked.end());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(picked[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(ConfigManager::GetRandomSequence2(3, 7).size(), 3u);  // no more than there are
    EXPECT_TRUE(ConfigManager::GetRandomSequence2(0, 2).empty());
    MyRandom::ResetSeed();
}

TEST_F(ConfigManagerTest, TheShippedTableLoadsThroughTheTableList) {
    ConfigManager::ResetForTests();
    CSVManager::Unregister(ConfigManager::kLevelTable);
    ConfigManager::Init();
    EXPECT_GE(ConfigManager::LevelTrueCount(), 300);
    ASSERT_NE(ConfigManager::GetDataForIndex(0), nullptr);
    EXPECT_GE(ConfigManager::GetDataForIndex(0)->ballNum, 1);
    // A second Init does nothing, and a table registered before keeps its place.
    CSVManager::Register(ConfigManager::kLevelTable, Table(171));
    ConfigManager::Init();
    EXPECT_GE(ConfigManager::LevelTrueCount(), 300);
}

}  // namespace
}  // namespace zeph
