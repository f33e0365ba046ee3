/*
 * Makes level boards from a seed, a level and an attempt, and converts tables and recipes to and
 * from text. GenerateMap draws from one random stream to shape a board, colour it and place
 * specials; GenerateRow repeats that with higher attempts until the validator has no complaint.
 * The same three inputs give the same board, so a recipe needs to store only the seed, the level
 * count and the attempts that are not 0. The order and number of random draws are part of that
 * promise: adding or removing one changes what is drawn after it.
 */
#include "tools/levelgen/lib/LevelGenerator.h"

#include "QelUtils/csv/CsvTable.h"
#include "board/BoardGrid.h"
#include "board/LevelValidator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace zeph::levelgen {
namespace {

// SplitMix64: a small generator whose output is the same on every platform and library, unlike the
// standard distributions.
class RowRandom {
  public:
    // Level and attempt are mixed into the state one after the other, with a scrambling step
    // before each. Every board thus has its own stream and can be made without generating the
    // levels before it.
    RowRandom(std::uint64_t seed, int level, int attempt) {
        state_ = seed;
        state_ = Next() ^ (static_cast<std::uint64_t>(level) * 0x9E3779B97F4A7C15ull);
        state_ = Next() ^ (static_cast<std::uint64_t>(attempt) * 0xD1B54A32D192ED03ull);
        (void)Next();
    }
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, n) for n >= 1.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // [lo, hi]
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // Percent(0) is never true and Percent(100) always is, yet both use up a draw. Below(1), in
    // contrast, returns 0 without drawing.
    bool Percent(int p) { return Below(100) < p; }

  private:
    std::uint64_t state_ = 0;
};

// The board being made: a code per cell, 0 for empty.
class Board {
  public:
    // The index is not checked, so callers must pass a real cell; Has is the one that tests for
    // kNoCell.
    char& At(CellIndex c) { return cells_[static_cast<std::size_t>(c)]; }
    [[nodiscard]] char Get(CellIndex c) const { return cells_[static_cast<std::size_t>(c)]; }
    char& At(int row, int col) { return At(BoardGrid::Index(row, col)); }
    [[nodiscard]] bool Has(int row, int col) const {
        const CellIndex c = BoardGrid::Index(row, col);
        return c != kNoCell && Get(c) != 0;
    }

    // Drops every ball that no touching group holds up from row 1.
    void DropUnheld() {
        // A flood fill from the occupied cells of row 1 marks what hangs together, whatever the
        // colours. Cells left unmarked are emptied, so a board with nothing in row 1 ends up
        // empty.
        std::array<bool, BoardGrid::kCellCount> held{};
        std::vector<CellIndex> work;
        for (int col = 1; col <= 11; ++col)
            if (Has(1, col)) {
                held[static_cast<std::size_t>(BoardGrid::Index(1, col))] = true;
                work.push_back(BoardGrid::Index(1, col));
            }
        while (!work.empty()) {
            const CellIndex c = work.back();
            work.pop_back();
            for (const CellIndex n : BoardGrid::Near6(c).view())
                if (Get(n) != 0 && !held[static_cast<std::size_t>(n)]) {
                    held[static_cast<std::size_t>(n)] = true;
                    work.push_back(n);
                }
        }
        for (CellIndex c = 0; c < BoardGrid::kCellCount; ++c)
            if (!held[static_cast<std::size_t>(c)]) At(c) = 0;
    }

    // Cells come out in rising index order, which keeps a random pick from this list repeatable.
    [[nodiscard]] std::vector<CellIndex> Occupied(int fromRow = 1) const {
        std::vector<CellIndex> out;
        for (CellIndex c = 0; c < BoardGrid::kCellCount; ++c)
            if (Get(c) != 0 && BoardGrid::Row(c) >= fromRow) out.push_back(c);
        return out;
    }

    [[nodiscard]] std::string Text() const {
        // Cell numbers and text positions differ, because the text gives every row 11 characters
        // while even rows have only 10 cells. CharOfCell converts between them.
        std::string text(BoardGrid::kStringLength, '0');
        for (CellIndex c = 0; c < BoardGrid::kCellCount; ++c)
            if (Get(c) != 0) text[static_cast<std::size_t>(BoardGrid::CharOfCell(c))] = Get(c);
        return CopyForm(text);
    }

