/*
 * Converts between grid cells and level strings, in which each pair of rows takes 22 characters
 * but has only 21 cells. KeyList fixes the character order, Copy writes a filler where there is no
 * cell, and CheckPaste judges a text without changing the grid, leaving the caller to act on the
 * result.
 */
#include "board/editor/EditorLevelText.h"

#include "board/editor/EditorPalette.h"

#include <fmt/format.h>

namespace zeph {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// What a refused character is, for the message.
std::string Describe(unsigned char c) {
    switch (c) {
        case ' ':
            return "a space";
        case '\t':
            return "a tab";
        case '\n':
        case '\r':
            return "a line break";
        default:
            break;
    }
    if (c >= 0x80) return fmt::format("the non-ASCII byte 0x{:02X}", c);
    // 0x7F ends up here as well, being a control character above the printable range.
    return fmt::format("the control character 0x{:02X}", c);
}

}  // namespace

const std::vector<std::string>& EditorLevelText::KeyList() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        out.reserve(kKeyCount);
        for (int row = 1; row <= kRows; ++row)
            for (int col = 1; col <= kColumns; ++col)
                out.push_back(std::to_string(row) + "_" + std::to_string(col));
        return out;
    }();
    return keys;
}

std::string EditorLevelText::Copy(const std::vector<std::string_view>& codes) {
    // `last` is a count, one past the final non-empty cell, so 0 means an empty grid and trailing
    // "0" cells are cut off.
    std::size_t last = 0;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i] != "0") last = i + 1;
    std::string out;
    for (std::size_t i = 1; i <= last; ++i) {
        out += codes[i - 1];
        // `i` counts from 1. Cell 21 is 2_10 and the filler after it becomes character 22, so cell
        // 22 lands on character 23, which is key 3_1.
        if (i % kPairCells == 0) out += '0';
    }
    return out;
}

EditorLevelText::PasteCheck EditorLevelText::CheckPaste(std::string_view raw, std::size_t limit,
                                                        std::string_view target) {
    PasteCheck check;
    std::size_t begin = 0;
    std::size_t end = raw.size();
    while (begin < end && IsBlank(raw[begin])) ++begin;
    while (end > begin && IsBlank(raw[end - 1])) --end;
    const std::string_view text = raw.substr(begin, end - begin);
    if (text.empty()) {
        check.message = "Nothing pasted: the clipboard holds no text";
        return check;
    }
    if (text.size() > limit) {
        check.message = fmt::format("Nothing pasted: the text has {} characters, the {} holds {}",
                                    text.size(), target, limit);
        return check;
    }
    std::size_t firstUnknown = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Taken as unsigned so that bytes from 0x80 up compare as large values, not as negative
        // ones where char is signed.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 0x20 || c >= 0x7F) {
            check.message =
                fmt::format("Nothing pasted: not a level string ({} at character {})", Describe(c), i + 1);
            return check;
        }
        // An even row's 11th character has no cell and is skipped whatever it holds.
        if (!HasCell(i) || EditorPalette::InPalette(text[i])) continue;
        // The count is tested before it is raised, so only the first unknown character's position
        // is kept.
        if (check.unknown++ == 0) firstUnknown = i;
    }
    check.ok = true;
    check.text = std::string(text);
    if (check.unknown > 0)
        check.message =
            fmt::format("Pasted with {} character{} outside the palette, the first '{}' at character {}",
                        check.unknown, check.unknown == 1 ? "" : "s", text[firstUnknown], firstUnknown + 1);
    return check;
}

}  // namespace zeph
