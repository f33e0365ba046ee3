/*
 * Converts between rows and columns, text keys, points and cell indexes, and builds the neighbour
 * lists once, on the first call that needs them. Even rows sit half a pitch to the right of odd
 * ones, so each offset table comes in two forms and the parity of the centre row picks one. Centre
 * maps a cell to a point and Nearest undoes it, so both must keep the same pitch, row factor and
 * half-pitch shifts. The lists are filled through Index, which keeps cells off the board out of
 * them.
 */
#include "board/BoardGrid.h"

#include "engine/core/Rounding.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace zeph {
namespace {

using Offset = std::pair<int, int>;  // rows down, columns right

// Six neighbours: the contact relation of the board.
constexpr Offset kNear6Odd[] = {{-1, -1}, {+1, -1}, {0, -1}, {0, +1}, {-1, 0}, {+1, 0}};
// On an even row the diagonal neighbours are columns c and c+1, not c-1 and c: 2_3 touches 1_4,
// 3_4, 2_2, 2_4, 1_3 and 3_3, in this order.
constexpr Offset kNear6Even[] = {{-1, +1}, {+1, +1}, {0, -1}, {0, +1}, {-1, 0}, {+1, 0}};
// The second ring, after the six.
constexpr Offset kRing2Odd[] = {{-1, -2}, {+1, -2}, {0, -2},  {0, +2},  {-1, +1}, {+1, +1},
                                {-2, -1}, {-2, 0},  {-2, +1}, {+2, -1}, {+2, 0},  {+2, +1}};
constexpr Offset kRing2Even[] = {{-1, -1}, {+1, -1}, {0, -2},  {0, +2},  {-1, +2}, {+1, +2},
                                 {-2, -1}, {-2, 0},  {-2, +1}, {+2, -1}, {+2, 0},  {+2, +1}};
// The third ring, after the eighteen.
constexpr Offset kRing3Odd[] = {{-3, -2}, {-3, -1}, {-3, 0},  {-3, +1}, {-2, -2}, {-2, +2},
                                {-1, -3}, {-1, +2}, {0, -3},  {0, +3},  {+3, -2}, {+3, -1},
                                {+3, 0},  {+3, +1}, {+2, -2}, {+2, +2}, {+1, -3}, {+1, +2}};
constexpr Offset kRing3Even[] = {{-3, -1}, {-3, 0},  {-3, +1}, {-3, +2}, {-2, -2}, {-2, +2},
                                 {-1, -2}, {-1, +3}, {0, -3},  {0, +3},  {+3, -1}, {+3, 0},
                                 {+3, +1}, {+3, +2}, {+2, -2}, {+2, +2}, {+1, -2}, {+1, +3}};
// The upward fan: two row neighbours and three rows above, nothing below.
constexpr Offset kFanOdd[] = {{0, -1},  {0, +1},  {-1, -2}, {-1, -1}, {-1, 0},  {-1, +1},
                              {-2, -2}, {-2, -1}, {-2, 0},  {-2, +1}, {-2, +2}, {-3, -3},
                              {-3, -2}, {-3, -1}, {-3, 0},  {-3, +1}, {-3, +2}};
constexpr Offset kFanEven[] = {{0, -1},  {0, +1},  {-1, -1}, {-1, 0},  {-1, +1}, {-1, +2},
                               {-2, -2}, {-2, -1}, {-2, 0},  {-2, +1}, {-2, +2}, {-3, -2},
                               {-3, -1}, {-3, 0},  {-3, +1}, {-3, +2}, {-3, +3}};

// Adds behind what the list already holds, so appending ring by ring puts the nearer cells first.
// N is not checked here: the tables appended to one list must fit it together, as 6 + 12 + 18 do
// for near36.
template <std::size_t N, std::size_t M>
void Append(NeighbourList<N>& list, int row, int col, const Offset (&offsets)[M]) {
    for (const auto& [dr, dc] : offsets) {
        const CellIndex cell = BoardGrid::Index(row + dr, col + dc);
        // Edge cells get shorter lists: 1_1 keeps just 1_2 and 2_1, indexes 1 and 11, and its
        // count is 2.
        if (cell != kNoCell) list.cells[list.count++] = cell;
    }
}

}  // namespace