  private:
    std::array<char, BoardGrid::kCellCount> cells_{};
};

int ColoursFor(int level) {
    return level < 12 ? 3 : level < 60 ? 4 : 5;
}

// The first three levels have fixed heights of 5, 6 and 7 rows and draw nothing. Level 100 gives 6
// + 14 plus 0 to 2, so 20 to 22 rows, and the cap cuts off whatever goes beyond kMaxBoardRows.
int RowsFor(int level, RowRandom& random) {
    if (level < 3) return 5 + level;
    return std::min(kMaxBoardRows, 6 + level * 44 / 299 + random.Below(3));
}

// The level's colours: `count` of the five, in a drawn order.
std::vector<char> Palette(int count, RowRandom& random) {
    std::vector<char> all{'a', 'b', 'c', 'd', 'e'};
    // A Fisher-Yates shuffle: each step swaps the last open place with a random one up to and
    // including itself, so every order can occur. Cutting the list afterwards leaves distinct
    // colours.
    for (int i = 4; i > 0; --i)
        std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(random.Below(i + 1))]);
    all.resize(static_cast<std::size_t>(count));
    return all;
}

// Colours with clusters: each cell copies an already coloured neighbour above or to the left with
// `clusterPercent` chance, else takes a palette colour.
void Colour(Board& board, const std::vector<char>& palette, int clusterPercent, RowRandom& random) {
    // Cells are visited in index order, so only neighbours with a lower index have their final
    // colour. The others still hold the placeholder 'a' from Shape, and copying it would favour
    // that colour.
    for (CellIndex c = 0; c < BoardGrid::kCellCount; ++c) {
        if (board.Get(c) == 0) continue;
        std::vector<char> near;
        for (const CellIndex n : BoardGrid::Near6(c).view())
            if (n < c && board.Get(n) != 0) near.push_back(board.Get(n));
        board.At(c) = !near.empty() && random.Percent(clusterPercent)
                          ? near[static_cast<std::size_t>(random.Below(static_cast<int>(near.size())))]
                          : palette[static_cast<std::size_t>(random.Below(static_cast<int>(palette.size())))];
    }
}

// Which cells hold balls: one of a few shapes, row 1 always full.
void Shape(Board& board, int rows, int level, RowRandom& random) {
    // Level 0 draws no shape and stays a full block; levels 1 and 2 do not come through here at
    // all.
    const int shape = level < 3 ? 0 : random.Below(5);
    const int gap = random.Between(1, 3);
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= BoardGrid::RowWidth(row); ++col) {
            bool on = true;
            const int depth = row * 10 / std::max(1, rows);  // 0..10 down the board
            switch (shape) {
                case 1:  // a funnel narrowing downwards
                    // At the top all 11 columns pass. At depth 10 the test is |2 * col - 12| <= 2,
                    // which leaves columns 5 to 7.
                    on = std::abs(2 * col - 12) <= 12 - depth;
                    break;
                case 2:  // columns with gaps, held by full bands
                    // Rows 1, 6, 7, 12 and 13 are among the full bands. Between them every fourth
                    // column is empty: with a gap of 1 these are columns 3, 7 and 11.
                    on = row % 6 < 2 || (col + gap) % 4 != 0;
                    break;
                case 3:  // holes in the lower part
                    on = row <= 3 || !random.Percent(std::min(30, 5 + depth * 3));
                    break;
                case 4:  // a ragged bottom
                    // Columns end 0 to 3 rows above the bottom. With a gap of 1, column 1 gives 8
                    // % 4 = 0 and reaches the last row, while column 2 gives 15 % 4 = 3.
                    on = row <= rows - (col * 7 + gap) % 4;
                    break;
                default:
                    break;
            }
            if (row == 1) on = true;
            if (on) board.At(row, col) = 'a';
        }
    }
    // Holes and gaps can cut balls off from row 1, so they are removed before colouring, and the
    // board may end with fewer rows than asked for.
    board.DropUnheld();
}

