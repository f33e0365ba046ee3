/*
 * Byte-wise text helpers that return new strings and leave their input alone.
 */
#include "QelUtils/StringExtensions.h"

#include <cctype>

namespace zeph {

std::string StringExtensions::ToFirstCharUpper(std::string_view s) {
    std::string result(s);
    for (std::size_t i = 0; i < result.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const auto c = static_cast<unsigned char>(result[i]);
        result[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return result;
}

// Empty pieces are kept: "a,,b," gives "a", "", "b" and "", and an empty text gives one empty
// piece.
std::vector<std::string> StringExtensions::Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = s.find(separator, start);
        parts.emplace_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::vector<std::vector<std::string>> StringExtensions::Split2DArray(std::string_view s, char split1,
                                                                     char split2) {
    std::vector<std::vector<std::string>> rows;
    // Without this, Split would yield one row holding an empty cell.
    if (s.empty()) return rows;
    // The second separator parts the rows, the first the cells: "1,2;3" with ',' and ';' gives {1,
    // 2} and {3}.
    for (const std::string& part : Split(s, split2)) rows.push_back(Split(part, split1));
    return rows;
}

}  // namespace zeph
