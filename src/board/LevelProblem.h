#pragma once
// LevelProblem: one fault that the level validator found, naming where it is (table row, level, cell
// key, each when known) and the rule it breaks.

#include <string>

namespace zeph {

struct LevelProblem {
    int tableRow = -1;  // row index in the table text (0 the header), -1 when not from a table
    int level = -1;     // -1 when not known
    std::string cell;   // cell key, empty when the fault is not at a cell
    std::string rule;   // the rule's short name ("alphabet", "floating", ...)
    std::string detail;

    // "row 5, level 3, cell 2_11: even-row-end: ..." with the unknown parts left out.
    [[nodiscard]] std::string ToString() const;
    friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

}  // namespace zeph
