#pragma once
// LevelString: reading a level string, the board of a level as one character per cell, 11 per row from
// row 1 with no separators ("0" an empty cell; an even row's 11th character stands for no cell). What
// the board builds from it, the colours a double ball may take, and the count of its balls.

#include "board/BallColor.h"
#include "board/BoardGrid.h"

#include <string_view>
#include <vector>

namespace zeph {

struct LevelCell {
    CellIndex cell = kNoCell;
    char code = '0';
};

class LevelString {
  public:
    // The balls the string places, in string order. Characters past the 880th fit no cell and are
    // dropped; `truncated` (when given) tells whether that happened.
    [[nodiscard]] static std::vector<LevelCell> Cells(std::string_view map, bool* truncated = nullptr);
    // The distinct plain colours (red to yellow) of the string, in order of first occurrence; random
    // cells and other kinds are not counted. Reads the whole string, as the double ball's draw does.
    [[nodiscard]] static std::vector<BallColor> Colours(std::string_view map);
    // The characters that are not "0" (the level's ball total for star progress).
    [[nodiscard]] static int BallCount(std::string_view map);
};

}  // namespace zeph
