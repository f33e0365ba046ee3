/*
 * Loads the level table once and answers questions about the level in play. Init registers the CSV
 * tables and builds an index from level number to row; ballNum and map build on the row lookups,
 * with a fixture string taking the table's place when one is set. The level string is cached
 * without its level number, so ResetLastMap has to come between a level change and the next map().
 */
#include "board/ConfigManager.h"

#include "QelUtils/MyRandom.h"
#include "QelUtils/csv/CSVManager.h"
#include "board/GameData.h"
#include "board/LevelString.h"
#include "board/LevelValidator.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"

namespace zeph {

std::vector<CSVLevelData>& ConfigManager::Rows() {
    static std::vector<CSVLevelData> rows;
    return rows;
}
std::vector<int>& ConfigManager::RowOfLevel() {
    static std::vector<int> index;
    return index;
}
std::optional<std::string>& ConfigManager::LastMap() {
    static std::optional<std::string> map;
    return map;
}
std::optional<std::string>& ConfigManager::Fixture() {
    static std::optional<std::string> map;
    return map;
}
bool& ConfigManager::Loaded() {
    static bool loaded = false;
    return loaded;
}

void ConfigManager::Init() {
    if (Loaded()) return;
    // Set before the work, so a load that fails is not tried again until ResetForTests.
    Loaded() = true;
    const auto root = engine::Resources::LoadConfig(kRootPath);
    if (root && root->contains("textAssets") && (*root)["textAssets"].is_array()) {
        for (const auto& entry : (*root)["textAssets"]) {
            if (!entry.is_string()) {
                engine::log::Error("ConfigManager: {} lists {}, not a text asset path", kRootPath,
                                   entry.dump());
                continue;
            }
            const auto asset = engine::Resources::LoadText(entry.get<std::string>());
            if (!asset) continue;                             // logged by Resources
            if (CSVManager::GetTable(asset->name)) continue;  // the earlier table stays
            CSVManager::Register(asset->name, asset->text, true, true);
        }
    } else {
        engine::log::Error("ConfigManager: {} holds no textAssets list", kRootPath);
    }
    Rows() = CSVManager::ReadRows<CSVLevelData>(kLevelTable, 2);
    // Only levels below the row count get a slot, and the first row of a level keeps it: three
    // rows with levels 0, 1, 1 give {0, 1, -1}.
    RowOfLevel().assign(Rows().size(), -1);
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const int level = Rows()[i].level;
        if (level >= 0 && level < static_cast<int>(RowOfLevel().size()) &&
            RowOfLevel()[static_cast<std::size_t>(level)] < 0)
            RowOfLevel()[static_cast<std::size_t>(level)] = static_cast<int>(i);
    }
    // The table is data that ships beside the program; a fault in it is reported, not repaired.
    if (const auto table = CSVManager::GetTable(kLevelTable)) {
        for (const auto& problem : LevelValidator::CheckTable(*table, {.playability = false}))
            engine::log::Error("CSVLevel: {}", problem.ToString());
    } else {
        engine::log::Error("ConfigManager: no table {}", kLevelTable);
    }
}

void ConfigManager::ResetForTests() {
    Loaded() = false;
    Rows().clear();
    RowOfLevel().clear();
    LastMap().reset();
    Fixture().reset();
}

int ConfigManager::GameData_lv() {
    GameData& data = GameData::I();
    if (data.mLv == LevelCount) data.mLv = LevelCount - 1;
    return data.mLv;
}

const CSVLevelData* ConfigManager::GetDataForIndex(int index) {
    const auto& rows = Rows();
    if (index >= 0 && index < static_cast<int>(RowOfLevel().size())) {
        const int at = RowOfLevel()[static_cast<std::size_t>(index)];
        if (at >= 0) return &rows[static_cast<std::size_t>(at)];
    }
    // Levels numbered beyond the row count are still found, as the first row that carries them.
    for (const auto& row : rows)
        if (row.level == index) return &row;
    engine::log::Error("ConfigManager: no row of CSVLevel has level {}", index);
    return nullptr;
}

