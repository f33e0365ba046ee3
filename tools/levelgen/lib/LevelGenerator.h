#pragma once
// LevelGenerator: makes the rows of the level table. Every row is drawn from its own generator, seeded
// from the table seed, the level index and an attempt number, so one row regenerates alone and a row
// that fails a check is replaced by the next attempt. Boards grow from 5 rows to at most 50 (the
// editor's grid) with 3 up to 5 colours, and bring in specials, obstacles, doubles, random balls and
// clouds as the levels go on. Level 1 hangs on a neck that a wall rebound reaches; level 2 hides its
// colours behind stones, for the props that are free there. Strings are in the editor's copy form.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::levelgen {

inline constexpr int kMaxBoardRows = 50;

struct LevelRow {
    int level = 0;
    int ballNum = 0;
    std::string map;
    int attempt = 0;
};

// What makes a table: its seed, its row count and the attempt of each row (absent: 0).
struct Recipe {
    std::uint64_t seed = 0;
    int levels = 0;
    std::map<int, int> attempts;

    [[nodiscard]] int AttemptOf(int level) const {
        const auto it = attempts.find(level);
        return it == attempts.end() ? 0 : it->second;
    }
};

// The board of one attempt, unchecked.
[[nodiscard]] std::string GenerateMap(std::uint64_t seed, int level, int attempt);
// Balls to shoot, by rule: enough for about a third of the board shot directly, plus a margin.
[[nodiscard]] int BallNumFor(std::string_view map);
// The first attempt from `attempt` on whose board passes the level validator.
[[nodiscard]] LevelRow GenerateRow(std::uint64_t seed, int level, int attempt);
// Every row of the recipe; attempts that failed are moved on in `recipe`.
[[nodiscard]] std::vector<LevelRow> GenerateTable(Recipe& recipe);

// The table text: header, description row, one row per level.
[[nodiscard]] std::string TableText(const std::vector<LevelRow>& rows);
// The rows of a table text (no checks; the validator does those).
[[nodiscard]] std::vector<LevelRow> ParseTable(std::string_view text);

// Recipe files are JSON: {"seed": N, "levels": N, "attempts": {"level": attempt, ...}}. Parsing throws
// nlohmann::json's errors on a malformed file.
[[nodiscard]] Recipe ParseRecipe(std::string_view text);
[[nodiscard]] std::string RecipeText(const Recipe& recipe);

// A board in the editor's copy form: it ends at the last non-empty cell, or at the "0" that follows
// that cell when it ends an even row; every even row's 11th character within it is "0".
[[nodiscard]] std::string CopyForm(std::string_view cells880);

}  // namespace zeph::levelgen
