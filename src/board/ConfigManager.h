#pragma once
// ConfigManager: the level table. At start-up it registers the CSV tables that the table list
// "CSVRoot/CSVRoot" names and reads "CSVLevel"; during play it gives the level in play's ball count,
// level string and ball total. Level indexes at or past the table's row count are random levels: a row
// from 170 up, drawn with the level index as seed, its colours rotated by one step.
//
// The table list is a JSON configuration asset: {"textAssets": ["CSVRoot/CSVLevel", ...]}, each entry a
// text asset whose file name is the table's name.

#include "QelUtils/SingletonComponent.h"
#include "board/CSVLevelData.h"

#include <optional>
#include <string>
#include <vector>

namespace zeph {

class ConfigManager : public SingletonComponent<ConfigManager> {
  public:
    static constexpr int LevelCount = 1009;
    static constexpr int LevelCyclicNum = 170;
    static constexpr const char* kRootPath = "CSVRoot/CSVRoot";
    static constexpr const char* kLevelTable = "CSVLevel";

    // Loads the tables once per process and logs every numbering or format fault of the level table.
    static void Init();
    // Forgets the loaded tables (tests load other tables).
    static void ResetForTests();
    [[nodiscard]] static int LevelTrueCount() { return static_cast<int>(levelData().size()); }
    [[nodiscard]] static const std::vector<CSVLevelData>& levelData() { return Rows(); }

    // GameData's level index; 1009 (past the last level) is written back as 1008.
    [[nodiscard]] static int GameData_lv();
    // The first row whose `level` is `index`; null (logged) when none is.
    [[nodiscard]] static const CSVLevelData* GetDataForIndex(int index);
    // The row of a table or random level index; null (logged) when it has none.
    [[nodiscard]] static const CSVLevelData* GetLevelDataForIndex(int index);
    // Whether the level in play has a row (a level without one is not built).
    [[nodiscard]] static bool HasLevelData() {
        return Fixture().has_value() || GetLevelDataForIndex(GameData_lv()) != nullptr;
    }
    // Tooling: every level plays this level string (with the setting "game.levelBalls" balls when it is
    // 0 or more, else the table row's, or 40 without a row); none goes back to the table.
    static void UseFixtureMap(std::optional<std::string> map) {
        Fixture() = std::move(map);
        LastMap().reset();
    }

    // The level in play's balls to shoot; 0 without a row.
    [[nodiscard]] static int ballNum();
    // The level in play's string after colour rotation, worked out on first read after ResetLastMap.
    [[nodiscard]] static const std::string& map();
    [[nodiscard]] static int allBallNum();
    static void ResetLastMap() { LastMap().reset(); }
    // The colour rotation of random levels (a->b->...->e->a, the same for clouds); a table level's string
    // comes back unchanged. Marker characters in the input are turned too, as the rotation always did.
    [[nodiscard]] static std::string ReplaceMapStr(std::string map);
    // `pick` distinct numbers from 0 to count - 1, drawn with MyRandom.
    [[nodiscard]] static std::vector<int> GetRandomSequence2(int count, int pick);

  private:
    static std::vector<CSVLevelData>& Rows();
    static std::vector<int>& RowOfLevel();  // level index -> position in Rows, -1 for none
    static std::optional<std::string>& LastMap();
    static bool& Loaded();
    static std::optional<std::string>& Fixture();
};

}  // namespace zeph