const CSVLevelData* ConfigManager::GetLevelDataForIndex(int index) {
    const int count = LevelTrueCount();
    if (index < count) return GetDataForIndex(index);
    // The seeds come from the index alone, so a level past the table gets the same row on each
    // call while the table stays the same. Here a is what the preceding index would draw before
    // any shift; when b equals it, the level below is taken, so draws of 500 and 500 give 499.
    MyRandom::SetSeed(index - 1);
    const int a = MyRandom::Range(LevelCyclicNum, count);
    MyRandom::ResetSeed();
    MyRandom::SetSeed(index);
    const int b = MyRandom::Range(LevelCyclicNum, count);
    MyRandom::ResetSeed();
    return GetDataForIndex(b == a ? b - 1 : b);
}

int ConfigManager::ballNum() {
    if (Fixture()) {
        // Tooling: a scripted run may give the fixture its own count ("game.levelBalls", -1 for none).
        if (const int balls = engine::Settings::GetInt("game.levelBalls", -1); balls >= 0) return balls;
        // A level past the table is not looked up here, so under a fixture it gets 40 without a
        // random draw or a logged miss.
        const CSVLevelData* row = GameData_lv() < LevelTrueCount() ? GetDataForIndex(GameData_lv()) : nullptr;
        return row ? row->ballNum : 40;
    }
    const CSVLevelData* row = GetLevelDataForIndex(GameData_lv());
    return row ? row->ballNum : 0;
}

// The reference points into the fixture or the cache, so UseFixtureMap or ResetLastMap can leave
// it dangling; a caller that keeps the string longer has to copy it.
const std::string& ConfigManager::map() {
    auto& last = LastMap();
    if (Fixture()) return *Fixture();
    if (!last) {
        const CSVLevelData* row = GetLevelDataForIndex(GameData_lv());
        // Without a row nothing is cached, so the next read (after the table is mended) looks again.
        if (!row) {
            static const std::string kNone;
            return kNone;
        }
        last = ReplaceMapStr(row->map);
    }
    return *last;
}

int ConfigManager::allBallNum() {
    return LevelString::BallCount(map());
}

std::string ConfigManager::ReplaceMapStr(std::string map) {
    // The level in play decides whether to rotate, not the string passed in.
    if (GameData_lv() < LevelTrueCount()) return map;
    static constexpr std::string_view kLower = "abcde", kUpper = "ABCDE";
    static constexpr std::string_view kLowerMarks = "!@#$%", kUpperMarks = "^&*()";
    static constexpr std::string_view kLowerTo = "bcdea", kUpperTo = "BCDEA";
    auto replace = [&map](char from, char to) {
        for (char& c : map)
            if (c == from) c = to;
    };
    // Letters go to marks first, because turning a into b and then b into c in place would carry
    // one ball through several steps. With the marks, "ae" becomes "!%" and then "ba".
    for (std::size_t i = 0; i < 5; ++i) {
        replace(kLower[i], kLowerMarks[i]);
        replace(kUpper[i], kUpperMarks[i]);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        replace(kLowerMarks[i], kLowerTo[i]);
        replace(kUpperMarks[i], kUpperTo[i]);
    }
    return map;
}

std::vector<int> ConfigManager::GetRandomSequence2(int count, int pick) {
    std::vector<int> work(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) work[static_cast<std::size_t>(i)] = i;
    pick = std::clamp(pick, 0, std::max(count, 0));
    std::vector<int> result(static_cast<std::size_t>(pick));
    for (int i = 0; i < pick; ++i) {
        // The first count - i slots hold the numbers not drawn yet. The last of them moves into
        // the slot just used, so nothing comes up twice: with count 4 and k = 1, work turns from
        // {0, 1, 2, 3} into {0, 3, 2, 3} and the next draw covers its first three slots.
        const int k = MyRandom::Range(0, count - i);
        result[static_cast<std::size_t>(i)] = work[static_cast<std::size_t>(k)];
        work[static_cast<std::size_t>(k)] = work[static_cast<std::size_t>(count - i - 1)];
    }
    return result;
}

}  // namespace zeph
