/*
 * Turns the bot's shot counts into a ball count for a row, and keeps the outcomes as text that can
 * be read back, merged and applied to a table. In a shot list a negative entry stands for a game
 * not won, and it is written as "x". A certificate belongs to one level and one attempt, and both
 * must match before its count reaches a row.
 */
#include "tools/levelgen/lib/Certification.h"

#include "QelUtils/csv/CsvTable.h"

#include <algorithm>
#include <charconv>

namespace zeph::levelgen {
namespace {

std::string ShotList(const std::vector<int>& shots) {
    std::string text;
    for (const int s : shots) {
        if (!text.empty()) text += ' ';
        text += s < 0 ? std::string("x") : std::to_string(s);
    }
    return text;
}

bool ReadInt(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Reads what ShotList writes: "12 x 9" becomes 12, -1, 9, and empty text gives an empty list. A
// literal "-1" is refused, as is the empty word between two spaces in a row.
bool ReadShotList(std::string_view text, std::vector<int>& out) {
    out.clear();
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        int shots = -1;
        if (word != "x" && (!ReadInt(word, shots) || shots < 0)) return false;
        out.push_back(shots);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
    return true;
}

}  // namespace

// Only the second pass counts here; the wins of the measuring pass are judged in CertifiedBallNum.
int Certification::Wins() const {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [](int s) { return s >= 0; }));
}

int BallMarginFor(int level) {
    return level < 30 ? 6 : level < 150 ? 3 : 1;
}

std::optional<int> CertifiedBallNum(int level, const std::vector<int>& shots) {
    std::vector<int> won;
    for (const int s : shots)
        if (s >= 0) won.push_back(s);
    if (static_cast<int>(won.size()) < kCertificationWins) return std::nullopt;
    std::sort(won.begin(), won.end());
    // Nearest rank: the smallest count that at least 80% of the won games stayed within.
    const std::size_t rank = (won.size() * 8 + 9) / 10;
    // Nine wins give rank (72 + 9) / 10 = 8 and ten give 89 / 10 = 8, so it is the eighth smallest
    // either way. Wins of 20 to 28 shots at level 40 give 27 + 3 = 30.
    return won[rank - 1] + BallMarginFor(level);
}

std::string CertificationText(const std::vector<Certification>& rows) {
    std::string text = "level,attempt,ballNum,wins,measured,played\n";
    for (const Certification& c : rows)
        text += std::to_string(c.level) + "," + std::to_string(c.attempt) + "," + std::to_string(c.ballNum) +
                "," + std::to_string(c.Wins()) + "," + ShotList(c.measured) + "," + ShotList(c.played) + "\n";
    return text;
}

std::vector<Certification> ParseCertification(std::string_view text) {
    std::vector<Certification> rows;
    const CsvTable table("certified", text, true, false);
    for (int r = 1; r < table.RowCount(); ++r) {
        Certification c;
        // The wins column must be a number for the line to be kept, but its value is dropped,
        // because Wins() counts again from the played list.
        int wins = 0;
        if (!ReadInt(table.GetCell(r, 0), c.level) || !ReadInt(table.GetCell(r, 1), c.attempt) ||
            !ReadInt(table.GetCell(r, 2), c.ballNum) || !ReadInt(table.GetCell(r, 3), wins) ||
            !ReadShotList(table.GetCell(r, 4), c.measured) || !ReadShotList(table.GetCell(r, 5), c.played))
            continue;
        rows.push_back(std::move(c));
    }
    return rows;
}

void MergeCertification(std::vector<Certification>& into, const std::vector<Certification>& update) {
    // If update holds a level twice, the later entry replaces the earlier one.
    for (const Certification& c : update) {
        const auto same = std::find_if(into.begin(), into.end(),
                                       [&](const Certification& o) { return o.level == c.level; });
        if (same != into.end()) {
            *same = c;
        } else {
            into.push_back(c);
        }
    }
    std::sort(into.begin(), into.end(),
              [](const Certification& a, const Certification& b) { return a.level < b.level; });
}

// A certificate for another attempt was earned on a different board, so its count is not used for
// this row.
void UseCertifiedBallNums(std::vector<LevelRow>& rows, const std::vector<Certification>& certified) {
    for (LevelRow& row : rows)
        for (const Certification& c : certified)
            if (c.level == row.level && c.attempt == row.attempt && c.Certified()) row.ballNum = c.ballNum;
}

}  // namespace zeph::levelgen
