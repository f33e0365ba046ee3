#pragma once
// BoardGrid: the hexagonal offset grid of the ball board (80 rows; 11 cells on odd rows, 10 on even
// rows) as plain data: cells indexed 0-839 row by row, their text keys ("row_col"), the cell centres
// relative to the board's top-left corner, the nearest cell of a point, and the four neighbourhoods as
// precomputed index tables. No scene object is involved, so the shot rules can run on indexes alone;
// text keys are only made at the edges (ball names, logs, the key-based operations).

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zeph {

// A cell as an index 0-839, row by row from the top-left cell; -1 for none.
using CellIndex = std::int16_t;
inline constexpr CellIndex kNoCell = -1;

// The result of ToXYFromBallPos: the cell's row, column and index (its key is BoardGrid::Key(index)).
struct GridCell {
    int row = 0;
    int col = 0;
    CellIndex index = kNoCell;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// An ordered list of neighbour cells; the order is the order of the offset tables.
template <std::size_t N>
struct NeighbourList {
    std::uint8_t count = 0;
    std::array<CellIndex, N> cells{};
    [[nodiscard]] std::span<const CellIndex> view() const { return {cells.data(), count}; }
};

class BoardGrid {
  public:
    static constexpr int kRows = 80;           // GetLineNum
    static constexpr int kColumns = 11;        // GetVertiNum: cells on an odd row
    static constexpr int kCellCount = 840;     // 40 odd rows of 11, 40 even rows of 10
    static constexpr int kStringLength = 880;  // a level string's longest form: 80 rows of 11
    static constexpr float kPitch = 0.88f;     // GetD
    static constexpr float kHalfPitch = 0.44f;
    static constexpr float kRowFactor = 0.8660254f;  // rowHeightFactor, sqrt(3) / 2
    static constexpr float kOffsetD = 0.35f;         // GetOffsetD
    static constexpr int kMaxShowLineNum = 10;       // GetMaxShowLineNum

    [[nodiscard]] static constexpr int RowWidth(int row) { return row % 2 != 0 ? 11 : 10; }
    [[nodiscard]] static constexpr bool Exists(int row, int col) {
        return row >= 1 && row <= kRows && col >= 1 && col <= RowWidth(row);
    }
    // The index of the first cell of a row (1-80).
    [[nodiscard]] static constexpr int RowStart(int row) { return (row - 1) / 2 * 21 + (row - 1) % 2 * 11; }
    // kNoCell for a cell that is not on the board.
    [[nodiscard]] static constexpr CellIndex Index(int row, int col) {
        return Exists(row, col) ? static_cast<CellIndex>(RowStart(row) + col - 1) : kNoCell;
    }
    [[nodiscard]] static int Row(CellIndex index) { return Tables().row[static_cast<std::size_t>(index)]; }
    [[nodiscard]] static int Col(CellIndex index) { return Tables().col[static_cast<std::size_t>(index)]; }

    // "row_col" of a cell; the texts are made once and shared.
    [[nodiscard]] static const std::string& Key(CellIndex index) {
        return Tables().keys[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] static std::string Key(int row, int col);
    // The cell of a key; none for anything that is not "row_col" of an existing cell in plain decimals.
    [[nodiscard]] static std::optional<CellIndex> Parse(std::string_view key);

    // The centre of cell (row, col) for a board whose top-left corner is at `start`, at z 0.
    [[nodiscard]] static engine::Vec3 Centre(engine::Vec3 start, int row, int col);
    [[nodiscard]] static engine::Vec3 Centre(engine::Vec3 start, CellIndex index) {
        return Centre(start, Row(index), Col(index));
    }
    // The cell nearest to `p`, however far outside the grid it lies: the quotients are taken in single
    // precision, rounded half to even in double precision, the column clamped by the parity of the
    // unclamped row, then the row clamped, then the column capped at the clamped row's width.
    [[nodiscard]] static GridCell Nearest(engine::Vec3 start, engine::Vec3 p);
    // N(v) of Nearest: the single-precision quotient widened to double and rounded half to even
    // (2.5 -> 2, 3.5 -> 4), kept within +-2^40 so that a point absurdly far away stays defined.
    [[nodiscard]] static std::int64_t NearestInteger(float quotient);

    // The neighbourhoods of a cell, as offset tables in their fixed order, keeping the cells on the board.
    [[nodiscard]] static const NeighbourList<6>& Near6(CellIndex index) {
        return Tables().near6[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] static const NeighbourList<17>& Near17(CellIndex index) {
        return Tables().near17[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] static const NeighbourList<18>& Near18(CellIndex index) {
        return Tables().near18[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] static const NeighbourList<36>& Near36(CellIndex index) {
        return Tables().near36[static_cast<std::size_t>(index)];
    }

    // The cell of character i of a level string, or kNoCell when i stands for no cell (an even row's
    // 11th character, or past row 80).
    [[nodiscard]] static constexpr CellIndex CellOfChar(int i) {
        return i < 0 || i >= kStringLength ? kNoCell : Index(i / 11 + 1, i % 11 + 1);
    }
    // The character position of a cell in a level string.
    [[nodiscard]] static int CharOfCell(CellIndex index) { return (Row(index) - 1) * 11 + Col(index) - 1; }

  private:
    struct TableSet {
        std::array<std::uint8_t, kCellCount> row{};
        std::array<std::uint8_t, kCellCount> col{};
        std::array<std::string, kCellCount> keys;
        std::array<NeighbourList<6>, kCellCount> near6{};
        std::array<NeighbourList<17>, kCellCount> near17{};
        std::array<NeighbourList<18>, kCellCount> near18{};
        std::array<NeighbourList<36>, kCellCount> near36{};
    };
    static const TableSet& Tables();
};

}  // namespace zeph