// Places `count` of `codes` on occupied cells below row 1 (a lone row-1 special would fall).
void Sprinkle(Board& board, int count, std::string_view codes, int fromRow, RowRandom& random) {
    if (codes.empty()) return;
    auto cells = board.Occupied(std::max(2, fromRow));
    for (int i = 0; i < count && !cells.empty(); ++i) {
        const auto k = static_cast<std::size_t>(random.Below(static_cast<int>(cells.size())));
        board.At(cells[k]) = codes[static_cast<std::size_t>(random.Below(static_cast<int>(codes.size())))];
        // A used cell leaves the list, so one call never picks it twice. A later call builds a new
        // list and may replace a special placed earlier.
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Codes add up as levels rise: level 17 may use "fghi", and below level 4 the text is empty.
std::string SpecialsFor(int level) {
    static constexpr std::array<std::pair<int, char>, 7> kFrom{
        {{4, 'f'}, {8, 'g'}, {12, 'h'}, {16, 'i'}, {20, 'j'}, {25, 'k'}, {30, 'l'}}};
    std::string codes;
    for (const auto& [from, code] : kFrom)
        if (level >= from) codes += code;
    return codes;
}

// Level 1: a curtain in the middle that hangs from row 1 only through a neck of one colour in the top
// left corner. Direct shots meet the curtain; a shot banked off the left wall climbs the empty column
// and reaches the neck, and clearing it drops the whole curtain.
void LevelOne(Board& board, const std::vector<char>& palette, RowRandom& random) {
    // The curtain uses only palette entries 1 and 2, so it never shares the neck's colour. The two
    // parts touch at row 3, between columns 3 and 4, and the curtain has no ball in row 1 to hold
    // it.
    const char neck = palette[0];
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col) board.At(row, col) = neck;
    for (int row = 3; row <= 7; ++row)
        for (int col = 4; col <= BoardGrid::RowWidth(row) - 1; ++col)
            board.At(row, col) = palette[static_cast<std::size_t>(1 + random.Below(2))];
}

// Level 2: colours behind a band of stones, where the free bomb and laser pay.
void LevelTwo(Board& board, const std::vector<char>& palette, RowRandom& random) {
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= BoardGrid::RowWidth(row); ++col)
            board.At(row, col) = palette[static_cast<std::size_t>(random.Below(3))];
    // The stones overwrite colours already placed. Row 5 keeps its colours in columns 1, 10 and
    // 11, and row 6 in columns 1, 2 and 10.
    for (int col = 2; col <= 9; ++col) board.At(5, col) = 'm';
    for (int col = 3; col <= 9; ++col) board.At(6, col) = 'm';
}

}  // namespace

// Brings a map to one fixed spelling: the unused 11th character of each even row becomes "0", and
// trailing empty cells are cut. A map without balls becomes empty text.
std::string CopyForm(std::string_view cells) {
    std::string text(cells);
    for (int row = 2; row <= BoardGrid::kRows; row += 2) {
        const auto i = static_cast<std::size_t>((row - 1) * 11 + 10);
        if (i < text.size()) text[i] = '0';
    }
    const auto last = text.find_last_not_of('0');
    if (last == std::string::npos) return {};
    std::size_t end = last + 1;
    // A board whose last ball ends an even row keeps that row's "0" 11th character.
    if (last % 11 == 9 && (last / 11) % 2 == 1 && end < text.size()) ++end;
    // If the last ball is the tenth of row 2, at position 20, the result has 22 characters instead
    // of 21.
    return text.substr(0, end);
}

std::string GenerateMap(std::uint64_t seed, int level, int attempt) {
    RowRandom random(seed, level, attempt);
    Board board;
    const auto palette = Palette(ColoursFor(level), random);
    if (level == 1) {
        LevelOne(board, palette, random);
        return board.Text();
    }
    if (level == 2) {
        LevelTwo(board, palette, random);
        return board.Text();
    }
    const int rows = RowsFor(level, random);
    Shape(board, rows, level, random);
    // The chance to copy a neighbour falls as levels rise, from 60 percent to 50 at level 100, and
    // stays at 35 from level 250. Colouring must come before the specials, since it overwrites
    // every occupied cell.
    Colour(board, palette, level == 0 ? 75 : std::max(35, 60 - level / 10), random);
    if (level >= 4) Sprinkle(board, 1 + random.Below(1 + level / 30), SpecialsFor(level), 2, random);
    if (level >= 10) Sprinkle(board, random.Below(2 + level / 60), "z", 2, random);
    if (level >= 6 && random.Percent(40)) Sprinkle(board, 1 + random.Below(2), "y", 2, random);
    if (level >= 15)
        Sprinkle(board, random.Below(2 + level / 25), level >= 22 ? "mn" : "m", rows / 2, random);
    if (level >= 18) {
        // Starts at 5 percent on level 18 and reaches the limit of 25 at level 138.
        const int percent = std::min(25, 5 + (level - 18) / 6);
        // This step comes last because it changes whatever code a cell holds, specials and row 1
        // included, to its capital: 'c' becomes 'C'. Every code is still lower case here, so the
        // subtraction stays within the letters.
        for (const CellIndex c : board.Occupied())
            if (random.Percent(percent)) board.At(c) = static_cast<char>(board.Get(c) - 'a' + 'A');
    }
    return board.Text();
}

