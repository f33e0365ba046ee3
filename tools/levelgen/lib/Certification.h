#pragma once
// Certification of the level table's rows: the bot plays each candidate row with ten seeds, and a row is
// kept only when it wins at least nine. Its ball count comes from the bot's own shot counts: the 80th
// percentile of the games it won, plus a margin that shrinks as the levels go on; the row is then played
// again with that count and must still win nine in ten. The results are kept beside the recipe, one line a
// row (CertificationText), and the table's ball counts are read from them. Engine-free: the games are
// played by tools/levelgen/certify.

#include "tools/levelgen/lib/LevelGenerator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::levelgen {

inline constexpr int kCertificationSeeds = 10;
inline constexpr int kCertificationWins = 9;

// One row's certificate.
struct Certification {
    int level = 0;
    int attempt = 0;            // the recipe attempt whose board was played
    int ballNum = 0;            // the certified count; 0 when no attempt certified
    std::vector<int> measured;  // shots of each seed's game with balls to spare; -1: not won
    std::vector<int> played;    // the same with ballNum; -1: not won
    [[nodiscard]] int Wins() const;
    [[nodiscard]] bool Certified() const { return ballNum > 0 && Wins() >= kCertificationWins; }
};

// Balls added to the bot's shot count: 6 for levels 0-29, 3 for 30-149, 1 after.
[[nodiscard]] int BallMarginFor(int level);
// The 80th percentile (nearest rank) of the won games' shots plus the level's margin; none when fewer than
// kCertificationWins games were won.
[[nodiscard]] std::optional<int> CertifiedBallNum(int level, const std::vector<int>& shots);

// The results file: a header, then "level,attempt,ballNum,wins,measured,played" with the shot lists
// space-separated ("x" for a game not won). Parsing skips lines it cannot read.
[[nodiscard]] std::string CertificationText(const std::vector<Certification>& rows);
[[nodiscard]] std::vector<Certification> ParseCertification(std::string_view text);
// `update`'s rows replace those of `into` with the same level; the result is ordered by level.
void MergeCertification(std::vector<Certification>& into, const std::vector<Certification>& update);
// Each row with a certificate of its own attempt takes the certified ball count; the others keep theirs.
void UseCertifiedBallNums(std::vector<LevelRow>& rows, const std::vector<Certification>& certified);

}  // namespace zeph::levelgen
