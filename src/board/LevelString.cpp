/*
 * Reads level strings in three ways that treat over-long input differently: Cells stops at the
 * board's last character, while Colours and BallCount run over the whole string. All three skip
 * "0" as an empty cell.
 */
#include "board/LevelString.h"

#include "board/BallCode.h"

#include <algorithm>

namespace zeph {

std::vector<LevelCell> LevelString::Cells(std::string_view map, bool* truncated) {
    std::vector<LevelCell> cells;
    const std::size_t end = std::min<std::size_t>(map.size(), BoardGrid::kStringLength);
    if (truncated) *truncated = map.size() > BoardGrid::kStringLength;
    for (std::size_t i = 0; i < end; ++i) {
        if (map[i] == '0') continue;
        const CellIndex cell = BoardGrid::CellOfChar(static_cast<int>(i));
        // Index 21 is row 2's 11th character and has no cell, so a code there is dropped without
        // setting `truncated`.
        if (cell != kNoCell) cells.push_back({cell, map[i]});
    }
    return cells;
}

std::vector<BallColor> LevelString::Colours(std::string_view map) {
    std::vector<BallColor> colours;
    for (const char c : map) {
        if (c == '0') continue;  // decodes as red, but is an empty cell
        const BallColor kind = BallCode::ToColor(c);
        if (ball_kind::IsColor(kind) && std::find(colours.begin(), colours.end(), kind) == colours.end())
            colours.push_back(kind);
    }
    return colours;
}

// Counts characters that Cells would drop too, so the total can exceed the number of cells
// returned.
int LevelString::BallCount(std::string_view map) {
    return static_cast<int>(std::count_if(map.begin(), map.end(), [](char c) { return c != '0'; }));
}

}  // namespace zeph