int BallNumFor(std::string_view map) {
    const int balls =
        static_cast<int>(std::count_if(map.begin(), map.end(), [](char c) { return c != '0'; }));
    // One ball for every three on the board, rounded up, plus 8: 60 balls give 8 + 62 / 3 = 28,
    // and 61 give 29. Every character other than "0" counts, stones too.
    return 8 + (balls + 2) / 3;
}

LevelRow GenerateRow(std::uint64_t seed, int level, int attempt) {
    for (;; ++attempt) {
        std::string map = GenerateMap(seed, level, attempt);
        // Braces evaluate from left to right, so BallNumFor reads the map before it is moved away.
        // The row carries the attempt that passed, not the one asked for.
        if (LevelValidator::CheckLevel(map).empty()) return {level, BallNumFor(map), std::move(map), attempt};
    }
}

std::vector<LevelRow> GenerateTable(Recipe& recipe) {
    std::vector<LevelRow> rows;
    for (int level = 0; level < recipe.levels; ++level) {
        rows.push_back(GenerateRow(recipe.seed, level, recipe.AttemptOf(level)));
        // Writing the accepted attempt back lets the next run start from it instead of repeating
        // the rejected ones.
        if (rows.back().attempt != 0) recipe.attempts[level] = rows.back().attempt;
    }
    return rows;
}

// The attempt is not written, so rows read back by ParseTable do not know which attempt made them.
std::string TableText(const std::vector<LevelRow>& rows) {
    std::string text =
        "level,ballNum,map\nlevel index from 0,balls the player may shoot,board cells row by row\n";
    for (const LevelRow& row : rows)
        text += std::to_string(row.level) + "," + std::to_string(row.ballNum) + "," + row.map + "\n";
    return text;
}

std::vector<LevelRow> ParseTable(std::string_view text) {
    std::vector<LevelRow> rows;
    const CsvTable table("CSVLevel", text, true, false);
    // Rows 0 and 1 are the column names and their descriptions, as TableText writes them.
    for (int r = 2; r < table.RowCount(); ++r) {
        LevelRow row;
        const std::string& level = table.GetCell(r, 0);
        const std::string& balls = table.GetCell(r, 1);
        std::from_chars(level.data(), level.data() + level.size(), row.level);
        std::from_chars(balls.data(), balls.data() + balls.size(), row.ballNum);
        row.map = table.GetCell(r, 2);
        rows.push_back(std::move(row));
    }
    return rows;
}

Recipe ParseRecipe(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    Recipe recipe;
    recipe.seed = json.at("seed").get<std::uint64_t>();
    recipe.levels = json.at("levels").get<int>();
    // Seed and levels are required and throw when missing, while a recipe without attempts is
    // accepted.
    if (json.contains("attempts"))
        for (const auto& [key, value] : json.at("attempts").items())
            recipe.attempts[std::stoi(key)] = value.get<int>();
    return recipe;
}

std::string RecipeText(const Recipe& recipe) {
    nlohmann::json attempts = nlohmann::json::object();
    // Zero attempts are left out, as in GenerateTable. Level numbers become text because JSON
    // object keys are strings, and ParseRecipe turns them back with stoi.
    for (const auto& [level, attempt] : recipe.attempts)
        if (attempt != 0) attempts[std::to_string(level)] = attempt;
    nlohmann::json json{{"seed", recipe.seed}, {"levels", recipe.levels}, {"attempts", attempts}};
    return json.dump(2) + "\n";
}

}  // namespace zeph::levelgen
