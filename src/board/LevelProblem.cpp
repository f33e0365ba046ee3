/*
 * Joins the known places with commas, then adds the rule and detail; with no place known, the text
 * starts at the rule, without a leading colon.
 */
#include "board/LevelProblem.h"

#include <string>

namespace zeph {

std::string LevelProblem::ToString() const {
    std::string out;
    auto part = [&out](const std::string& text) {
        if (!out.empty()) out += ", ";
        out += text;
    };
    if (tableRow >= 0) part("row " + std::to_string(tableRow));
    if (level >= 0) part("level " + std::to_string(level));
    if (!cell.empty()) part("cell " + cell);
    return out + (out.empty() ? "" : ": ") + rule + ": " + detail;
}

}  // namespace zeph
