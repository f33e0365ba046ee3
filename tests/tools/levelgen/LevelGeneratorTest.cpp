// The level generator: the same rows from the same recipe, one row regenerated alone, every row passing
// the validator, and the editor's copy form.

#include "tools/levelgen/lib/Certification.h"
#include "tools/levelgen/lib/LevelGenerator.h"

#include "board/LevelValidator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zeph::levelgen {
namespace {

TEST(LevelGeneratorTest, RowsDependOnlyOnSeedLevelAndAttempt) {
    EXPECT_EQ(GenerateMap(7, 40, 0), GenerateMap(7, 40, 0));
    EXPECT_NE(GenerateMap(7, 40, 0), GenerateMap(7, 40, 1));
    EXPECT_NE(GenerateMap(7, 40, 0), GenerateMap(8, 40, 0));
    Recipe recipe{7, 60, {}};
    const auto table = GenerateTable(recipe);
    ASSERT_EQ(table.size(), 60u);
    const LevelRow alone = GenerateRow(7, 45, recipe.AttemptOf(45));
    EXPECT_EQ(alone.map, table[45].map);
    EXPECT_EQ(alone.ballNum, table[45].ballNum);
}

TEST(LevelGeneratorTest, EveryRowPassesAndTheBoardGrows) {
    Recipe recipe{20261230, 300, {}};
    const auto rows = GenerateTable(recipe);
    const auto problems = LevelValidator::CheckTable(TableText(rows));
    for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    auto boardRows = [](const std::string& map) { return static_cast<int>((map.size() + 10) / 11); };
    EXPECT_LE(boardRows(rows[0].map), 6);
    int deepest = 0;
    for (const auto& row : rows) {
        EXPECT_LE(boardRows(row.map), kMaxBoardRows) << row.level;
        EXPECT_GE(row.ballNum, 1);
        deepest = std::max(deepest, boardRows(row.map));
    }
    EXPECT_GE(deepest, 40);
    // Specials, obstacles, doubles and clouds all appear somewhere.
    std::string all;
    for (const auto& row : rows) all += row.map;
    for (const char c : std::string("fghijklmnzyABCDE")) EXPECT_NE(all.find(c), std::string::npos) << c;
}

TEST(LevelGeneratorTest, CopyFormEndsAtTheLastBall) {
    std::string board(880, '0');
    EXPECT_EQ(CopyForm(board), "");
    board[0] = 'a';
    EXPECT_EQ(CopyForm(board), "a");
    board[11 + 9] = 'b';  // 2_10 ends an even row: its "0" 11th character is kept
    const std::string twoRows = "a" + std::string(19, '0') + "b0";
    EXPECT_EQ(CopyForm(board), twoRows);
    board[21] = 'c';  // an even row's 11th character is written as "0"
    EXPECT_EQ(CopyForm(board), twoRows);
    board[22] = 'd';  // 3_1
    EXPECT_EQ(CopyForm(board), twoRows + "d");
}

TEST(LevelGeneratorTest, RecipesAndTablesReadBackAsWritten) {
    Recipe recipe{99, 3, {{1, 2}}};
    const Recipe back = ParseRecipe(RecipeText(recipe));
    EXPECT_EQ(back.seed, 99u);
    EXPECT_EQ(back.levels, 3);
    EXPECT_EQ(back.AttemptOf(1), 2);
    EXPECT_EQ(back.AttemptOf(0), 0);
    const auto rows = GenerateTable(recipe);
    const auto parsed = ParseTable(TableText(rows));
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[2].map, rows[2].map);
    EXPECT_EQ(parsed[1].ballNum, rows[1].ballNum);
    EXPECT_THROW((void)ParseRecipe("{\"seed\": 1"), std::exception);
}

// The shipped table is what the shipped recipe makes, with the certified ball counts beside it.
TEST(LevelGeneratorTest, TheShippedTableIsTheRecipes) {
    const std::string root = ZEPH_SOURCE_DIR;
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    Recipe recipe = ParseRecipe(read(root + "/tools/levelgen/levels.json"));
    EXPECT_EQ(recipe.levels, 300);
    std::vector<LevelRow> rows = GenerateTable(recipe);
    UseCertifiedBallNums(rows, ParseCertification(read(root + "/tools/levelgen/certified.csv")));
    EXPECT_EQ(TableText(rows), read(root + "/assets/CSVRoot/CSVLevel.csv"));
}

}  // namespace
}  // namespace zeph::levelgen