const BoardGrid::TableSet& BoardGrid::Tables() {
    static const TableSet tables = [] {
        TableSet t;
        for (int row = 1; row <= kRows; ++row) {
            const bool odd = row % 2 != 0;
            for (int col = 1; col <= RowWidth(row); ++col) {
                const auto i = static_cast<std::size_t>(Index(row, col));
                t.row[i] = static_cast<std::uint8_t>(row);
                t.col[i] = static_cast<std::uint8_t>(col);
                t.keys[i] = std::to_string(row) + "_" + std::to_string(col);
                Append(t.near6[i], row, col, odd ? kNear6Odd : kNear6Even);
                Append(t.near18[i], row, col, odd ? kNear6Odd : kNear6Even);
                Append(t.near18[i], row, col, odd ? kRing2Odd : kRing2Even);
                Append(t.near36[i], row, col, odd ? kNear6Odd : kNear6Even);
                Append(t.near36[i], row, col, odd ? kRing2Odd : kRing2Even);
                Append(t.near36[i], row, col, odd ? kRing3Odd : kRing3Even);
                Append(t.near17[i], row, col, odd ? kFanOdd : kFanEven);
            }
        }
        return t;
    }();
    return tables;
}

std::string BoardGrid::Key(int row, int col) {
    return std::to_string(row) + "_" + std::to_string(col);
}

std::optional<CellIndex> BoardGrid::Parse(std::string_view key) {
    const auto sep = key.find('_');
    if (sep == std::string_view::npos || sep == 0 || sep + 1 >= key.size()) return std::nullopt;
    auto number = [](std::string_view text) -> std::optional<int> {
        // Both parts are non-empty by now, so text[0] exists. from_chars accepts a minus, so "-5"
        // passes here and is turned down by Exists.
        if (text.size() > 2 || text[0] == '0') return std::nullopt;  // no leading zeros, no signs
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return value;
    };
    const auto row = number(key.substr(0, sep));
    const auto col = number(key.substr(sep + 1));
    // 2_11 parses as two numbers but is no cell, since row 2 has 10 columns; 3_4 gives 21 + 3 =
    // 24.
    if (!row || !col || !Exists(*row, *col)) return std::nullopt;
    return Index(*row, *col);
}

engine::Vec3 BoardGrid::Centre(engine::Vec3 start, int row, int col) {
    const float x = start.x + (row % 2 != 0 ? kHalfPitch : kPitch) + static_cast<float>(col - 1) * kPitch;
    const float y = start.y - kHalfPitch - static_cast<float>(row - 1) * kPitch * kRowFactor;
    return {x, y, 0.0f};
}

std::int64_t BoardGrid::NearestInteger(float quotient) {
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    return std::clamp(engine::RoundToInt<std::int64_t>(static_cast<double>(quotient)), -kFar, kFar);
}

// Solves Centre for the row, then for the column along that row. With start at the origin, the
// point (1.5, -1.3) gives r = 1.13, so row 2, then c = 0.70, so column 2: index 12. The clamps end
// on an existing cell, so the index is never kNoCell.
GridCell BoardGrid::Nearest(engine::Vec3 start, engine::Vec3 p) {
    const float r = (start.y - p.y - kHalfPitch) / (kPitch * kRowFactor);
    const std::int64_t rawRow = NearestInteger(r) + 1;
    const bool odd = rawRow % 2 != 0;
    const float c = odd ? (p.x - start.x - kHalfPitch) / kPitch : (p.x - start.x - kPitch) / kPitch;
    std::int64_t col = std::clamp<std::int64_t>(NearestInteger(c) + 1, 1, odd ? 11 : 10);
    const int row = static_cast<int>(std::clamp<std::int64_t>(rawRow, 1, kRows));
    // A point below the last row on an odd unclamped row would otherwise keep column 11 on row 80.
    col = std::min<std::int64_t>(col, RowWidth(row));
    return {row, static_cast<int>(col), Index(row, static_cast<int>(col))};
}

}  // namespace zeph
