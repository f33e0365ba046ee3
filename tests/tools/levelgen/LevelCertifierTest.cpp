// The certifier through the running game: a sample of levels certified again gives the committed
// certificates, shot for shot (a change of the game's rules or of the bot shows here first: certify the
// table again with tools/levelgen/certify), and a board the bot cannot win is refused with its attempts:
// the next attempt is tried, up to the limit, and a level none certifies is reported uncertified.

#include "tests/board/GameSceneFixture.h"

#include "board/BoardGrid.h"
#include "tools/levelgen/cert/LevelCertifier.h"
#include "tools/levelgen/lib/Certification.h"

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

class LevelCertifierTest : public zeph::testing::GameSceneTest {
  protected:
    static std::vector<Certification> Certify(LevelCertifier& certifier) {
        certifier.Begin();
        for (std::int64_t i = 0; !certifier.Done() && i < 50 * AutoplayRun::kTimeoutFrames; ++i) {
            Frames(1);
            certifier.OnFrame();
        }
        EXPECT_TRUE(certifier.Done());
        return certifier.Results();
    }
};

TEST_F(LevelCertifierTest, ASampleCertifiesAsCommitted) {
    const std::string root = ZEPH_SOURCE_DIR;
    const Recipe recipe = ParseRecipe(Read(root + "/tools/levelgen/levels.json"));
    const auto committed = ParseCertification(Read(root + "/tools/levelgen/certified.csv"));
    LevelCertifier certifier(recipe, ParseTable(Read(root + "/assets/CSVRoot/CSVLevel.csv")), {1, 3}, {});
    const auto results = Certify(certifier);
    ASSERT_EQ(results.size(), 2u);
    for (const Certification& c : results) {
        ASSERT_LT(static_cast<std::size_t>(c.level), committed.size());
        const Certification& expected = committed[static_cast<std::size_t>(c.level)];
        EXPECT_EQ(c.attempt, expected.attempt) << c.level;
        EXPECT_EQ(c.ballNum, expected.ballNum) << c.level;
        EXPECT_EQ(c.measured, expected.measured) << c.level;
        EXPECT_EQ(c.played, expected.played) << c.level;
    }
}

// A board no shot can win: a column of red, violet and green in turn from the top row down to the last
// row the board has. No landing touches two balls of one colour, so nothing goes, and with a ball on the
// last row the first turn ends the game.
std::string Unwinnable() {
    std::string map;
    for (int row = 0; row < zeph::BoardGrid::kRows; ++row)
        map += std::string(1, "abc"[row % 3]) + std::string(10, '0');
    return map;
}

TEST_F(LevelCertifierTest, ABoardTheBotCannotWinGivesWayToTheNextAttemptUpToTheLimit) {
    const std::string winnable = "aaaabbbbaaa" + std::string("aaabbbbaaa");
    struct Case {
        const char* name;
        int firstAttempt;  // the recipe's
        int winnableFrom;  // the first attempt with a board the bot wins; -1: none
    };
    for (const Case c : {Case{"the next attempt certifies", 0, 1}, Case{"none does", 3, -1}}) {
        SCOPED_TRACE(c.name);
        Recipe recipe;
        recipe.levels = 1;
        recipe.attempts[0] = c.firstAttempt;
        std::vector<int> tried;
        std::vector<Certification> reported;
        LevelCertifier certifier(recipe, {}, {0}, [&](const Certification& r) { reported.push_back(r); });
        certifier.UseRows([&](int level, int attempt) {
            tried.push_back(attempt);
            const bool wins = c.winnableFrom >= 0 && attempt >= c.winnableFrom;
            return LevelRow{level, 0, wins ? winnable : Unwinnable(), attempt};
        });
        const auto results = Certify(certifier);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_EQ(reported.size(), 1u);
        const Certification& r = reported[0];
        EXPECT_EQ(r.level, 0);
        if (c.winnableFrom >= 0) {
            EXPECT_EQ(tried, (std::vector<int>{c.firstAttempt, c.winnableFrom}));
            EXPECT_TRUE(r.Certified());
            EXPECT_EQ(r.attempt, c.winnableFrom);
            EXPECT_GT(r.ballNum, 0);
            EXPECT_EQ(r.measured.size(), static_cast<std::size_t>(kCertificationSeeds));
            EXPECT_EQ(r.played.size(), static_cast<std::size_t>(kCertificationSeeds));
        } else {
            std::vector<int> every(LevelCertifier::kMostAttempts);
            for (int i = 0; i < LevelCertifier::kMostAttempts; ++i)
                every[static_cast<std::size_t>(i)] = c.firstAttempt + i;
            EXPECT_EQ(tried, every);
            // Reported uncertified with the first attempt's games: lost twice, so the rest were not played.
            EXPECT_FALSE(r.Certified());
            EXPECT_EQ(r.attempt, c.firstAttempt);
            EXPECT_EQ(r.ballNum, 0);
            EXPECT_EQ(r.measured, (std::vector<int>{-1, -1}));
            EXPECT_TRUE(r.played.empty());
        }
    }
}

}  // namespace
}  // namespace zeph::levelgen
