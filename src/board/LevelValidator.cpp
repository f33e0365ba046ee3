/*
 * Checks level strings and the level table, collecting the problems found instead of stopping at
 * the first. CheckFormat looks at the raw characters, CheckPlayable at the board that
 * LevelString::Cells builds from them, and CheckLevel joins the two lists, format first.
 * CheckTable runs one of these on each data row's map and adds the row index and level to what
 * they report. An empty list means that no rule was broken.
 */
#include "board/LevelValidator.h"

#include "board/BallCode.h"
#include "board/BoardGrid.h"
#include "board/LevelString.h"

#include <array>
#include <charconv>
#include <string>

namespace zeph {

namespace {

// The whole text must be one number that fits an int: "12a" stops early and fails the end test,
// and empty text, a leading space, a "+" or an overflow also give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Row and level stay -1 here; CheckTable fills them in when the string comes from a table.
LevelProblem AtCell(CellIndex cell, std::string rule, std::string detail) {
    return {-1, -1, BoardGrid::Key(cell), std::move(rule), std::move(detail)};
}

std::string Quoted(char c) {
    // Bytes outside printable ASCII are shown by number, so a tab reads "byte 9" and the message
    // stays legible.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
        return "byte " + std::to_string(static_cast<unsigned char>(c));
    return std::string("\"") + c + "\"";
}

}  // namespace

std::vector<LevelProblem> LevelValidator::CheckFormat(std::string_view map, std::size_t limit) {
    std::vector<LevelProblem> problems;
    if (map.size() > limit)
        problems.push_back({-1, -1, "", "length",
                            std::to_string(map.size()) + " characters, more than " + std::to_string(limit)});
    // The scan ends at the board's size, not at `limit`: 600 characters against a limit of 550
    // give a length problem, and all 600 are still checked.
    const std::size_t end = std::min<std::size_t>(map.size(), BoardGrid::kStringLength);
    for (std::size_t i = 0; i < end; ++i) {
        const char c = map[i];
        const int row = static_cast<int>(i / 11) + 1;
        const int col = static_cast<int>(i % 11) + 1;
        // Index 21 gives row 2, column 11, a place without a cell. The key is therefore made from
        // row and column, and the `continue` keeps BoardGrid::Index from being asked for it.
        if (row % 2 == 0 && col == 11) {
            if (c != '0')
                problems.push_back({-1, -1, BoardGrid::Key(row, col), "even-row-end",
                                    "an even row's 11th character must be \"0\", not " + Quoted(c)});
            continue;
        }
        if (c != '0' && !BallCode::IsCode(c))
            problems.push_back(
                AtCell(BoardGrid::Index(row, col), "alphabet", Quoted(c) + " is no cell code"));
    }
    return problems;
}

std::vector<LevelProblem> LevelValidator::CheckPlayable(std::string_view map) {
    std::vector<LevelProblem> problems;
    // The number 0 marks an empty cell, not the character "0", which Cells has already left out.
    std::array<char, BoardGrid::kCellCount> code{};  // 0: empty
    bool anyColour = false;
    for (const LevelCell& ball : LevelString::Cells(map)) {
        code[static_cast<std::size_t>(ball.cell)] = ball.code;
        const BallColor kind = BallCode::ToColor(ball.code);
        // An unknown code decodes as red and so counts as a colour here; CheckFormat is what
        // reports it.
        anyColour = anyColour || ball_kind::IsColor(kind) || kind == BallColor::random;
    }
    // The balls held up by row 1 through touching balls.
    std::array<bool, BoardGrid::kCellCount> held{};
    std::vector<CellIndex> work;
    // Row 1 holds itself up, so its balls are the starting points of the search.
    for (int col = 1; col <= BoardGrid::RowWidth(1); ++col) {
        const CellIndex cell = BoardGrid::Index(1, col);
        if (code[static_cast<std::size_t>(cell)] == 0) continue;
        held[static_cast<std::size_t>(cell)] = true;
        work.push_back(cell);
    }
    while (!work.empty()) {
        const CellIndex cell = work.back();
        work.pop_back();
        for (const CellIndex n : BoardGrid::Near6(cell).view()) {
            const auto i = static_cast<std::size_t>(n);
            if (code[i] == 0 || held[i]) continue;
            // Marking a ball when it is pushed, not when it is popped, lets each cell enter the
            // work list at most once, so the loop ends.
            held[i] = true;
            work.push_back(n);
        }
    }
    for (CellIndex cell = 0; cell < BoardGrid::kCellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        if (code[i] == 0) continue;
        if (!held[i]) {
            problems.push_back(AtCell(cell, "floating", "the ball's group does not reach row 1"));
            continue;
        }
        // Row-1 balls are held by definition, so the search says nothing about their neighbours.
        // In lower rows a held ball was reached through a neighbour and needs no such test.
        if (BoardGrid::Row(cell) != 1) continue;
        bool touches = false;
        for (const CellIndex n : BoardGrid::Near6(cell).view())
            touches = touches || code[static_cast<std::size_t>(n)] != 0;
        const BallColor kind = BallCode::ToColor(code[i]);
        if (!touches && !ball_kind::IsCommon(kind) && kind != BallColor::random)
            problems.push_back(AtCell(
                cell, "lone-top",
                "a row-1 ball touching nothing must be a colour or double ball, not " + Quoted(code[i])));
    }
    if (!anyColour) problems.push_back({-1, -1, "", "no-colour", "the level holds no colour ball"});
    return problems;
}

std::vector<LevelProblem> LevelValidator::CheckLevel(std::string_view map, std::size_t limit) {
    auto problems = CheckFormat(map, limit);
    auto playable = CheckPlayable(map);
    problems.insert(problems.end(), playable.begin(), playable.end());
    return problems;
}

std::vector<LevelProblem> LevelValidator::CheckTable(std::string_view csvText, TableOptions options) {
    return CheckTable(CsvTable("CSVLevel", csvText, true, false), options);
}

std::vector<LevelProblem> LevelValidator::CheckTable(const CsvTable& table, TableOptions options) {
    std::vector<LevelProblem> problems;
    const auto& rows = table.Rows();
    static const CsvTable::Row kHeader{"level", "ballNum", "map"};
    // Columns are read by position below, so with another header every row's result would be
    // meaningless and the check ends here.
    if (rows.empty() || rows[0] != kHeader) {
        problems.push_back({0, -1, "", "header", "the first row must be level,ballNum,map"});
        return problems;
    }
    if (rows.size() < 2) {
        problems.push_back({1, -1, "", "description", "the description row is missing"});
        return problems;
    }
    // Row 0 is the header and row 1 the description, so 5 rows leave 3 data rows, which must carry
    // levels 0 to 2.
    const int dataRows = static_cast<int>(rows.size()) - 2;
    std::vector<int> rowOfLevel(static_cast<std::size_t>(dataRows), -1);
    for (int r = 2; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        // A short row yields empty text for its missing columns, which the number checks then
        // report instead of reading past the row.
        auto cell = [&row](std::size_t c) -> std::string_view {
            return c < row.size() ? std::string_view(row[c]) : std::string_view{};
        };
        const auto level = ParseInt(cell(0));
        const int levelValue = level.value_or(-1);
        auto add = [&](std::string rule, std::string detail, std::string key = "") {
            problems.push_back({r, levelValue, std::move(key), std::move(rule), std::move(detail)});
        };
        // The range test comes first because the branches after it use the level as an index into
        // `rowOfLevel`.
        if (!level || *level < 0 || *level >= dataRows) {
            add("numbering", "level \"" + std::string(cell(0)) + "\" is not a number from 0 to " +
                                 std::to_string(dataRows - 1));
        } else if (rowOfLevel[static_cast<std::size_t>(*level)] >= 0) {
            add("numbering", "level " + std::to_string(*level) + " is already in row " +
                                 std::to_string(rowOfLevel[static_cast<std::size_t>(*level)]));
        } else {
            rowOfLevel[static_cast<std::size_t>(*level)] = r;
        }
        const auto balls = ParseInt(cell(1));
        if (!balls || *balls < 1)
            add("ballNum", "ballNum \"" + std::string(cell(1)) + "\" is not a whole number of 1 or more");
        // Without the playability check an empty map passes; with it, the map is reported as
        // having no colour.
        auto found = options.playability ? CheckLevel(cell(2)) : CheckFormat(cell(2));
        for (auto& p : found) add(std::move(p.rule), std::move(p.detail), std::move(p.cell));
    }
    // Levels 0, 0, 2 in three data rows give two problems: the second 0 as a repeat above, and
    // level 1 as absent here.
    for (int level = 0; level < dataRows; ++level)
        if (rowOfLevel[static_cast<std::size_t>(level)] < 0)
            problems.push_back({-1, level, "", "numbering", "no row has level " + std::to_string(level)});
    if (dataRows < kMinRows)
        problems.push_back({-1, -1, "", "row-count",
                            std::to_string(dataRows) + " data rows; random levels need more than 170"});
    return problems;
}

}  // namespace zeph
