#pragma once
// EditorLevelText: the level editor's grid as a level string. The 550 keys of its 50 rows (an even
// row's column 11 included, though it has no cell), the string a grid copies out, and the check a text
// must pass before a paste may touch the grid or the entry field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeph {

class EditorLevelText {
  public:
    static constexpr int kRows = 50;
    static constexpr int kColumns = 11;
    static constexpr std::size_t kKeyCount = 550;
    static constexpr std::size_t kCellCount = 525;
    // Cells per pair of rows: a copy writes a "0" after each for the even row's missing column 11.
    static constexpr std::size_t kPairCells = 21;

    // "1_1" to "50_11", row by row.
    [[nodiscard]] static const std::vector<std::string>& KeyList();
    // Whether key `position` (from 0) of KeyList has a cell (not an even row's column 11).
    [[nodiscard]] static bool HasCell(std::size_t position) { return position % 22 != 21; }

    // The level string of the grid's codes in cell order: up to the last cell that is not "0", with a
    // "0" after every 21st cell. An empty grid gives "".
    [[nodiscard]] static std::string Copy(const std::vector<std::string_view>& codes);

    struct PasteCheck {
        bool ok = false;
        std::string text;         // the text to write, without the blanks at its ends
        std::string message;      // why it was refused, or the warning it passed with; empty when clean
        std::size_t unknown = 0;  // characters outside the palette that will be written as they are
    };
    // A text from the clipboard, before anything is cleared: refused when blank, longer than `limit`, or
    // holding a blank, control or non-ASCII character inside (a sentence, not a level string). `target`
    // names what the limit guards in the message ("grid", "board").
    [[nodiscard]] static PasteCheck CheckPaste(std::string_view raw, std::size_t limit,
                                               std::string_view target);
};

}  // namespace zeph
