// The certification rules and the committed results: the ball count from the bot's shots, the results
// file read back as written, and the shipped table agreeing with the certificates beside its recipe.

#include "tools/levelgen/lib/Certification.h"
#include "tools/levelgen/lib/LevelGenerator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zeph::levelgen {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CertificationTest, TheBallCountIsTheEightiethPercentileOfTheWinsPlusTheLevelsMargin) {
    struct Case {
        int level;
        std::vector<int> shots;
        std::optional<int> balls;
    };
    const std::vector<Case> cases{
        // Ten wins: the 8th smallest, plus 6 up to level 29, 3 up to 149, 1 after.
        {0, {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 8 + 6},
        {29, {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 8 + 6},
        {30, {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 8 + 3},
        {149, {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 8 + 3},
        {150, {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 8 + 1},
        // Nine wins: a lost game counts for nothing; the 8th smallest of nine (7.2 rounded up).
        {40, {20, -1, 30, 25, 21, 22, 23, 24, 26, 40}, 30 + 3},
        // Eight wins are too few.
        {40, {20, -1, 30, 25, -1, 22, 23, 24, 26, 40}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CertifiedBallNum(c.level, c.shots), c.balls) << c.level;
}

TEST(CertificationTest, ResultsReadBackAsWrittenAndMergeByLevel) {
    Certification won{
        3, 1, 20, {12, 14, -1, 13, 12, 15, 16, 12, 11, 14}, {12, 13, 12, 14, 15, 12, 16, 13, 11, 14}};
    Certification lost{5, 0, 0, {30, -1, -1}, {}};
    const auto parsed = ParseCertification(CertificationText({won, lost}));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].measured, won.measured);
    EXPECT_EQ(parsed[0].played, won.played);
    EXPECT_EQ(parsed[0].ballNum, 20);
    EXPECT_TRUE(parsed[0].Certified());
    EXPECT_FALSE(parsed[1].Certified());
    EXPECT_TRUE(parsed[1].played.empty());

    std::vector<Certification> into{lost, won};
    Certification again = lost;
    again.ballNum = 40;
    again.played.assign(10, 30);
    MergeCertification(into, {again, Certification{1, 0, 9, {}, std::vector<int>(10, 3)}});
    ASSERT_EQ(into.size(), 3u);
    EXPECT_EQ(into[0].level, 1);
    EXPECT_EQ(into[1].level, 3);
    EXPECT_EQ(into[2].ballNum, 40);
}

// A certified row's ball count replaces the rule's in the table; a certificate of another attempt does not.
TEST(CertificationTest, TheTableTakesTheBallCountsOfItsRowsCertificates) {
    Recipe recipe{7, 3, {}};
    const auto plain = GenerateTable(recipe);
    const std::vector<Certification> certified{{1, plain[1].attempt, 77, {}, std::vector<int>(10, 5)},
                                               {2, plain[2].attempt + 1, 88, {}, std::vector<int>(10, 5)}};
    auto rows = plain;
    UseCertifiedBallNums(rows, certified);
    EXPECT_EQ(rows[0].ballNum, plain[0].ballNum);
    EXPECT_EQ(rows[1].ballNum, 77);
    EXPECT_EQ(rows[2].ballNum, plain[2].ballNum);
    EXPECT_EQ(rows[1].map, plain[1].map);
}

// The committed certificates cover every row of the shipped table with the board and ball count it ships,
// each won at least nine times in ten with that count.
TEST(CertificationTest, TheShippedTableIsCertified) {
    const std::string root = ZEPH_SOURCE_DIR;
    Recipe recipe = ParseRecipe(Read(root + "/tools/levelgen/levels.json"));
    const auto certified = ParseCertification(Read(root + "/tools/levelgen/certified.csv"));
    const auto table = ParseTable(Read(root + "/assets/CSVRoot/CSVLevel.csv"));
    ASSERT_EQ(static_cast<int>(table.size()), recipe.levels);
    ASSERT_EQ(certified.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Certification& c = certified[i];
        EXPECT_EQ(c.level, table[i].level);
        EXPECT_EQ(c.attempt, recipe.AttemptOf(c.level)) << c.level;
        EXPECT_TRUE(c.Certified()) << c.level;
        EXPECT_EQ(static_cast<int>(c.played.size()), kCertificationSeeds) << c.level;
        EXPECT_EQ(c.ballNum, table[i].ballNum) << c.level;
        EXPECT_EQ(CertifiedBallNum(c.level, c.measured), c.ballNum) << c.level;
        EXPECT_EQ(GenerateRow(recipe.seed, c.level, c.attempt).map, table[i].map) << c.level;
    }
}

}  // namespace
}  // namespace zeph::levelgen
