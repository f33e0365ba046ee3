#pragma once
// LevelValidator: the checks that a level string and the level table must pass before they ship, shared
// by the game (it logs what it finds when it loads the table), the level generator, the editor and the
// tests.
//
// Format: only "0", a-n, y, z, A-N, Y, Z; "0" as every even row's 11th character; at most 880
//   characters (550 in the editor).
// Playability: every ball is in a touching group that reaches row 1; a row-1 ball that touches nothing
//   is a colour, random or double ball (anything else there falls at the first fall check); at least
//   one colour (or random) ball.
// Table: the header "level,ballNum,map", a description row, data rows whose `level` runs through
//   0..N-1 once each, integer `ballNum` of 1 or more, and N above 170 (random levels draw from 170 up).

#include "board/LevelProblem.h"

#include "QelUtils/csv/CsvTable.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace zeph {

class LevelValidator {
  public:
    static constexpr std::size_t kTableLimit = 880;
    static constexpr std::size_t kEditorLimit = 550;
    static constexpr int kMinRows = 171;

    [[nodiscard]] static std::vector<LevelProblem> CheckFormat(std::string_view map,
                                                               std::size_t limit = kTableLimit);
    // Reads the string as the board builds it (the first 880 characters, unknown codes as red).
    [[nodiscard]] static std::vector<LevelProblem> CheckPlayable(std::string_view map);
    // Format, then playability.
    [[nodiscard]] static std::vector<LevelProblem> CheckLevel(std::string_view map,
                                                              std::size_t limit = kTableLimit);

    struct TableOptions {
        bool playability = true;  // the game's load check leaves it out
    };
    // The whole table text. The problems of a row carry its row index and level.
    [[nodiscard]] static std::vector<LevelProblem> CheckTable(std::string_view csvText, TableOptions options);
    [[nodiscard]] static std::vector<LevelProblem> CheckTable(std::string_view csvText) {
        return CheckTable(csvText, TableOptions{});
    }
    // A table already parsed (with its header row as row 0).
    [[nodiscard]] static std::vector<LevelProblem> CheckTable(const CsvTable& table, TableOptions options);
};

}  // namespace zeph
