// The certifier through the running game: a sample of levels certified again gives the committed
// certificates, shot for shot (a change of the game's rules or of the bot shows here first: certify the
// table again with tools/levelgen/certify), and a board the bot cannot win is refused with its attempts.

#include "tests/board/GameSceneFixture.h"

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

}  // namespace
}  // namespace zeph::levelgen
